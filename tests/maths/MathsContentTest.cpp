// The park's content in the generated Data/: every sentence the windows read
// aloud has its recording, every number 0..100 is spoken, every movie is there.
#include "SoundFiles.h"

#include "activities/maths/USdxx.h"
#include "activities/maths/U_Pub_Chuti.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Paths are relative to the generated Data folder.
QString Data(const QString& relative) {
    return BuiltData(relative);
}

// SoundProblem returns an empty string for a usable recording, otherwise a description, which is
// printed with the name.
TEST(MathsContent, EverySentenceReadAloudHasItsRecording) {
    // Takes the counting sentences, the fixed sentences read aloud, and three recordings named
    // without a sentence.
    QStringList names = NumberQuestions::CountingQuestions();
    names << QStringLiteral("下面的数字中，哪个数最大？")
          << QStringLiteral("下面的数字中，哪个数最小？")
          << QStringLiteral("下面的数字顺序中，少了哪个数字？")
          << QStringLiteral("比0大，比71小的有几个？") << QStringLiteral("TY1")
          << QStringLiteral("sdys") << QStringLiteral("zgl_wz");
    for (const QString& name : names)
        EXPECT_EQ(SoundProblem(Data(QStringLiteral("Sound/biaoti/") + name + ".mp3")), QString())
            << name.toStdString();
}

// Covers 101 files, 0.mp3 through 100.mp3.
TEST(MathsContent, EveryNumberUpToAHundredIsSpoken) {
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(SoundProblem(Data(QStringLiteral("Sound/Number/%1.mp3").arg(n))), QString()) << n;
}

// Checks the park's two fixed files, then one swf under flash/ for each of Tfrmsdxx's lessons.
TEST(MathsContent, TheParkMoviesAreThere) {
    for (const char* movie : {"systxt/sxly.dat", "DLL/BAS10.dll"})
        EXPECT_TRUE(QFileInfo(Data(QLatin1String(movie))).isFile()) << movie;
    for (const QString& lesson : Tfrmsdxx::Lessons())
        EXPECT_TRUE(QFileInfo(Data(QStringLiteral("flash/") + lesson + ".swf")).isFile())
            << lesson.toStdString();
}

} // namespace
} // namespace ludora::testing
