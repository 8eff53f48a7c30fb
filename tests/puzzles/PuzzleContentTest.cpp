// The camp's content in the generated Data/: the full teaser and riddle
// tables, each question with its recording, every riddle saying what to guess,
// the picture riddles with their pictures and readings, enough shape-puzzle
// pictures for a whole game, and the movies.
#include "SoundFiles.h"

#include "content/PlainFileName.h"
#include "content/UReadXML.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Paths are relative to the built Data folder.
QString Data(const QString& relative) {
    return BuiltData(relative);
}

struct TableCase {
    const char* list;
    int entries;
};

TEST(PuzzleContent, EveryTeaserAndRiddleIsThereWithItsAnswerAndRecording) {
    for (const TableCase& c : {TableCase{"jzw", 200}, TableCase{"cmy", 100}}) {
        const QString file = Data(QStringLiteral("XML/%1.xml").arg(QLatin1String(c.list)));
        ContentDocument document;
        ASSERT_TRUE(document.Load(file)) << c.list;
        const QStringList ids = ListAttributeOf(document, "list", "Id", false);
        const QStringList questions = ListAttributeOf(document, "list", "Question", false);
        const QStringList answers = ListAttributeOf(document, "list", "Answer", false);
        ASSERT_EQ(questions.size(), c.entries) << c.list;
        QSet<QString> seen;
        for (int i = 0; i < c.entries; ++i) {
            // ids.value gives an empty string past the end, so a short Id column fails this check
            // instead of reading out of range.
            EXPECT_EQ(ids.value(i), QString::number(i + 1)) << c.list << " " << i;
            EXPECT_FALSE(questions[i].trimmed().isEmpty()) << c.list << " " << i;
            EXPECT_FALSE(answers.value(i).trimmed().isEmpty()) << c.list << " " << i;
            EXPECT_FALSE(seen.contains(questions[i]))
                << "asked twice: " << questions[i].toStdString();
            seen.insert(questions[i]);
            // Recordings are named by the 1-based entry number. SoundProblem returning an empty
            // string means the file passes.
            EXPECT_EQ(SoundProblem(Data(
                          QStringLiteral("Sound/%1/%2.mp3").arg(QLatin1String(c.list)).arg(i + 1))),
                      QString())
                << c.list << " " << i + 1;
        }
    }
}

TEST(PuzzleContent, EveryRiddleSaysWhatToGuessInBrackets) {
    const QStringList riddles = ListAttributeRaw(Data("XML/cmy.xml"), "list", "Question");
    // A riddle must end in a bracket, ASCII or full-width, holding one of the two leading
    // characters and then at least one non-bracket character, with only whitespace after it. The
    // two brackets may mix kinds, such as "(" with "）".
    const QRegularExpression category(QStringLiteral("[(（](猜|打)[^()（）]+[)）]\\s*$"));
    for (const QString& riddle : riddles)
        EXPECT_TRUE(category.match(riddle).hasMatch()) << riddle.toStdString();
}

TEST(PuzzleContent, EveryPictureRiddleHasItsKeyPicturesAndReading) {
    const QString file = Data(QStringLiteral("XML/cyc.xml"));
    ContentDocument document;
    ASSERT_TRUE(document.Load(file));
    const auto column = [&document](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList sentences = column("CYCTopic");
    const QStringList keys = column("SKey");
    const QStringList bigs = column("BigPic");
    const QStringList pictures[4] = {column("PicA"), column("PicB"), column("PicC"),
                                     column("PicD")};
    EXPECT_GE(sentences.size(), 40);
    // The plain-name test runs before any path is built, so a name such as "../x" never reaches
    // the file system.
    const auto pictureProblem = [](const QString& name) {
        if (!PlainFileName(name))
            return QStringLiteral("no plain file name: ") + name;
        const QImage image(Data(QStringLiteral("picture/Cyc/%1.png").arg(name)));
        return image.isNull() ? QStringLiteral("no picture: ") + name : QString();
    };
    QSet<QString> seen;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QString& sentence = sentences[i];
        SCOPED_TRACE(sentence.toStdString());
        EXPECT_FALSE(seen.contains(sentence));
        seen.insert(sentence);
        // The sentence names its reading, so it must be a plain file name.
        ASSERT_TRUE(PlainFileName(sentence));
        EXPECT_EQ(SoundProblem(Data(QStringLiteral("Sound/biaoti/%1.mp3").arg(sentence))),
                  QString());
        // keys.value gives an empty string for a missing key, and the regular expression then
        // fails.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ABCD]$")).match(keys.value(i)).hasMatch());
        EXPECT_EQ(pictureProblem(bigs.value(i)), QString());
        QSet<QString> four;
        for (const QStringList& slot : pictures) {
            EXPECT_EQ(pictureProblem(slot.value(i)), QString());
            four.insert(slot.value(i));
        }
        // The four answer pictures must be four different files.
        EXPECT_EQ(four.size(), 4) << "the same picture twice";
    }
}

TEST(PuzzleContent, AWholeGameOfShapePuzzlePicturesIsThereAndDraws) {
    // Twelve pictures is the number PuzzleGame plays before it ends.
    for (int n = 1; n <= 12; ++n) {
        const QString path = Data(QStringLiteral("picture/ptx/%1.svg").arg(n));
        ASSERT_TRUE(QFileInfo(path).isFile()) << n;
        QSvgRenderer svg(path);
        EXPECT_TRUE(svg.isValid()) << n;
        // Drawn for the boards' proportions (260 x 246).
        const QSize size = svg.defaultSize();
        // 260/246 ≈ 1.057, and any drawing within 0.02 of that ratio passes.
        EXPECT_NEAR(double(size.width()) / size.height(), 260.0 / 246.0, 0.02) << n;
    }
}

TEST(PuzzleContent, TheCampMoviesAndSoundsAreThere) {
    for (const char* movie : {"DLL/YZXL.dll", "DLL/PTX.Dll", "DLL/jzw.dll", "DLL/jyl.dll",
                              "DLL/BAS3.dll", "DLL/cyc.dll", "systxt/QQB.dat"})
        EXPECT_TRUE(QFileInfo(Data(QLatin1String(movie))).isFile()) << movie;
    for (const char* sound : {"biaoti/jylcgsm", "biaoti/zbt", "bguse/guoguan"})
        EXPECT_EQ(SoundProblem(Data(QStringLiteral("Sound/%1.mp3").arg(QLatin1String(sound)))),
                  QString())
            << sound;
}

} // namespace
} // namespace ludora::testing
