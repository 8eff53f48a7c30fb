// The main menu window through its stage: settings in, variables, frames,
// windows, sounds and boxes out.
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "shell/UMain.h"
#include "shell/USet.h"
#include "shell/USound.h"

#include "activities/pictures/UKTRW.h"

#include <QCloseEvent>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class MainWindowTest : public ::testing::Test {
protected:
    TfrmMain& MakeMain() {
        Program& program = fixture.MakeProgram();
        program.frmMain = CreateForm<TfrmMain>(program);
        program.frmMain->Show();
        return *program.frmMain;
    }
    FakeStage& Stage() { return *fixture.StageOf(fixture.program->frmMain); }
    void WriteSettings(const QString& text) {
        fixture.Write(QStringLiteral("Data/self/Set.ini"), ToCodePage936(text));
    }

    ProgramFixture fixture;
};

// Settings are read while the main window is built and shown. The stage then gets the profile as
// variables, in the order checked below, and ends on frame 1 of _root.
TEST_F(MainWindowTest, ReadsTheProfileFromAGbkSettingsFile) {
    WriteSettings(QStringLiteral("[UserSet]\r\nUser_Name=小明\r\nUser_Age=5岁\r\n"
                                 "User_Love=画画\r\nUser_Picture=C:\\Pics\\me.png\r\n"
                                 "bFullScreen=0\r\nbNormal=1\r\n"));
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    EXPECT_EQ(p.UserName, QStringLiteral("小明"));
    // The stored path C:\Pics\me.png comes back as C|/Pics/me.png. The colon becomes a bar and
    // each backslash a slash, and str_selfimg receives that same converted form.
    EXPECT_EQ(p.UserPicture, QStringLiteral("C|/Pics/me.png"));
    // bFullScreen=0 gives both FullScreenOn false and kNotFullScreen, and the window gets a
    // border.
    EXPECT_FALSE(p.mode.FullScreenOn);
    EXPECT_EQ(p.mode.ScreenMode, kNotFullScreen);
    // bNormal=1 is what turns FlickerFree on here. The test with no settings file shows it off.
    EXPECT_TRUE(p.FlickerFree);
    EXPECT_TRUE(main.Geometry().bordered);
    // Variables in their order, then frame 1 of the root.
    EXPECT_THAT(Stage().History(),
                ElementsAre(Pair(QStringLiteral("str_selfimg"), QStringLiteral("C|/Pics/me.png")),
                            Pair(QStringLiteral("bFullScreen"), QStringLiteral("false")),
                            Pair(QStringLiteral("str_name"), QStringLiteral("小明")),
                            Pair(QStringLiteral("str_age"), QStringLiteral("5岁")),
                            Pair(QStringLiteral("str_love"), QStringLiteral("画画")),
                            Pair(QStringLiteral("strbq"), TfrmMain::kNoticeLine)));
    EXPECT_THAT(Stage().Frames(), ElementsAre(Pair(QStringLiteral("_root"), 1)));
    // The stage is pointed at a movie whose path ends in Data/DLL/DFS.dll under the program
    // folder.
    EXPECT_TRUE(Stage().Movie().endsWith(QStringLiteral("Data/DLL/DFS.dll")));
}

