// The content check: the Data/ folder this build generated, against the
// sources it was generated from. Every table reads back through the
// program's own reader, and everything a source names is there and usable.
#include "ToolTestSupport.h"
#include "content/UReadXML.h"
#include "platform/TextCodec.h"
#include "tools/content/ContentTable.h"
#include "tools/content/DataMap.h"
#include "tools/content/XmlWriter.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

#include <pugixml.hpp>
#include <sndfile.h>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

// Opens a sound file and decodes its first frames; the reason when that fails.
QString SoundProblem(const QString& path) {
    // The value initialization leaves info.format zero, as sf_open expects when it opens a file
    // for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    // With no handle to ask, sf_strerror(nullptr) reports why the last open failed.
    if (!file)
        return QString::fromLocal8Bit(sf_strerror(nullptr));
    // Room for 1024 frames of every channel. The max keeps the buffer from being empty when the
    // header reports no channels.
    std::vector<float> frames(1024 * size_t(std::max(1, info.channels)));
    const sf_count_t got = sf_readf_float(file, frames.data(), 1024);
    sf_close(file);
    // Both the frame count from the header and what was actually decoded must be positive.
    if (info.frames <= 0 || got <= 0)
        return QStringLiteral("no sound in it");
    return {};
}

// Decodes the picture and returns an empty string only when it reads and is exactly 640 x 640.
// Otherwise it returns the reader's error or the size it found.
QString PictureProblem(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return reader.errorString();
    if (image.size() != QSize(640, 640))
        return QStringLiteral("%1 x %2, not 640 x 640").arg(image.width()).arg(image.height());
    return {};
}

// The plan, the source tables and the map files are loaded once for the whole suite. A table that
// fails to load is left out here and its errors are dropped, so the tests below see only the
// tables that loaded.
class ContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plan_ = new Plan(MakePlan(SourceDir()));
        const Sources sources = FindSources(SourceDir());
        tables_ = new QList<ContentTable>;
        SourceErrors errors;
        for (const QString& path : sources.tables)
            if (const auto table =
                    LoadContentTable(path, QDir(SourceDir()).relativeFilePath(path), errors))
                tables_->append(*table);
        maps_ = sources.maps;
    }
    static void TearDownTestSuite() {
        delete plan_;
        delete tables_;
    }
    // Turns a path relative to the generated Data/ folder into a full path.
    static QString Data(const QString& relative) { return GeneratedData() + u'/' + relative; }

    static Plan* plan_;
    static QList<ContentTable>* tables_;
    static QStringList maps_;
};

// These stay null until SetUpTestSuite runs, and TearDownTestSuite frees them.
Plan* ContentCheck::plan_ = nullptr;
QList<ContentTable>* ContentCheck::tables_ = nullptr;
QStringList ContentCheck::maps_;

TEST_F(ContentCheck, EverySourceParses) {
    for (const SourceError& e : plan_->errors)
        ADD_FAILURE() << e.Text().toStdString();
    EXPECT_FALSE(plan_->jobs.isEmpty());
}

TEST_F(ContentCheck, EveryOutputIsThereAndUsable) {
    for (const Job& job : plan_->jobs) {
        const QString path = Data(job.output);
        const std::string what = (job.origin + QStringLiteral(": ") + job.output).toStdString();
        // An empty file counts as missing. Jobs of a kind other than speech, music, picture or xml
        // are only checked for being there and not empty.
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
            ADD_FAILURE() << what << ": missing or empty";
            continue;
        }
        QString problem;
        if (job.kind == u"speech" || job.kind == u"music")
            problem = SoundProblem(path);
        else if (job.kind == u"picture")
            problem = PictureProblem(path);
        else if (job.kind == u"xml")
            problem = pugi::xml_document().load_file(path.toLocal8Bit().constData())
                          ? QString()
                          : QStringLiteral("not XML");
        EXPECT_TRUE(problem.isEmpty()) << what << ": " << problem.toStdString();
    }
    EXPECT_TRUE(QFileInfo(Data(QStringLiteral("self"))).isDir());
}

