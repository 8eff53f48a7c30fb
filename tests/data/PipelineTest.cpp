// The tool end to end on a small repo made from the fixtures: what it builds,
// what a change rebuilds, what it removes, and how a bad source stops it.
#include "ToolTestSupport.h"
#include "tools/content/Cache.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace ludora::content {
namespace {

using ::testing::HasSubstr;
using testing::ReadAll;
using testing::TempRepo;
using testing::WriteAll;

// These 19 paths, relative to the output folder, are what one build of the fixtures makes. They
// serve as the expected counts and, once sorted, as the expected cache keys.
const QStringList kOutputs = {
    "Sound/fx/blip.mp3",     "Sound/fx/hello.mp3",       "Sound/fx/loop.mp3",
    "Sound/fx/yes.mp3",      "Sound/word/elephant.mp3",  "Sound/word/house.mp3",
    "Sound/word/red.mp3",    "Sound/word/star.mp3",      "Sound/zici/大象.mp3",
    "Sound/zici/房子.mp3",   "Sound/zici/星星.mp3",      "Sound/zici/红色.mp3",
    "XML/样例/认识样例.xml", "extra/drawings/house.svg", "picture/ktrw/大象.png",
    "picture/ktrw/房子.png", "picture/ktrw/星星.png",    "picture/ktrw/红色.png",
    "systxt/notice.txt"};

// Change lines are compared as sorted text. Because "built " sorts before "removed ", a sorted
// Built list followed by a sorted Removed list is itself sorted.
QStringList Built(QStringList outputs) {
    for (QString& o : outputs)
        o = QStringLiteral("built ") + o;
    outputs.sort();
    return outputs;
}

QStringList Removed(QStringList outputs) {
    for (QString& o : outputs)
        o = QStringLiteral("removed ") + o;
    outputs.sort();
    return outputs;
}

// One full build of the fixtures, shared: each test starts from a copy.
class Pipeline : public ::testing::Test {
protected:
    // Building once for the whole suite keeps it fast. built_ is never changed afterwards, and
    // each test works on its own copy.
    static void SetUpTestSuite() {
        built_ = new TempRepo;
        QString errors;
        // The result and its error text are kept so the first test can check the build itself.
        first_ = built_->Build(&errors);
        firstErrors_ = errors;
    }
    static void TearDownTestSuite() {
        delete built_;
        built_ = nullptr;
    }
    // Each test starts from a fresh copy of the built data, so tests cannot see each other's
    // edits.
    void SetUp() override { repo_.CopyDataFrom(*built_); }

    static TempRepo* built_;
    static BuildReport first_;
    static QString firstErrors_;
    TempRepo repo_;
};

TempRepo* Pipeline::built_ = nullptr;
BuildReport Pipeline::first_;
QString Pipeline::firstErrors_;

TEST_F(Pipeline, FirstBuildMakesEveryOutput) {
    EXPECT_TRUE(first_.Ok()) << firstErrors_.toStdString();
    EXPECT_EQ(first_.items, kOutputs.size());
    EXPECT_EQ(first_.rebuilt, kOutputs.size());
    EXPECT_EQ(first_.removed, 0);
    for (const QString& output : kOutputs)
        EXPECT_GT(QFileInfo(built_->Out(output)).size(), 0) << output.toStdString();
    // DLL, qml and self hold none of the listed outputs, yet they must exist after the first
    // build.
    for (const char* folder : {"XML", "Sound", "picture", "DLL", "systxt", "qml", "self"})
        EXPECT_TRUE(QFileInfo(built_->Out(QString::fromLatin1(folder))).isDir()) << folder;
    // The cache keys must come back in the same order as kOutputs sorted.
    BuildCache cache;
    cache.Load(built_->Out(BuildCache::FileName()));
    EXPECT_EQ(QStringList(cache.Entries().keys()), [] {
        QStringList sorted = kOutputs;
        sorted.sort();
        return sorted;
    }());
    // The copied notice starts as "first\n"; a later test relies on this.
    EXPECT_EQ(ReadAll(built_->Out("systxt/notice.txt")), QByteArray("first\n"));
}

TEST_F(Pipeline, UnchangedSourcesRebuildNothing) {
    BuildReport report;
    // Items still counts all 19 outputs even though none is rebuilt.
    EXPECT_EQ(repo_.Changes(&report), QStringList());
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.items, kOutputs.size());
    EXPECT_EQ(report.rebuilt, 0);
}

