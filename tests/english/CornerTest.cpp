// The English corner and happy letters on a program of doubles: the way in
// and out, the doors, the exercise chooser and what each window brings back.
#include "EnglishFixture.h"

#include "activities/chinese/Udzg.h"
#include "activities/english/UABCChoise.h"
#include "activities/english/UABCGame.h"
#include "activities/english/UABCKeyboard.h"
#include "activities/english/UBqdc.h"
#include "activities/english/UKljdc.h"
#include "activities/english/UKxxzm.h"
#include "activities/english/UXyb.h"
#include "activities/english/UYygj.h"
#include "activities/english/UZHLX.h"
#include "activities/music/UYYZZL.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

namespace ludora::testing {
namespace {

class CornerTest : public EnglishTest {
protected:
    // Asks the audio library whether the channel held as the background music is sounding right
    // now.
    bool MusicPlaying() const {
        return program->audio().ChannelIsPlaying(program->sounds().BackgroundMusic);
    }
    // Scans the frames recorded on the fake stage and keeps the one sent with the "goto" target,
    // so the latest wins. For "goto" 0 then "goto" 30 it gives 30, and -1 if the movie never got a
    // "goto".
    static int LastGoto(const FakeStage& stage) {
        int frame = -1;
        for (const auto& [target, f] : stage.Frames()) {
            if (target == QLatin1String("goto"))
                frame = f;
        }
        return frame;
    }
};

TEST_F(CornerTest, TheMenuOpensTheCornerAndOnlyItsExitClosesIt) {
    Start();
    ASSERT_NE(corner, nullptr);
    const QPoint home(program->frmMain->Left(), program->frmMain->Top());
    OpenCorner();
    EXPECT_TRUE(OnScreen(corner));
    EXPECT_FALSE(OnScreen(program->frmMain));
    EXPECT_TRUE(StageOf(corner).Movie().endsWith(QStringLiteral("Data/DLL/GJENG.dll")));
    EXPECT_EQ(corner->windowTitle(), QStringLiteral("英语广角"));
    // Words differing from "btnExit" only in case, a door word in the wrong case ("btnDDP" against
    // "btnddp") and the empty word must neither close the corner nor start its "tim_form".
    // Commands are matched exactly.
    for (const char* word : {"btnexit", "BTNEXIT", "btnDDP", ""}) {
        StageOf(corner).Raise(QLatin1String(word));
        EXPECT_TRUE(OnScreen(corner)) << word;
        EXPECT_FALSE(corner->tim_form.isActive()) << word;
    }
    StageOf(corner).Raise(QStringLiteral("btnExit"));
    EXPECT_FALSE(corner->Visible());
    EXPECT_TRUE(OnScreen(program->frmMain));
    EXPECT_EQ(QPoint(program->frmMain->Left(), program->frmMain->Top()), home);
    Settle();
    // The corner is hidden on leaving, not deleted, so exactly one instance remains after deferred
    // deletions run.
    EXPECT_EQ(Alive<Tfrmyygj>(), 1); // kept for the run, only hidden
}

TEST_F(CornerTest, EveryDoorLeavesTheCornerOffScreenUntilItsWindowCloses) {
    Start();
    OpenCorner();
    const QPoint place(corner->Left(), corner->Top());
    // Each door gives the command raised on the corner, the caption its window must show, and the
    // word that window's own stage closes it with. The "对号入座" window alone closes with "btnExit".
    const struct {
        const char* command;
        const char* caption;
        const char* closeWord;
    } doors[] = {
        {"btnkxxzm", "开心学字母", "btnexit"}, {"btngwdyb", "跟我读音标", "btnexit"},
        {"btnyweg", "音乐转转乐", "btnexit"},  {"btngsxs", "英语故事", "btnexit"},
        {"btnqssky", "轻松说口语", "btnexit"}, {"btnqwyx", "趣味游戏", "btnexit"},
        {"btnzhlx", "综合练习", "btnexit"},    {"btnkljdc", "快乐记单词", "btnexit"},
        {"btnbqdc", "补全单词", "btnexit"},    {"btndhrz", "对号入座", "btnExit"},
        {"btnddp", "对对碰", "btnexit"},
    };
    for (const auto& door : doors) {
        SCOPED_TRACE(door.command);
        StageOf(corner).Raise(QLatin1String(door.command));
        // A door first starts the corner's "tim_form"; the corner must be off screen before the
        // new window is searched for.
        ASSERT_TRUE(corner->tim_form.isActive());
        LeaveScreen(corner);
        EXPECT_FALSE(OnScreen(corner));
        StageForm* window = nullptr;
        // Keeps the last visible, not closing stage window that is neither the corner nor the main
        // window, which is the one the door opened.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<StageForm*>(widget);
            if (form && form != corner && form->Visible() && !form->Closing() &&
                form != program->frmMain.data())
                window = form;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(door.caption));
        // The window's own stage: some make smaller ones of their own.
        static_cast<FakeStage*>(window->Flashbg)->Raise(QLatin1String(door.closeWord));
        // Closing the opened window brings the corner back to the position recorded before the
        // first door.
        EXPECT_TRUE(OnScreen(corner));
        EXPECT_EQ(QPoint(corner->Left(), corner->Top()), place);
        Settle();
    }
    // After every door has been used and closed, none of these window kinds is left alive.
    EXPECT_EQ(Alive<Tfrmkxxzm>(), 0);
    EXPECT_EQ(Alive<Tfrmyyzzl>(), 0);
    EXPECT_EQ(Alive<Tfrmxyb>(), 0);
    EXPECT_EQ(Alive<Tfrmzhlx>(), 0);
    EXPECT_EQ(Alive<Tfrmkljdc>(), 0);
    EXPECT_EQ(Alive<Tfrmbqdc>(), 0);
}

TEST_F(CornerTest, HappyLettersPausesTheMusicAndSilencesItsLessonForTheExercises) {
    Start();
    // Music is started first so the test can see the letters window pause it and the corner bring
    // it back.
    program->sounds().StartBackgroundMusic(QStringLiteral("Data/Sound/bguse/bg.mp3"));
    ASSERT_TRUE(MusicPlaying());
    Tfrmkxxzm* letters = OpenLetters();
    ASSERT_NE(letters, nullptr);
    EXPECT_TRUE(StageOf(letters).Movie().endsWith(QStringLiteral("Data/systxt/XZM.txt")));
    // Happy letters opens at frame 0 and stopped, with the background music paused.
    EXPECT_EQ(LastGoto(StageOf(letters)), 0);
    EXPECT_FALSE(StageOf(letters).IsPlaying());
    EXPECT_FALSE(MusicPlaying());
    const QPoint place(letters->Left(), letters->Top());

    StageOf(letters).Raise(QStringLiteral("btnexcise"));
    // Frame 30 is where the movie stops its lesson's voice.
    EXPECT_EQ(LastGoto(StageOf(letters)), 30);
    LeaveScreen(letters);
    EXPECT_FALSE(OnScreen(letters));
    TfrmABCChoise* chooser = Showing<TfrmABCChoise>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(StageOf(chooser).Movie().endsWith(QStringLiteral("Data/systxt/ABCChoise.txt")));

    // Closing the chooser returns letters to its place and to frame 0, but the music stays off
    // while letters is shown.
    StageOf(chooser).Raise(QStringLiteral("btn_close"));
    EXPECT_TRUE(OnScreen(letters));
    EXPECT_EQ(QPoint(letters->Left(), letters->Top()), place);
    EXPECT_EQ(LastGoto(StageOf(letters)), 0);
    EXPECT_FALSE(MusicPlaying());
    Settle();
    EXPECT_EQ(Alive<TfrmABCChoise>(), 0);

    StageOf(letters).Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(corner));
    // The music resumes only once letters itself is left for the corner.
    EXPECT_TRUE(MusicPlaying());
    Settle();
    EXPECT_EQ(Alive<Tfrmkxxzm>(), 0);
}

