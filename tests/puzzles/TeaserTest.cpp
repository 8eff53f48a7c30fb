// Brain teasers and riddles: one window with two contents, each with its own
// remembered question, stepping at both ends, the number list, and calm
// behaviour on missing tables and garbage in the settings file.
#include "PuzzleFixture.h"

#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UYzxly.h"
#include "platform/ProfileFile.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/USound.h"

#include <QComboBox>

namespace ludora::testing {
namespace {

// Fixture for the shared teaser and riddle window, the camp's frmjzw; 200 teasers and 100 riddles
// are written before each test.
class TeaserTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The window is the camp's own and is taken before any opening, so every test talks to the
        // same object whichever content it shows.
        jzw = camp->frmjzw;
        WriteQuestions(QStringLiteral("jzw"), 200);
        WriteQuestions(QStringLiteral("cmy"), 100);
    }
    void Open(const char* command) {
        OpenCamp();
        OpenFromCamp(command);
    }
    QString Var(const char* name) const { return StageOf(jzw).GetVariable(QLatin1String(name)); }
    // Reads icur from the given section, where (none) marks a key that was never written.
    QString Saved(const char* section) const {
        return program->SettingsIni->ReadString(QLatin1String(section), QStringLiteral("icur"),
                                                QStringLiteral("(none)"));
    }

    Tfrmjzw* jzw = nullptr;
};

TEST_F(TeaserTest, ATeaserShowsItsQuestionAndAnswerAndTheContentName) {
    Open("btnjzw");
    ASSERT_TRUE(jzw->Visible());
    EXPECT_FALSE(OnScreen(camp));
    EXPECT_EQ(jzw->windowTitle(), QStringLiteral("急转弯"));
    EXPECT_TRUE(StageOf(jzw).Movie().endsWith(QStringLiteral("Data/DLL/jzw.dll")));
    // The number list counts from 1 while the question index counts from 0: item 0 reads 1 and
    // item 199 reads 200.
    EXPECT_EQ(jzw->cmbnumber->count(), 200);
    EXPECT_EQ(jzw->cmbnumber->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(jzw->cmbnumber->itemText(199), QStringLiteral("200"));
    EXPECT_EQ(Var("timutype"), QStringLiteral("急转弯"));
    // The question is padded with one space on each side, and the answer is wrapped in 【 】 with
    // spaces.
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题0 "));
    EXPECT_EQ(Var("lblkey"), QStringLiteral("【 答案0 】"));
    EXPECT_TRUE(StageOf(jzw).Frames().contains(qMakePair(QStringLiteral("_root"), 0)));

    StageOf(jzw).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(jzw->Visible());
    EXPECT_TRUE(OnScreen(camp));
}

// One remembered icur value: the settings section, the camp command that opens that content, the
// stored text, and the index it should open at.
struct SavedCase {
    const char* section;
    const char* command;
    const char* saved;
    int opensAt;
};

TEST_F(TeaserTest, ARememberedPositionOpensThereAndOneTheTableCannotHoldAtTheFirst) {
    // Only whole numbers from 0 to count - 1 are used. Teasers accept up to 199; 200 and 250 are
    // out of range, and negatives, letters, an empty value, 1e3 and Chinese numerals all fall back
    // to 0. Riddles stop at 99.
    const SavedCase cases[] = {
        {"JZW", "btnjzw", "0", 0},    {"JZW", "btnjzw", "57", 57},  {"JZW", "btnjzw", "199", 199},
        {"JZW", "btnjzw", "200", 0},  {"JZW", "btnjzw", "250", 0},  {"JZW", "btnjzw", "-1", 0},
        {"JZW", "btnjzw", "-300", 0}, {"JZW", "btnjzw", "abc", 0},  {"JZW", "btnjzw", "", 0},
        {"JZW", "btnjzw", "1e3", 0},  {"CMY", "btncmy", "99", 99},  {"CMY", "btncmy", "100", 0},
        {"CMY", "btncmy", "-5", 0},   {"CMY", "btncmy", "十二", 0}, {"CMY", "btncmy", "12", 12},
    };
    OpenCamp();
    // The window is reopened for each case without leaving the camp, and each exit writes the
    // shown index back over the value set for the case.
    for (const SavedCase& c : cases) {
        program->SettingsIni->WriteString(QLatin1String(c.section), QStringLiteral("icur"),
                                          QLatin1String(c.saved));
        OpenFromCamp(c.command);
        EXPECT_EQ(jzw->Selected(), c.opensAt) << c.section << " = \"" << c.saved << "\"";
        EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题%1 ").arg(c.opensAt)) << c.saved;
        StageOf(jzw).Raise(QStringLiteral("btnexit"));
        // What is written back is the question shown, never the garbage.
        EXPECT_EQ(Saved(c.section), QString::number(c.opensAt)) << c.saved;
    }
}

TEST_F(TeaserTest, TeasersAndRiddlesEachKeepTheirOwnPosition) {
    Open("btnjzw");
    StageOf(jzw).Raise(QStringLiteral("btnnext"));
    StageOf(jzw).Raise(QStringLiteral("btnnext"));
    StageOf(jzw).Raise(QStringLiteral("btnexit"));
    // Two btnnext from question 0 leave teasers at 2, which is saved under JZW on exit.
    EXPECT_EQ(Saved("JZW"), QStringLiteral("2"));

    OpenFromCamp("btncmy");
    EXPECT_EQ(jzw->windowTitle(), QStringLiteral("猜谜语"));
    EXPECT_EQ(Var("timutype"), QStringLiteral("猜谜语"));
    EXPECT_EQ(jzw->cmbnumber->count(), 100);
    // Riddles start at 0, untouched by the teaser position.
    EXPECT_EQ(jzw->Selected(), 0);
    StageOf(jzw).Raise(QStringLiteral("btnnext"));
    StageOf(jzw).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(Saved("CMY"), QStringLiteral("1"));
    EXPECT_EQ(Saved("JZW"), QStringLiteral("2"));

    OpenFromCamp("btnjzw");
    // Reopening teasers resumes at the saved index 2.
    EXPECT_EQ(jzw->Selected(), 2);
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题2 "));
}

TEST_F(TeaserTest, SteppingPastEitherEndSaysSoAndChangesNothing) {
    Open("btnjzw");
    StageOf(jzw).Raise(QStringLiteral("btnprio"));
    // btnprio at question 0 shows one message under the teaser caption and leaves question 0 on
    // screen.
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 急转弯 ] 说明！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].text, QStringLiteral("当前已经是第一题！"));
    EXPECT_EQ(jzw->Selected(), 0);
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题0 "));

    // The combo is set and ShowQuestion called to move to index 199, the last teaser.
    jzw->cmbnumber->setCurrentIndex(199);
    jzw->ShowQuestion();
    StageOf(jzw).Raise(QStringLiteral("btnnext"));
    ASSERT_EQ(fixture.dialogs.Messages().size(), 2);
    EXPECT_EQ(fixture.dialogs.Messages()[1].text, QStringLiteral("当前已经是最后一题！"));
    EXPECT_EQ(jzw->Selected(), 199);

    StageOf(jzw).Raise(QStringLiteral("btnprio"));
    // Stepping back from the end works and updates the answer too.
    EXPECT_EQ(jzw->Selected(), 198);
    EXPECT_EQ(Var("lblkey"), QStringLiteral("【 答案198 】"));
}

