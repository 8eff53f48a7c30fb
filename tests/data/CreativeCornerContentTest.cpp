// The creative corner's content in the generated Data/: every craft with its
// steps, each step's picture and recording, and every picture the corner's
// movies name (stamps, colouring pages, portraits).
#include "ToolTestSupport.h"
#include "content/UReadXML.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::GeneratedFile;
using testing::SourceDir;

// Reads a movie's source from the creative corner's source tree as UTF-8. A file that cannot be
// opened gives an empty string, which the caller's ASSERT_FALSE(text.isEmpty()) turns into a
// failure instead of a pass with nothing to check.
QString MovieText(const char* name) {
    QFile file(SourceDir() + QStringLiteral("/activities/creative/movies/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every value of `key: "..."` in a movie's source.
QStringList Values(const QString& text, const QString& key) {
    QStringList values;
    // The key goes into the pattern unescaped, so it must hold no regex metacharacters. The
    // capture takes one or more characters between the quotes, so an empty value "" is never
    // returned. For example, key "code" on `code: "x1"` yields x1.
    const QRegularExpression value(key + QStringLiteral(":\\s*\"([^\"]+)\""));
    for (auto it = value.globalMatch(text); it.hasNext();)
        values.append(it.next().captured(1));
    // Each named picture is checked once, however often a movie repeats it.
    values.removeDuplicates();
    return values;
}

TEST(CreativeCorner, EveryCraftHasItsStepsWithAPictureAndARecordingEach) {
    const QString file = GeneratedFile(QStringLiteral("XML/一起做手工.xml"));
    const QStringList names =
        ListAttributeRaw(file, QStringLiteral("list"), QStringLiteral("ChineseName"));
    // The names are the lookup key used below. Two crafts with one name would share a key, so the
    // set built from the names must be as large as the list.
    EXPECT_GE(names.size(), 15);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    ContentDocument doc;
    ASSERT_TRUE(doc.Load(file));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const ListKey key{QStringLiteral("ChineseName"), name};
        int steps = 0;
        // Steps must form an unbroken run from buzhou1. With steps 1–3 filled and 4 empty, steps
        // stays 3. A filled step 5 then fails the gap check, because steps is 3, not 4. An empty
        // step must also carry no picture.
        for (int n = 1; n <= 12; ++n) {
            const QString text =
                ReadListAttribute(doc, key, QStringLiteral("buzhou%1").arg(n)).trimmed();
            const QString pic =
                ReadListAttribute(doc, key, QStringLiteral("buzhou%1_pic").arg(n)).trimmed();
            if (text.isEmpty()) {
                EXPECT_TRUE(pic.isEmpty()) << "a picture after the last step, step " << n;
                continue;
            }
            EXPECT_EQ(steps, n - 1) << "a gap before step " << n;
            steps = n;
            // One base name serves the step twice: a .jpg under picture/yqzsg and an .mp3 under
            // Sound/yqzsg. The picture is decoded rather than only found, so an unreadable or
            // truncated image fails too.
            const QString picture =
                GeneratedFile(QStringLiteral("picture/yqzsg/") + pic + QStringLiteral(".jpg"));
            EXPECT_FALSE(QImageReader(picture).read().isNull()) << picture.toStdString();
            EXPECT_TRUE(QFileInfo(GeneratedFile(QStringLiteral("Sound/yqzsg/") + pic +
                                                QStringLiteral(".mp3")))
                            .isFile())
                << pic.toStdString();
        }
        // Each craft needs at least three steps, counted as the last step of the unbroken run.
        EXPECT_GE(steps, 3);
    }
}

TEST(CreativeCorner, EveryMovieAndEveryPictureTheMoviesNameIsThere) {
    // These are the compiled movies of the corner, and each must be a regular file in the
    // generated data.
    for (const char* movie : {"DLL/WSQQS.dll", "DLL/XSTY.dll", "DLL/HandAll.dll", "systxt/DTT.res"})
        EXPECT_TRUE(QFileInfo(GeneratedFile(QLatin1String(movie))).isFile()) << movie;

    for (const char* movie : {"WSQQS.qml", "XSTY.qml", "HandAll.qml", "DTT.qml"}) {
        const QString text = MovieText(movie);
        ASSERT_FALSE(text.isEmpty()) << movie;
        // Every "emoji:" and "code:" value in a movie's source names an .svg under picture/ui, so
        // a renamed or missing picture is caught here.
        for (const QString& key : {QStringLiteral("emoji"), QStringLiteral("code")}) {
            for (const QString& code : Values(text, key)) {
                EXPECT_TRUE(QFileInfo(GeneratedFile(QStringLiteral("picture/ui/") + code + ".svg"))
                                .isFile())
                    << movie << ": " << code.toStdString();
            }
        }
    }

    // The "file" values already carry their extension and are appended as they stand. The list
    // must not be empty, or a changed key would leave the loop checking nothing.
    const QStringList portraits = Values(MovieText("DTT.qml"), QStringLiteral("file"));
    EXPECT_FALSE(portraits.isEmpty());
    for (const QString& portrait : portraits)
        EXPECT_TRUE(
            QFileInfo(GeneratedFile(QStringLiteral("picture/LookRec/") + portrait)).isFile())
            << portrait.toStdString();
}

} // namespace
} // namespace ludora::content