TEST_F(CornerTest, EachExerciseBringsHappyLettersBackAndNoChooserIsLeftBehind) {
    Start();
    Tfrmkxxzm* letters = OpenLetters();
    ASSERT_NE(letters, nullptr);
    const QPoint place(letters->Left(), letters->Top());
    // Three visits to each exercise make a chooser or game that is not freed show up as a count
    // above zero.
    for (int visit = 0; visit < 3; ++visit) {
        for (const char* exercise : {"btn_keyboard", "btn_listen"}) {
            SCOPED_TRACE(exercise);
            StageOf(letters).Raise(QStringLiteral("btnexcise"));
            LeaveScreen(letters);
            TfrmABCChoise* chooser = Showing<TfrmABCChoise>();
            ASSERT_NE(chooser, nullptr);
            StageOf(chooser).Raise(QLatin1String(exercise));
            LeaveScreen(chooser);
            Settle();
            EXPECT_EQ(Alive<TfrmABCChoise>(), 0);
            EXPECT_FALSE(OnScreen(letters));
            StageForm* game = exercise == std::string("btn_keyboard")
                                  ? static_cast<StageForm*>(Showing<TfrmABCKeyboard>())
                                  : static_cast<StageForm*>(Showing<Tfrmabcgame>());
            ASSERT_NE(game, nullptr);
            // Closing the game directly, without its stage, must still bring letters back to the
            // same place.
            game->Close();
            Settle();
            EXPECT_TRUE(OnScreen(letters));
            EXPECT_EQ(QPoint(letters->Left(), letters->Top()), place);
            EXPECT_EQ(Alive<TfrmABCKeyboard>() + Alive<Tfrmabcgame>(), 0);
        }
    }
}

} // namespace
} // namespace ludora::testing