// With no settings file at all, the defaults apply: full screen, no flicker-free mode and an empty
// profile.
TEST_F(MainWindowTest, NewInstallationStartsFullScreenWithAnEmptyProfile) {
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    EXPECT_TRUE(p.mode.FullScreenOn);
    EXPECT_FALSE(p.FlickerFree);
    EXPECT_TRUE(p.UserName.isEmpty());
    // The full-screen window covers the fixture's whole 1920 by 1080 screen from its top-left
    // corner.
    EXPECT_EQ(QRect(main.Left(), main.Top(), main.Width(), main.Height()), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(p.mode.LayoutHeight, 1080);
    // Windowed size saved for later: 4/5 of the screen in 768:480.
    EXPECT_EQ(p.mode.SavedClientHeight, 864);
    // 1080 * 4 / 5 = 864, and 864 * 768 / 480 = 1382.4, which the integer sizes truncate to 1382.
    EXPECT_EQ(p.mode.SavedClientWidth, 1382);
    // The defaults are kept only in memory; starting up writes no settings file.
    EXPECT_FALSE(QFile::exists(fixture.folder + "Data/self/Set.ini"));
}

TEST_F(MainWindowTest, GarbageSettingsFileGivesDefaults) {
    static const char garbage[] = "\x00\xff\xfe[User\x01\x80=\r\n\xfe";
    // The array is sized with sizeof garbage - 1, which drops only the terminator. The bytes after
    // the leading zero byte then still reach the file, where QByteArray(garbage) would stop at
    // that first byte.
    fixture.Write(QStringLiteral("Data/self/Set.ini"), QByteArray(garbage, sizeof garbage - 1));
    MakeMain();
    EXPECT_TRUE(fixture.program->mode.FullScreenOn);
    EXPECT_TRUE(fixture.program->UserName.isEmpty());
}

TEST_F(MainWindowTest, OneTimeNoticeIsShownOnceAndTheFileRewritten) {
    fixture.Write(QStringLiteral("Data/systxt/news.txt"), "first\r\nmore\r\n");
    TfrmMain& main = MakeMain();
    ASSERT_TRUE(main.Timer1.isActive());
    // Calling Timer1Timer directly stands for the timer firing. It stops the timer, shows one
    // message box and rewrites the notice file.
    main.Timer1Timer();
    EXPECT_FALSE(main.Timer1.isActive());
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 乐享学习，友情提示 ] "));
    // The file is decoded from code page 936 so the check compares text. The first line is
    // replaced by 已经有了 and the following lines are kept.
    EXPECT_EQ(FromCodePage936(fixture.Read(QStringLiteral("Data/systxt/news.txt"))),
              QStringLiteral("已经有了\r\nmore\r\n"));

    // The next start shows nothing.
    TfrmMain* again = CreateForm<TfrmMain>(*fixture.program);
    // A second main window, built over the rewritten file, does not start Timer1, so no notice is
    // due.
    EXPECT_FALSE(again->Timer1.isActive());
    delete again;
}

TEST_F(MainWindowTest, NoNoticeForEmptyOrMissingFile) {
    // An empty notice file starts no timer, just as a file without content to show would.
    fixture.Write(QStringLiteral("Data/systxt/news.txt"), "");
    EXPECT_FALSE(MakeMain().Timer1.isActive());
}