TEST_F(ContentCheck, EveryTableReadsBackThroughTheProgramsReader) {
    ASSERT_FALSE(tables_->isEmpty());
    for (const ContentTable& table : *tables_) {
        const QString file = Data(QStringLiteral("XML/%1.xml").arg(table.listName));
        // The tool fills these columns from the recording, so the table has no value to compare
        // them with.
        QStringList marks; // filled by the tool from its recording
        for (const RecordingDirective& d : table.recordings)
            marks.append(d.marksColumn);
        for (const QString& column : table.header) {
            if (ContentTable::IsSourceOnly(column) || marks.contains(column))
                continue;
            QStringList stored;
            try {
                // If the XML does not load, the break leaves this table's columns, and the other
                // tables are still checked.
                stored = ListAttributeRaw(file, QStringLiteral("list"), column);
            } catch (const ContentFileError&) {
                ADD_FAILURE() << table.file.toStdString() << ": " << file.toStdString()
                              << " does not load";
                break;
            }
            // A count mismatch ends the whole test, because pairing the stored values with the
            // rows by index would be meaningless.
            ASSERT_EQ(stored.size(), table.rows.size()) << table.file.toStdString();
            for (qsizetype i = 0; i < stored.size(); ++i) {
                const TableRow& row = table.rows[i];
                const QString value = table.Value(row, column);
                const std::string where = QStringLiteral("%1:%2 %3")
                                              .arg(table.file)
                                              .arg(row.line)
                                              .arg(column)
                                              .toStdString();
                // The stored text must equal what StoredValue makes of the table's value. Base64
                // columns must also decode back to that value.
                EXPECT_EQ(stored[i], StoredValue(table, column, value)) << where;
                if (!table.IsBase64(column))
                    continue;
                EXPECT_EQ(DecodeText(stored[i]), value) << where;
                // Every character must exist in code page 936, or it would be
                // stored as '?'.
                bool ok = false;
                ToCodePage936(value, &ok);
                EXPECT_TRUE(ok) << where << ": not all of it is in code page 936";
                // The other direction: the stored Base64 bytes must decode as code page 936 text.
                FromCodePage936(QByteArray::fromBase64(stored[i].toLatin1()), &ok);
                EXPECT_TRUE(ok) << where << ": does not decode to code page 936 text";
            }
        }
    }
}

TEST_F(ContentCheck, EverySoundAndPictureATableNamesIsThere) {
    for (const ContentTable& table : *tables_) {
        for (const TableRow& row : table.rows) {
            for (const SpeechDirective& d : table.speech) {
                const QString name = table.Value(row, d.column);
                // Rows with no sound in this column are skipped.
                if (name.isEmpty())
                    continue;
                const QString path = Data(QStringLiteral("Sound/%1/%2.mp3").arg(d.folder, name));
                EXPECT_EQ(SoundProblem(path), QString())
                    << table.file.toStdString() << ":" << row.line << ": " << path.toStdString();
            }
            for (const PictureDirective& d : table.pictures) {
                if (table.Value(row, QStringLiteral("@picture")).isEmpty())
                    continue; // made by another table
                // The picture's path is picture/<folder>/<the column's value>.<format>.
                const QString path = Data(QStringLiteral("picture/%1/%2.%3")
                                              .arg(d.folder, table.Value(row, d.column), d.format));
                EXPECT_EQ(PictureProblem(path), QString())
                    << table.file.toStdString() << ":" << row.line << ": " << path.toStdString();
            }
        }
    }
}

TEST_F(ContentCheck, EveryCopyIsThere) {
    // Each map's copy rules are expanded into source and target pairs, and every target must exist
    // under Data/.
    for (const QString& path : maps_) {
        SourceErrors errors;
        const auto map = LoadDataMap(path, path, errors);
        ASSERT_TRUE(map) << errors.first().Text().toStdString();
        for (const CopyRule& rule : map->rules)
            for (const auto& [source, target] : ExpandCopyRule(rule))
                EXPECT_TRUE(QFileInfo(Data(target)).isFile())
                    << path.toStdString() << ":" << rule.line << ": " << target.toStdString();
    }
    // Checked by name, apart from the maps.
    EXPECT_TRUE(QFileInfo(Data(QStringLiteral("systxt/news.txt"))).isFile());
}