TEST_F(TeaserTest, ChoosingANumberShowsThatQuestion) {
    Open("btncmy");
    jzw->cmbnumber->setCurrentIndex(41);
    // The question follows the activated signal, as it does when a number is picked from the list.
    emit jzw->cmbnumber->activated(41);
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题41 "));
    EXPECT_EQ(Var("lblkey"), QStringLiteral("【 答案41 】"));
}

TEST_F(TeaserTest, MissingOrShortTablesShowBlanksAndTheWindowGoesOn) {
    // A cut-off teaser table and a riddle table of only three rows.
    fixture.Write(QStringLiteral("Data/XML/jzw.xml"), QByteArrayLiteral("<root><list Que"));
    WriteQuestions(QStringLiteral("cmy"), 3);
    Open("btnjzw");
    // The list still offers 200 teasers although none could be read; the fields are blank and
    // btnspeek plays nothing.
    EXPECT_EQ(jzw->cmbnumber->count(), 200);
    EXPECT_EQ(Var("txttopic"), QStringLiteral("  "));
    EXPECT_EQ(Var("lblkey"), QStringLiteral("【  】"));
    StageOf(jzw).Raise(QStringLiteral("btnspeek"));
    EXPECT_EQ(program->sounds().EffectStream, 0u);
    StageOf(jzw).Raise(QStringLiteral("btnexit"));

    OpenFromCamp("btncmy");
    jzw->cmbnumber->setCurrentIndex(2);
    jzw->ShowQuestion();
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 问题2 "));
    StageOf(jzw).Raise(QStringLiteral("btnnext"));
    // Index 3 is inside the 100-item list but past the three rows, so the question is blank and no
    // end-of-list message appears.
    EXPECT_EQ(Var("txttopic"), QStringLiteral("  "));
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(TeaserTest, TheQuestionIsReadAloudFromItsOwnRecording) {
    // The recording for index 3 is 4.mp3, so file numbers count from 1.
    fixture.WriteSound(QStringLiteral("Data/Sound/cmy/4.mp3"), 1.5);
    Open("btncmy");
    jzw->cmbnumber->setCurrentIndex(3);
    jzw->ShowQuestion();
    StageOf(jzw).Raise(QStringLiteral("btnspeek"));
    const HSTREAM reading = program->sounds().EffectStream;
    ASSERT_NE(reading, 0u);
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(reading));
    // Closing cuts the reading off.
    StageOf(jzw).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(fixture.audio->ChannelIsPlaying(reading));
}

TEST_F(TeaserTest, ARiddleKeepsItsLineBreaks) {
    fixture.Write(
        QStringLiteral("Data/XML/cmy.xml"),
        QStringLiteral("<root><list Id=\"1\" Question=\"耳朵长，&#13;&#10;尾巴短。&#13;(打一动物)\""
                       " Answer=\"兔子\"/></root>")
            .toUtf8());
    Open("btncmy");
    EXPECT_EQ(Var("txttopic"), QStringLiteral(" 耳朵长，\n尾巴短。\n(打一动物) "));
    EXPECT_EQ(Var("lblkey"), QStringLiteral("【 兔子 】"));
}

} // namespace
} // namespace ludora::testing