TEST_F(MainWindowTest, WindowedThenFullScreenCoversTheScreenAndLaysOutTheNextWindow) {
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    // Raise stands for a command sent by the movie on the stage. btnNotFull switches to a bordered
    // window four fifths of the screen high.
    Stage().Raise(QStringLiteral("btnNotFull"));
    EXPECT_EQ(p.mode.ScreenMode, kNotFullScreen);
    EXPECT_TRUE(main.Geometry().bordered);
    EXPECT_EQ(main.Height(), 1080 * 4 / 5);
    // In windowed mode the layout height follows the client height, not the outer height that
    // includes the frame.
    EXPECT_EQ(p.mode.LayoutHeight, main.ClientHeight());

    Stage().Raise(QStringLiteral("btnFull"));
    EXPECT_EQ(p.mode.ScreenMode, kFullScreen);
    EXPECT_FALSE(main.Geometry().bordered);
    EXPECT_EQ(QRect(main.Left(), main.Top(), main.Width(), main.Height()), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(p.mode.SavedClientHeight, 864);
    // Going back to full screen keeps the saved windowed size: 864 high and 864 * 768 / 480 = 1382
    // wide.
    EXPECT_EQ(p.mode.SavedClientWidth, 864 * 768 / 480);

    // The activity window must exist before btnKTRW is raised, because the command shows
    // program.frmKtrw.
    p.frmKtrw = CreateForm<TfrmKtrw>(p);
    // In full-screen mode the activity window opened from the menu also covers the whole 1920 by
    // 1080 screen.
    Stage().Raise(QStringLiteral("btnKTRW"));
    EXPECT_EQ(QRect(p.frmKtrw->Left(), p.frmKtrw->Top(), p.frmKtrw->Width(), p.frmKtrw->Height()),
              QRect(0, 0, 1920, 1080));
    // Neither switch writes the settings file.
    EXPECT_FALSE(QFile::exists(fixture.folder + "Data/self/Set.ini"));
}

TEST_F(MainWindowTest, MusicStopsAndResumesWhereItWas) {
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
    MakeMain();
    AudioLibrary& audio = *fixture.audio;
    // A handle of 0 means no stream, as the missing-music test shows, so a nonzero handle proves
    // bg.mp3 was loaded at start.
    const HSTREAM music = fixture.program->sounds().BackgroundMusic;
    ASSERT_NE(music, 0u);
    // Advance moves the fixture clock 2000 ms, so playback has moved past position 0 before the
    // music is stopped.
    fixture.Advance(2000);
    Stage().Raise(QStringLiteral("btnCloseMusic"));
    EXPECT_FALSE(fixture.program->MusicOn);
    const qint64 stoppedAt = audio.ChannelGetPosition(music, kPosByte);
    EXPECT_GT(stoppedAt, 0);
    fixture.Advance(5000);
    // While the music is off, 5000 ms pass without the byte position moving: the music is paused,
    // not played on.
    EXPECT_EQ(audio.ChannelGetPosition(music, kPosByte), stoppedAt);
    Stage().Raise(QStringLiteral("btnOpenMusic"));
    EXPECT_TRUE(fixture.program->MusicOn);
    // Turning the music on again does not rewind. It carries on from stoppedAt and moves on once
    // time passes.
    EXPECT_EQ(audio.ChannelGetPosition(music, kPosByte), stoppedAt);
    fixture.Advance(1000);
    EXPECT_GT(audio.ChannelGetPosition(music, kPosByte), stoppedAt);
}

TEST_F(MainWindowTest, MissingMusicIsSilentAndQuiet) {
    MakeMain();
    // Without a music file the handle stays 0, and no message box is shown about it.
    EXPECT_EQ(fixture.program->sounds().BackgroundMusic, 0u);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(MainWindowTest, OpeningAnAreaLeavesTheScreenTwentyMsLaterAndComesBack) {
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    p.frmKtrw = CreateForm<TfrmKtrw>(p);
    main.SetPosition(37, 12); // dragged by the user
    Stage().Raise(QStringLiteral("btnKTRW"));
    EXPECT_TRUE(p.frmKtrw->Visible());
    // Opening an area does not move the menu at once. A 20 ms timer is started, and the menu
    // leaves the screen when it fires.
    EXPECT_TRUE(main.tim_form.isActive());
    EXPECT_EQ(main.tim_form.interval(), 20);
    // WaitFor polls until tim_form is no longer active, which is after the menu has moved off
    // screen.
    ASSERT_TRUE(WaitFor([&] { return !main.tim_form.isActive(); }));
    EXPECT_TRUE(main.Geometry().IsOffScreen(fixture.screen));
    EXPECT_FALSE(main.isVisible()); // hidden on the platform while off screen

    // Leaving the area through its own btnExit brings the menu back to 37, 12, the place it had
    // before it left, rather than to 0, 0.
    fixture.StageOf(p.frmKtrw)->Raise(QStringLiteral("btnExit"));
    EXPECT_EQ(main.Left(), 37);
    EXPECT_EQ(main.Top(), 12);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(p.frmKtrw->Visible());
}

// Here the area is closed before the 20 ms timer fires. The timer still stops, but the menu must
// stay at 0 and on screen, so its move is skipped once the area has closed.
TEST_F(MainWindowTest, ClosingTheAreaBeforeTheTimerStillLeavesTheMenuOnScreen) {
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    p.frmKtrw = CreateForm<TfrmKtrw>(p);
    Stage().Raise(QStringLiteral("btnKTRW"));
    fixture.StageOf(p.frmKtrw)->Raise(QStringLiteral("btnExit"));
    ASSERT_TRUE(WaitFor([&] { return !main.tim_form.isActive(); }));
    EXPECT_EQ(main.Left(), 0);
    EXPECT_FALSE(main.Geometry().IsOffScreen(fixture.screen));
}

TEST_F(MainWindowTest, CommandsAreExactAndUnknownOnesDoNothing) {
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    p.frmKtrw = CreateForm<TfrmKtrw>(p);
    // Commands match exactly and by case: btnktrw and BTNKTRW differ from btnKTRW only in case.
    // Unknown, empty and one-letter words start nothing and quit nothing.
    for (const char* word : {"btnktrw", "BTNKTRW", "btnYWTD", "btnmusic", "btnnormal", "", "x"})
        Stage().Raise(QLatin1String(word));
    EXPECT_FALSE(p.frmKtrw->Visible());
    EXPECT_FALSE(main.tim_form.isActive());
    // fixture.quits counts program exits. It stays 0 across all seven commands.
    EXPECT_EQ(fixture.quits, 0);
}

// btnset shows the settings dialog straight away. It starts no tim_form timer, so the menu is not
// moved off screen.
TEST_F(MainWindowTest, SettingsLeaveTheMenuOnScreen) {
    TfrmMain& main = MakeMain();
    fixture.program->frmset = new Tfrmset(*fixture.program);
    Stage().Raise(QStringLiteral("btnset"));
    EXPECT_TRUE(fixture.program->frmset->isVisible());
    EXPECT_FALSE(main.tim_form.isActive());
    EXPECT_FALSE(main.Geometry().IsOffScreen(fixture.screen));
}

TEST_F(MainWindowTest, WebPageAndExit) {
    MakeMain();
    Stage().Raise(QStringLiteral("btnWeb"));
    // btnWeb hands one URL to the dialogs fake: a local file whose path ends in index.html.
    ASSERT_EQ(fixture.dialogs.WebPages().size(), 1);
    EXPECT_TRUE(fixture.dialogs.WebPages()[0].isLocalFile());
    EXPECT_TRUE(fixture.dialogs.WebPages()[0].path().endsWith(QStringLiteral("index.html")));

    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 10.0);
    Stage().Raise(QStringLiteral("btnExit"));
    // btnExit from the menu's stage quits once and hides the main window.
    EXPECT_EQ(fixture.quits, 1);
    EXPECT_FALSE(fixture.program->frmMain->Visible());
}

} // namespace
} // namespace ludora::testing

