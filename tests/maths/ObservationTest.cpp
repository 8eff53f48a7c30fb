// Observation and imagination on a program of doubles: each puzzle reaches
// the stage with its key and picture, the pacing and the box after a wrong
// answer, reading aloud, and verdicts that arrive twice.
#include "PictureQuizFixture.h"

#include "activities/maths/UGuanCha.h"
#include "activities/maths/U_Pub_ZhaoGuiLu.h"

#include <QLabel>

namespace ludora::testing {
namespace {

class ObservationTest : public PictureQuizTest {
protected:
    // The reading length differs from the praise and consolation lengths the checks compare
    // against, so the effect stream's duration tells which sound played last.
    static constexpr double kReading = 1.5;

    void SetUp() override {
        PictureQuizTest::SetUp();
        // Each table sentence gets a recording named after the sentence, so whichever puzzle is
        // drawn has something to read.
        for (const ObservationEntry& e : ObservationQuestions())
            fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/") + e.question + ".mp3",
                               kReading);
        // The program is made only after every recording is written.
        MakeProgram();
    }
    // Reaches the puzzle window through the park's button. EXPECT is used rather than ASSERT
    // because gtest's ASSERT macros only work in functions returning void.
    TfrmGuanCha& Open() {
        Stage(park).Raise(QStringLiteral("btngcyxx"));
        TfrmGuanCha* w = Opened<TfrmGuanCha>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The table entry the stage shows now, found by its sentence, key and picture.
    const ObservationEntry* Shown(const TfrmGuanCha& w) const {
        // For example, an entry with picture 15 must show prefix + "15.png".
        const QString prefix = program->ProgramFolderURL + QStringLiteral("DATA/picture/GuanCha/");
        // Sentence, key and picture must all belong to the same entry. A sentence paired with
        // another entry's picture matches nothing and returns nullptr.
        for (const ObservationEntry& e : ObservationQuestions())
            if (Var(&w, "str_timu") == e.question &&
                Var(&w, "strkey") == QString(QChar::fromLatin1(e.key)) &&
                Var(&w, "str_pic_guancha") == prefix + QString::number(e.picture) + ".png")
                return &e;
        return nullptr;
    }
};

TEST_F(ObservationTest, ShowPutsAPuzzleWithItsKeyAndPictureAndReadsIt) {
    TfrmGuanCha& w = Open();
    EXPECT_TRUE(Stage(&w).Movie().endsWith(QStringLiteral("Data/DLL/GuanCha.dll")));
    EXPECT_NE(Shown(w), nullptr);
    // Each choice label shows its own letter in upper case, for example txta holds "A".
    for (const char* letter : {"a", "b", "c", "d"})
        EXPECT_EQ(Var(&w, (std::string("txt") + letter).c_str()), QString(letter).toUpper());
    for (const char* counter : {"txt_total", "txt_right", "txt_wrong"})
        EXPECT_EQ(Var(&w, counter), QStringLiteral("0")) << counter;
    EXPECT_EQ(Var(&w, "bautoread"), QStringLiteral("1"));
    // Opening moves both the _root and the goto targets to frame 1.
    EXPECT_TRUE(Stage(&w).Frames().contains(qMakePair(QStringLiteral("_root"), 1)));
    EXPECT_TRUE(Stage(&w).Frames().contains(qMakePair(QStringLiteral("goto"), 1)));
    // Opening reads the first puzzle aloud, because automatic reading starts on.
    EXPECT_DOUBLE_EQ(EffectSeconds(), kReading);

    // Takes the park's position before its timer runs, then checks that closing the puzzle window
    // puts the park back there.
    const int parkLeft = park->Left();
    park->tim_formTimer();
    Stage(&w).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(park->Left(), parkLeft);
    // Only after the closed window is freed does Opened stop finding it.
    FreeClosed();
    EXPECT_EQ(Opened<TfrmGuanCha>(), nullptr);
}

TEST_F(ObservationTest, RightAnswerBringsANewPuzzleTwoSecondsLaterWithTheCounters) {
    TfrmGuanCha& w = Open();
    const int callsBefore = static_cast<int>(Stage(&w).Frames().size());
    Stage(&w).Raise(QStringLiteral("btnright"));
    // The right answer plays praise at once. The next puzzle waits for the 2000 ms pacing timer,
    // whose slot is called directly here.
    EXPECT_DOUBLE_EQ(EffectSeconds(), kPraise);
    EXPECT_TRUE(w.Pacing.tim_chuti.isActive());
    EXPECT_EQ(w.Pacing.tim_chuti.interval(), 2000);
    w.Pacing.tim_chutiTimer();
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
    EXPECT_EQ(Var(&w, "txt_total"), QStringLiteral("1"));
    EXPECT_EQ(Var(&w, "txt_right"), QStringLiteral("1"));
    EXPECT_NE(Shown(w), nullptr);
    // Asking the next puzzle adds exactly two frame calls to the history.
    EXPECT_EQ(Stage(&w).Frames().size(), callsBefore + 2);
    EXPECT_DOUBLE_EQ(EffectSeconds(), kReading);
}

TEST_F(ObservationTest, WrongAnswerBoxShowsTheKeyOfThatPuzzleInUpperCase) {
    TfrmGuanCha& w = Open();
    // Five rounds, each checking that the box names the key of the puzzle just answered and not
    // the next one.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Clears the dialog records so ModalCalls counts only this round's box.
        fixture.dialogs.ClearRecords();
        // The key is taken before the verdict, because the timer tick replaces strkey with the
        // next puzzle's key.
        const QString key = Var(&w, "strkey");
        Stage(&w).Raise(QStringLiteral("btn_wrong"));
        EXPECT_DOUBLE_EQ(EffectSeconds(), kConsolation);
        EXPECT_EQ(w.Pacing.tim_chuti.interval(), 2000);
        w.Pacing.tim_chutiTimer();
        // The box appears on the timer tick, not at the verdict. ASSERT stops the round if no box
        // was shown, since reading lblkey would then mean nothing.
        ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
        EXPECT_EQ(program->frminfo->lblkey->text(), key.toUpper());
        // The wrong counter grows by one each round, so the third round (round 2) expects "3".
        EXPECT_EQ(Var(&w, "txt_wrong"), QString::number(round + 1));
    }
}

// Only the first verdict on a puzzle counts. The later right and wrong answers leave Total 1,
// Wrong 1, Right 0, and only one box follows. Once the timer brings a new puzzle, a right answer
// counts again.
TEST_F(ObservationTest, ASecondVerdictForTheSamePuzzleCountsNothing) {
    TfrmGuanCha& w = Open();
    Stage(&w).Raise(QStringLiteral("btn_wrong"));
    Stage(&w).Raise(QStringLiteral("btnright"));
    Stage(&w).Raise(QStringLiteral("btn_wrong"));
    EXPECT_EQ(w.Pacing.Total, 1);
    EXPECT_EQ(w.Pacing.Wrong, 1);
    EXPECT_EQ(w.Pacing.Right, 0);
    w.Pacing.tim_chutiTimer();
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    Stage(&w).Raise(QStringLiteral("btnright"));
    EXPECT_EQ(w.Pacing.Right, 1);
}

TEST_F(ObservationTest, SilentWhenReadingIsOffButTheTopicButtonStillReads) {
    TfrmGuanCha& w = Open();
    // The second argument "0" switches automatic reading off.
    Stage(&w).Raise(QStringLiteral("btnautoread"), QStringLiteral("0"));
    Stage(&w).Raise(QStringLiteral("btnright"));
    w.Pacing.tim_chutiTimer();
    // The praise is still the last effect, because the new puzzle was not read aloud.
    EXPECT_DOUBLE_EQ(EffectSeconds(), kPraise);
    // The topic button reads the sentence even while automatic reading is off.
    Stage(&w).Raise(QStringLiteral("btntopic"));
    EXPECT_DOUBLE_EQ(EffectSeconds(), kReading);
    // Switching back to "1" brings reading back with the next puzzle.
    Stage(&w).Raise(QStringLiteral("btnautoread"), QStringLiteral("1"));
    Stage(&w).Raise(QStringLiteral("btnright"));
    w.Pacing.tim_chutiTimer();
    EXPECT_DOUBLE_EQ(EffectSeconds(), kReading);
}

} // namespace
} // namespace ludora::testing