TEST_F(Pipeline, AChangeRebuildsExactlyWhatItDetermines) {
    const struct {
        const char* file;
        const char* from;
        const char* to;
        QStringList rebuilt;
        QStringList removed;
    } edits[] = {
        {"sample.tsv", "一颗星星", "两颗星星", {"XML/样例/认识样例.xml"}, {}},
        {"sample.tsv",
         "xīng xing",
         "xīng xīng",
         {"XML/样例/认识样例.xml", "Sound/zici/星星.mp3"},
         {}},
        // A renamed value: the file of the old name goes.
        {"sample.tsv",
         "star\t",
         "little star\t",
         {"XML/样例/认识样例.xml", "Sound/word/little star.mp3"},
         {"Sound/word/star.mp3"}},
        {"sample.tsv", "color:#E53935", "color:#1E88E5", {"picture/ktrw/红色.png"}, {}},
        {"sample.tsv", "escapes and blanks", "escapes, blanks", {}, {}},
        {"drawings/house.svg",
         "#f4a261",
         "#2a9d8f",
         {"picture/ktrw/房子.png", "extra/drawings/house.svg"},
         {}},
        {"sample.sounds", "Hello!", "Hello there!", {"Sound/fx/hello.mp3"}, {}},
        {"sample.melody", "e6:0.25 a6:1", "e6:0.25 b6:1", {"Sound/fx/blip.mp3"}, {}},
        {"sample.melody", "# A short loop", "# A tiny loop", {}, {}},
        {"files/notice.txt", "first", "second", {"systxt/notice.txt"}, {}},
    };
    // The edits build on one another in the same repo: the rename follows the pinyin change, and
    // later rows see all earlier ones. A row with empty lists expects the edit to change no output
    // at all.
    for (const auto& e : edits) {
        repo_.Edit(QString::fromUtf8(e.file), QString::fromUtf8(e.from), QString::fromUtf8(e.to));
        BuildReport report;
        QString errors;
        const QStringList changes = repo_.Changes(&report, &errors);
        EXPECT_TRUE(report.Ok()) << errors.toStdString();
        QStringList expected = Built(e.rebuilt) + Removed(e.removed);
        expected.sort();
        EXPECT_EQ(changes, expected) << e.file << ": " << e.from;
    }
}

TEST_F(Pipeline, AMissingOutputIsBuiltAgain) {
    // Deleting an output is noticed even though its source did not change, and only those two
    // files are rebuilt.
    ASSERT_TRUE(QFile::remove(repo_.Out("Sound/word/red.mp3")));
    ASSERT_TRUE(QFile::remove(repo_.Out("picture/ktrw/星星.png")));
    EXPECT_EQ(repo_.Changes(), Built({"Sound/word/red.mp3", "picture/ktrw/星星.png"}));
}

TEST_F(Pipeline, OutputsWhoseSourceIsGoneAreRemovedAndNothingElse) {
    // Files the tool did not make: the settings, and a stray file beside outputs.
    WriteAll(repo_.Out("self/Set.ini"), "[UserSet]\n");
    WriteAll(repo_.Out("Sound/fx/mine.txt"), "mine");
    // Dropping the house row removes its word sound, its zici sound and its picture, and rebuilds
    // the XML that listed it.
    repo_.Edit("sample.tsv",
               QStringLiteral("房子\thouse\tfáng zi\t房子\tplain\tsvg:drawings/house.svg\t\n"),
               QString());
    EXPECT_EQ(repo_.Changes(), Built({"XML/样例/认识样例.xml"}) +
                                   Removed({"Sound/word/house.mp3", "Sound/zici/房子.mp3",
                                            "picture/ktrw/房子.png"}));
    // With both sound sources gone, all four fx outputs are removed.
    ASSERT_TRUE(QFile::remove(repo_.Area("sample.sounds")));
    ASSERT_TRUE(QFile::remove(repo_.Area("sample.melody")));
    EXPECT_EQ(repo_.Changes(), Removed({"Sound/fx/blip.mp3", "Sound/fx/hello.mp3",
                                        "Sound/fx/loop.mp3", "Sound/fx/yes.mp3"}));
    EXPECT_TRUE(QFile::exists(repo_.Out("self/Set.ini")));
    EXPECT_TRUE(QFile::exists(repo_.Out("Sound/fx/mine.txt")));
    // A folder left empty goes too.
    ASSERT_TRUE(QFile::remove(repo_.Area("data.map")));
    repo_.Changes();
    EXPECT_FALSE(QFileInfo::exists(repo_.Out("extra")));
    EXPECT_TRUE(QFileInfo(repo_.Out("systxt")).isDir());
}