// Qt (6.4) never takes a file that declares an inline component
// ("component Name: Item {...}") from its compilation cache: the file's
// checksum comes out different in every run, so it is compiled again at every
// opening; for the home screen that was a quarter of what start-up waited for.
// Parts a movie repeats go into the kit instead.
TEST_F(ContentCheck, NoMovieDeclaresAnInlineComponent) {
    // Matches a line that starts, after optional blanks, with "component", a name beginning with a
    // capital letter, then a colon. For example, "  component Card: Item {" matches, and
    // "component card:" does not.
    const QRegularExpression inlineComponent(QStringLiteral(R"(^\s*component\s+[A-Z]\w*\s*:)"),
                                             QRegularExpression::MultilineOption);
    // A movie is any file with a line that starts "import QtQuick", whatever its extension.
    const QRegularExpression movie(QStringLiteral(R"(^import\s+QtQuick\b)"),
                                   QRegularExpression::MultilineOption);
    int movies = 0;
    QDirIterator files(GeneratedData(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Movies go by many names (.dll, .txt, .res, .swf, .dat): any text file.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // A NUL byte in the first 4096 bytes marks the file as binary.
        if (file.peek(4096).contains('\0'))
            continue; // a sound, a picture
        const QString text = QString::fromUtf8(file.readAll());
        if (!movie.match(text).hasMatch())
            continue; // a word list, a lesson text
        ++movies;
        EXPECT_FALSE(inlineComponent.match(text).hasMatch())
            << QDir(GeneratedData()).relativeFilePath(path).toStdString();
    }
    // Without this floor, a scan that found no movies, for example in a wrong folder, would pass.
    EXPECT_GT(movies, 100);
}

TEST_F(ContentCheck, TheDrillAndPracticeSoundsAreAllThere) {
    // There are 3 + 6 + 5 + 7 + 6 = 27 sounds, each decoded by SoundProblem.
    QStringList names = {"bguse/bg", "bguse/ding", "bguse/wrong"};
    for (int i = 0; i < 6; ++i)
        names << QStringLiteral("bguse/right_%1").arg(i);
    for (int i = 0; i < 5; ++i)
        names << QStringLiteral("bguse/wrong_%1").arg(i);
    for (int i = 0; i < 7; ++i)
        names << QStringLiteral("bguse/think%1").arg(i);
    for (const char* movie : {"mysoundwell", "mysoundOK", "verygood", "60down", "jiayou", "wrong"})
        names << QStringLiteral("movie/") + QString::fromLatin1(movie);
    for (const QString& name : names)
        EXPECT_EQ(SoundProblem(Data(QStringLiteral("Sound/%1.mp3").arg(name))), QString())
            << name.toStdString();
}

TEST_F(ContentCheck, TheMenuMusicIsALongSeamlessLoop) {
    // The loop must be 44.1 kHz stereo and at least 30 s long. Its peak must stay below 0 dB, and
    // its RMS must lie between -27 and -17 dB.
    const Audio bg = ReadAudio(Data(QStringLiteral("Sound/bguse/bg.mp3")));
    EXPECT_EQ(bg.rate, 44100);
    EXPECT_EQ(bg.channels, 2);
    EXPECT_GE(bg.Seconds(), 30.0);
    EXPECT_LT(ToDb(Peak(bg)), 0.0);
    EXPECT_GT(ToDb(Rms(bg)), -27.0);
    EXPECT_LT(ToDb(Rms(bg)), -17.0);
    // Through the MP3 coder: a little noise is allowed, a click is not.
    testing::ExpectSeamless(bg, 2.0f);
}

// Continuous reading moves on K - 2 seconds after an idiom it chose (K: the
// idiom's kjframe): by then the lesson movie must have read all it reads.
TEST_F(ContentCheck, EveryIdiomHasTheTimeItsNarrationTakes) {
    // Every part adds its sound's length plus kBreath. For example, six sounds of 2 s each read
    // for 6 x 2.3 = 13.8 s, so kjframe must be at least 16, since 16 - 2 >= 13.8 and 15 - 2 is
    // not.
    const QStringList parts = {"ChineseName", "jieshi", "liju", "@s1", "@s2", "@s3"};
    // The movie leaves a breath between the parts it reads.
    constexpr double kBreath = 0.3;
    int idioms = 0;
    for (const ContentTable& table : *tables_) {
        // Only rows of the 学成语 list are idioms.
        if (table.listName != u"学成语")
            continue;
        for (const TableRow& row : table.rows) {
            ++idioms;
            double narration = 0;
            for (const QString& column : parts) {
                const QString sound =
                    Data(QStringLiteral("Sound/movie/cy/%1.mp3").arg(table.Value(row, column)));
                narration += ReadAudio(sound).Seconds() + kBreath;
            }
            bool ok = false;
            // A kjframe that does not parse as an integer fails the row too.
            const int k = table.Value(row, QStringLiteral("kjframe")).toInt(&ok);
            EXPECT_TRUE(ok && k - 2 >= narration)
                << table.file.toStdString() << ":" << row.line << ": "
                << table.Value(row, QStringLiteral("ChineseName")).toStdString() << " reads "
                << narration << " s, kjframe " << k;
        }
    }
    // Guards against a run in which no 学成语 table loaded and the loop checked nothing.
    EXPECT_GE(idioms, 100);
}

} // namespace
} // namespace ludora::content
