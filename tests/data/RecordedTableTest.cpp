// A table whose sentences are spoken into one recording: the list gets each
// row's marks in that recording, both are rebuilt when a sentence changes and
// only the list when another value does; a directive naming a missing column
// is an error.
#include "ToolTestSupport.h"
#include "activities/english/SentenceMarks.h"
#include "content/UReadXML.h"
#include "tools/content/ContentTable.h"

#include <sndfile.h>

namespace ludora::content {
namespace {

using testing::TempRepo;
using testing::WriteAll;

const char* kTable = "!list 句子\n"
                     "!base64 Word Juzi Marks\n"
                     "!recording Juzi en systxt/juzi.dat Marks\n"
                     "Word\tJuzi\tZh\tMarks\n"
                     "cat\tThe cat sleeps.\t猫在睡觉。\t\n"
                     "dog\t\t狗。\t\n"
                     "sun\tThe sun is hot.\t太阳很热。\t\n";

TEST(RecordedTable, EachRowGetsTheMarksOfItsSentenceInTheRecording) {
    TempRepo repo;
    WriteAll(repo.Area(QStringLiteral("juzi/sentences.tsv")), kTable);
    QString errors;
    ASSERT_TRUE(repo.Build(&errors).Ok()) << errors.toStdString();

    SF_INFO info{};
    SNDFILE* file =
        sf_open(QFile::encodeName(repo.Out(QStringLiteral("systxt/juzi.dat"))), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    sf_close(file);
    const double seconds = double(info.frames) / info.samplerate;

    const QStringList marks = ListAttributeDecoded(repo.Out(QStringLiteral("XML/句子.xml")),
                                                   QStringLiteral("list"), QStringLiteral("Marks"));
    ASSERT_EQ(marks.size(), 3);
    EXPECT_EQ(marks[1], QString()); // no sentence, no marks
    const auto cat = ParseSentenceMarks(marks[0]);
    const auto sun = ParseSentenceMarks(marks[2]);
    ASSERT_TRUE(cat && sun) << marks.join(u'|').toStdString();
    EXPECT_GT(cat->to - cat->from, 0.5); // a spoken sentence, not a blip
    EXPECT_LT(cat->to, sun->from);
    EXPECT_LE(sun->to, seconds);
    EXPECT_EQ(ListAttributeDecoded(repo.Out(QStringLiteral("XML/句子.xml")), QStringLiteral("list"),
                                   QStringLiteral("Word")),
              (QStringList{"cat", "dog", "sun"}));

    // Another value: only the list. A sentence: the list and the recording.
    repo.Edit(QStringLiteral("juzi/sentences.tsv"), QStringLiteral("猫在睡觉。"),
              QStringLiteral("小猫在睡觉。"));
    EXPECT_EQ(repo.Changes(), QStringList{QStringLiteral("built XML/句子.xml")});
    repo.Edit(QStringLiteral("juzi/sentences.tsv"), QStringLiteral("The sun is hot."),
              QStringLiteral("The sun is very hot."));
    EXPECT_EQ(repo.Changes(), (QStringList{QStringLiteral("built XML/句子.xml"),
                                           QStringLiteral("built systxt/juzi.dat")}));
    EXPECT_NE(ListAttributeDecoded(repo.Out(QStringLiteral("XML/句子.xml")), QStringLiteral("list"),
                                   QStringLiteral("Marks"))[2],
              marks[2]);
}

TEST(RecordedTable, ADirectiveMustNameItsColumnsAVoiceAndAnOutput) {
    const char* bad[] = {
        "!recording Juzi en systxt/juzi.dat\n",       // no marks column
        "!recording Nope en systxt/juzi.dat Marks\n", // no such column
        "!recording Juzi en systxt/juzi.dat Nope\n",  // no such marks column
        "!recording Juzi klingon systxt/juzi.dat Marks\n",
        "!recording Juzi en ../juzi.dat Marks\n",
    };
    for (const char* directive : bad) {
        SourceErrors errors;
        const QString text = QStringLiteral("!list x\n") + QString::fromUtf8(directive) +
                             QStringLiteral("Juzi\tMarks\nHello.\t\n");
        EXPECT_FALSE(
            ParseContentTable(text, QStringLiteral("area/x.tsv"), QStringLiteral("."), errors)
                .has_value())
            << directive;
        EXPECT_FALSE(errors.isEmpty()) << directive;
    }
}

} // namespace
} // namespace ludora::content