// The cache tracks the source rather than the output's content. An output the program has
// rewritten is therefore kept while its source stays the same, and is replaced once the source
// changes.
TEST_F(Pipeline, ACopyTheProgramRewroteStaysUntilItsSourceChanges) {
    // The program turns the notice flag "first" into "已经有了" on its first start.
    WriteAll(repo_.Out("systxt/notice.txt"), QStringLiteral("已经有了\n").toUtf8());
    EXPECT_EQ(repo_.Changes(), QStringList());
    EXPECT_EQ(ReadAll(repo_.Out("systxt/notice.txt")), QStringLiteral("已经有了\n").toUtf8());
    WriteAll(repo_.Area("files/notice.txt"), "first\nsecond\n");
    EXPECT_EQ(repo_.Changes(), Built({"systxt/notice.txt"}));
    EXPECT_EQ(ReadAll(repo_.Out("systxt/notice.txt")), QByteArray("first\nsecond\n"));
}

TEST_F(Pipeline, ABadSourceFailsTheBuildLoudlyAndRemovesNothing) {
    // The third line has one column against a two-column header.
    WriteAll(repo_.Area("bad.tsv"), "!list 坏\nA\tB\nx\n");
    repo_.Edit("sample.tsv",
               QStringLiteral("房子\thouse\tfáng zi\t房子\tplain\tsvg:drawings/house.svg\t\n"),
               QString());
    repo_.Edit("sample.melody", "e6:0.25 a6:1", "e6:0.25 c7:1");
    BuildReport report;
    QString errors;
    const QStringList changes = repo_.Changes(&report, &errors);
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.sourceErrors, 1);
    // The error names the file and line, and says how the column counts differ.
    EXPECT_THAT(errors.toStdString(), HasSubstr("area/bad.tsv:3: 1 columns, but the header has 2"));
    // The good sources are still brought up to date; the row's old outputs stay
    // until the build is clean again.
    EXPECT_EQ(changes, Built({"Sound/fx/blip.mp3", "XML/样例/认识样例.xml"}));
    EXPECT_TRUE(QFile::exists(repo_.Out("picture/ktrw/房子.png")));

    // The command line reports it with its exit code.
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // A failed build makes the tool exit with 1, and the error text carries the same file and
    // line.
    EXPECT_EQ(RunTool({"--source", repo_.Repo(), "--out", repo_.Data()}, out, err), 1);
    EXPECT_THAT(errText.toStdString(), HasSubstr("area/bad.tsv:3:"));

    ASSERT_TRUE(QFile::remove(repo_.Area("bad.tsv")));
    // Once the bad table is gone the build is clean, and the removal held back earlier now
    // happens.
    EXPECT_EQ(RunTool({"--source", repo_.Repo(), "--out", repo_.Data()}, out, err), 0);
    EXPECT_FALSE(QFile::exists(repo_.Out("picture/ktrw/房子.png")));
}