namespace ludora::testing {
namespace {

// A child leaves 看图认物 with its 返回 or its close box and presses again at
// once: the menu that comes back does not take that press, however often it
// comes, until the child has held still for the guard time.
TEST_F(MainWindowTest, PressesRightAfterComingBackNeverEndTheProgram) {
    struct Case {
        const char* what;
        bool byCloseBox;          // else by the movie's 返回
        QList<int> closesAfterMs; // presses of the menu's close box, each after a pause
        // The exits expected in this case. The cases put the guard edge between 599 ms (guarded)
        // and 600 ms (not guarded).
        int quits;
    };
    const Case cases[] = {
        {"返回, then the close box 150 ms later", false, {150}, 0},
        {"the close box twice, 150 ms apart", true, {150}, 0},
        {"返回, then the close box just inside the guard", false, {599}, 0},
        {"the close box mashed every 400 ms", true, {400, 400, 400, 400}, 0},
        {"back, then held still: a grown-up closes on purpose", false, {600}, 1},
        {"mashing, then held still", true, {300, 600}, 1},
    };
    TfrmMain& main = MakeMain();
    Program& p = *fixture.program;
    p.frmKtrw = CreateForm<TfrmKtrw>(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that quit leaves the main window hidden, as WebPageAndExit shows, so it is shown
        // again for the next case.
        if (!main.Visible())
            main.Show();
        // Exits are counted per case, as the difference from the count before it.
        const int quitsBefore = fixture.quits;
        Stage().Raise(QStringLiteral("btnKTRW"));
        ASSERT_TRUE(WaitFor([&] { return !main.tim_form.isActive(); }));
        // 5000 ms in the area is longer than the guard, so the guard from the menu's first showing
        // has run out.
        fixture.Advance(5000); // a while in 看图认物
        if (c.byCloseBox) {
            QCloseEvent close;
            // The close event is sent straight to the activity window, the same path its close box
            // takes.
            QCoreApplication::sendEvent(p.frmKtrw, &close);
        } else {
            fixture.StageOf(p.frmKtrw)->Raise(QStringLiteral("btnExit"));
        }
        ASSERT_FALSE(p.frmKtrw->Visible());
        ASSERT_TRUE(main.isVisible());
        // The menu that comes back is guarded again, whichever way the area was left.
        EXPECT_TRUE(main.InputGuarded());
        for (int pause : c.closesAfterMs) {
            fixture.Advance(pause);
            QCloseEvent close;
            QCoreApplication::sendEvent(&main, &close);
        }
        EXPECT_EQ(fixture.quits - quitsBefore, c.quits);
        // Another 5000 ms lets this case's guard run out before the next case starts.
        fixture.Advance(5000);
    }
}

TEST_F(MainWindowTest, AWindowThatAppearsIsGuardedForTheGuardTimeOnly) {
    TfrmMain& main = MakeMain();
    EXPECT_TRUE(main.InputGuarded());
    // The guard runs from the window's first showing. It still holds at kInputGuardMs - 1 and ends
    // at exactly kInputGuardMs.
    fixture.Advance(StageForm::kInputGuardMs - 1);
    EXPECT_TRUE(main.InputGuarded());
    fixture.Advance(1);
    EXPECT_FALSE(main.InputGuarded());
}

// What the movie raises has passed its own checks (the question before leaving).
TEST_F(MainWindowTest, CommandsOfTheMovieAreNotHeldBackByTheGuard) {
    TfrmMain& main = MakeMain();
    ASSERT_TRUE(main.InputGuarded());
    // A command raised by the movie quits even while the guard holds. Only close events on the
    // window itself are held back.
    Stage().Raise(QStringLiteral("btnExit"));
    EXPECT_EQ(fixture.quits, 1);
}

} // namespace
} // namespace ludora::testing