TEST_F(Pipeline, TwoSourcesMakingOneFileDifferentlyIsAnError) {
    // The same entry in a second table is fine; a different picture for it is not.
    WriteAll(repo_.Area("same.tsv"),
             QStringLiteral("!list 同\n!picture ChineseName ktrw\nChineseName\t@picture\n"
                            "星星\tshape:star:#FDD835\n")
                 .toUtf8());
    BuildReport report;
    // A second table giving a known entry the same picture adds only its own XML.
    EXPECT_EQ(repo_.Changes(&report), Built({"XML/同.xml"}));
    EXPECT_TRUE(report.Ok());
    WriteAll(repo_.Area("other.tsv"),
             QStringLiteral("!list 别\n!picture ChineseName ktrw\nChineseName\t@picture\n"
                            "星星\tshape:circle:#FDD835\n")
                 .toUtf8());
    QString errors;
    // A different picture for the same output fails the build. The message names both rows,
    // whichever was read first.
    repo_.Changes(&report, &errors);
    EXPECT_FALSE(report.Ok());
    // Whichever comes first, the message names both rows.
    EXPECT_THAT(errors.toStdString(), HasSubstr("makes \"picture/ktrw/星星.png\" differently"));
    EXPECT_THAT(errors.toStdString(), HasSubstr("area/other.tsv:4"));
    EXPECT_THAT(errors.toStdString(), HasSubstr("area/sample.tsv:11"));
}

TEST_F(Pipeline, MissingPicturesAndCopiesNameTheirLine) {
    WriteAll(repo_.Area("x.tsv"), QStringLiteral("!list x\n!picture A ktrw\nA\t@picture\n"
                                                 "a\ttwemoji:1f999\nb\tsvg:nowhere.svg\n")
                                      .toUtf8());
    WriteAll(repo_.Area("sub/data.map"), "gone.txt -> systxt/gone.txt\n");
    BuildReport report;
    QString errors;
    repo_.Changes(&report, &errors);
    EXPECT_FALSE(report.Ok());
    EXPECT_THAT(errors.toStdString(), HasSubstr("area/x.tsv:4: no Twemoji \"1f999\""));
    EXPECT_THAT(errors.toStdString(), HasSubstr("area/x.tsv:5: cannot read \"nowhere.svg\""));
    EXPECT_THAT(errors.toStdString(),
                HasSubstr("area/sub/data.map:1: \"gone.txt\" does not exist"));
}

TEST_F(Pipeline, NamesDifferingOnlyInCaseAreWarnedAbout) {
    // Two outputs whose names differ only in case give a warning, not a failure, so the report
    // stays Ok.
    WriteAll(repo_.Area("data.map"), "files/notice.txt -> systxt/notice.txt\n"
                                     "files/notice.txt -> systxt/Notice.txt\n");
    BuildReport report;
    QString errors;
    repo_.Changes(&report, &errors);
    EXPECT_TRUE(report.Ok());
    EXPECT_THAT(errors.toStdString(), HasSubstr("warning: "));
    EXPECT_THAT(errors.toStdString(), HasSubstr("differ only in case"));
}

TEST(Tool, CommandLineNeedsSourceAndOut) {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // An empty argument list, a source that does not exist and an unknown option each exit with 2
    // and print the usage.
    EXPECT_EQ(RunTool({}, out, err), 2);
    EXPECT_EQ(RunTool({"--source", "/nonexistent/ludora", "--out", "/tmp/x"}, out, err), 2);
    EXPECT_EQ(RunTool({"--frobnicate"}, out, err), 2);
    EXPECT_THAT(errText.toStdString(), HasSubstr("usage: ludora-content"));
}

TEST(Tool, ReportsOneLinePerRun) {
    TempRepo repo;
    // The repo is cut down to a one-row table with no picture and nothing else, which leaves one
    // output item.
    WriteAll(repo.Area("sample.tsv"), "!list x\nA\nonly\n");
    for (const char* f : {"sample.sounds", "sample.melody", "data.map"})
        ASSERT_TRUE(QFile::remove(repo.Area(QString::fromLatin1(f))));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    ASSERT_EQ(RunTool({"--source", repo.Repo(), "--out", repo.Data()}, out, err), 0)
        << errText.toStdString();
    // A single summary line holds the counts and a time in seconds.
    EXPECT_THAT(
        outText.toStdString(),
        ::testing::MatchesRegex("ludora-content: 1 items, 1 rebuilt, 0 removed, [0-9.]+ s\n"));
}

} // namespace
} // namespace ludora::content
