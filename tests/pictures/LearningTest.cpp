// The hub and the learning window: categories, entries, readings, stepping,
// auto-browse and the way back.
#include "PicturesFixture.h"

#include "platform/stage/Stage.h"
#include "shell/USound.h"

#include <QCoreApplication>
#include <QTest>

#include <gmock/gmock.h>

namespace ludora::testing {
namespace {

using ::testing::Pair;

TEST_F(PicturesTest, EveryHubCategorySetsItsListAndHeading) {
    Start();
    // Each command is raised on the hub and then closed with btnexit before the next. Every
    // category must set its name and title, show the learning window, and start the hub's
    // tim_form.
    for (const TfrmKtrw::Category& c : TfrmKtrw::Categories()) {
        HubStage().Raise(QLatin1String(c.command));
        EXPECT_EQ(Learn().PictureCategory, c.name) << c.command;
        EXPECT_EQ(Learn().PictureCategoryTitle, c.title) << c.command;
        EXPECT_TRUE(Learn().Visible());
        EXPECT_TRUE(program->frmKtrw->tim_form.isActive());
        LearnStage().Raise(QStringLiteral("btnexit"));
    }
    // There are 13 categories, and index 10 is 认识动物 with the title 动物篇.
    EXPECT_EQ(TfrmKtrw::Categories().size(), 13);
    EXPECT_EQ(TfrmKtrw::Categories()[10].name, QStringLiteral("认识动物"));
    EXPECT_EQ(TfrmKtrw::Categories()[10].title, QStringLiteral("动物篇"));
}

TEST_F(PicturesTest, ShowingACategoryPresentsTheFirstEntry) {
    // The third argument names entries that have no .png. The path uses the upper-case DATA folder
    // and a .jpg for 大象.
    WriteCategory(QStringLiteral("认识动物"), Entries(3), {QStringLiteral("大象")});
    Start();
    OpenCategory();
    FakeStage& stage = LearnStage();
    EXPECT_TRUE(stage.Movie().endsWith(QStringLiteral("Data/DLL/SYS2.Dll")));
    const QString folder = program->ProgramFolderURL;
    // The .png is missing for this entry: the .jpg is used.
    EXPECT_EQ(stage.GetVariable("str"), folder + QStringLiteral("DATA/picture/ktrw/大象.jpg"));
    EXPECT_EQ(stage.GetVariable("txthanyu"), QStringLiteral("大象"));
    EXPECT_EQ(stage.GetVariable("txtpingyin"), QStringLiteral("dà xiàng"));
    EXPECT_EQ(stage.GetVariable("txtyingyu"), QStringLiteral("elephant"));
    EXPECT_EQ(stage.GetVariable("str_jianjie"), QStringLiteral("大象的鼻子长长的。"));
    EXPECT_EQ(stage.GetVariable("strbiaoti"), QStringLiteral("认识动物"));
    EXPECT_EQ(stage.GetVariable("strpath"), folder);
    // The first show calls only frame 0 of _root. btnnext then calls frame 1.
    EXPECT_THAT(stage.Frames(), ::testing::ElementsAre(Pair(QStringLiteral("_root"), 0)));
    EXPECT_TRUE(stage.IsPlaying());
    // The learning window has sound of its own: the menu music pauses.
    EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));

    stage.Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(stage.GetVariable("str"), folder + QStringLiteral("DATA/picture/ktrw/小猫.png"));
    EXPECT_EQ(stage.Frames().last(), qMakePair(QStringLiteral("_root"), 1));
}

// With two entries, btnPrior at 0 and the second btnnext at 1 each stay put and show a box. The
// box at the end is owned by frmktrwall.
TEST_F(PicturesTest, StepsStopAtBothEndsWithTheirBoxes) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    OpenCategory();
    LearnStage().Raise(QStringLiteral("btnPrior"));
    EXPECT_EQ(Learn().PictureIndex, 0);
    LearnStage().Raise(QStringLiteral("btnnext"));
    LearnStage().Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Learn().PictureIndex, 1);
    EXPECT_EQ(LearnStage().GetVariable("txthanyu"), QStringLiteral("小猫"));
    const auto& boxes = fixture.dialogs.Messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("[ 看图认物 ] 学习说明！"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("已经是本类第一项！"));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("已经是本类最后一项！")));
    EXPECT_TRUE(
        boxes[1].text.contains(QStringLiteral("也可以点击［练习］按钮进入有趣的练习模式！")));
    EXPECT_EQ(boxes[1].owner, program->frmktrwall.data());
}

TEST_F(PicturesTest, ChineseReadingThenEnglishOnTheAudioClock) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    OpenCategory();
    Sounds& sounds = program->sounds();
    // The Chinese reading lasts 1.0 s and timok starts. At 600 ms of fake audio time the Chinese
    // reading is still playing. At 1100 ms timok stops and the 0.5 s English reading plays.
    EXPECT_NEAR(Seconds(sounds.EffectStream), 1.0, 0.01);
    EXPECT_NEAR(Learn().ChineseSoundSeconds, 1.0, 0.01);
    ASSERT_TRUE(Learn().timok.isActive());
    fixture.Advance(600);
    Learn().timokTimer();
    EXPECT_NEAR(Seconds(sounds.EffectStream), 1.0, 0.01); // still the Chinese reading
    fixture.Advance(500);
    Learn().timokTimer();
    EXPECT_FALSE(Learn().timok.isActive());
    EXPECT_NEAR(Seconds(sounds.EffectStream), 0.5, 0.01); // now the English one
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(sounds.EffectStream));
}

TEST_F(PicturesTest, NextDuringTheChineseReadingStartsTheNewEntrysReadings) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    OpenCategory();
    // btnnext at 300 ms frees the first stream, whose length then reads -1. It starts the new
    // entry's reading at position 0 and restarts timok.
    const HSTREAM first = program->sounds().EffectStream;
    fixture.Advance(300);
    LearnStage().Raise(QStringLiteral("btnnext"));
    const HSTREAM second = program->sounds().EffectStream;
    EXPECT_NE(second, first);
    EXPECT_EQ(fixture.audio->ChannelGetLength(first, kPosByte), -1); // freed
    EXPECT_EQ(fixture.audio->ChannelGetPosition(second, kPosByte), 0);
    EXPECT_TRUE(Learn().timok.isActive());
}

TEST_F(PicturesTest, MissingChineseReadingStillLeadsToTheEnglishOne) {
    // The last argument writes no Chinese sound, and only the 0.5 s English file exists.
    // EffectStream is 0, and a single timok tick goes straight to the English reading.
    WriteCategory(QStringLiteral("认识动物"), Entries(1), {}, false);
    fixture.WriteSound(QStringLiteral("Data/Sound/word/elephant.mp3"), 0.5);
    Start();
    OpenCategory();
    EXPECT_EQ(program->sounds().EffectStream, 0u);
    Learn().timokTimer();
    EXPECT_FALSE(Learn().timok.isActive());
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01);
}

TEST_F(PicturesTest, ReadingTogglesAndReplays) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    OpenCategory();
    // str_read "0" skips the Chinese reading, so the next entry plays only English and timok does
    // not start. str_engread "0" also skips English, so btnPrior starts no stream. btnchinese and
    // btnenglish still replay their readings.
    LearnStage().Raise(QStringLiteral("str_read"), QStringLiteral("0"));
    LearnStage().Raise(QStringLiteral("btnnext"));
    EXPECT_FALSE(Learn().timok.isActive());
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01); // English only
    LearnStage().Raise(QStringLiteral("str_engread"), QStringLiteral("0"));
    const HSTREAM before = program->sounds().EffectStream;
    LearnStage().Raise(QStringLiteral("btnPrior"));
    EXPECT_EQ(program->sounds().EffectStream, before); // no new reading
    LearnStage().Raise(QStringLiteral("btnchinese"));
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 1.0, 0.01);
    LearnStage().Raise(QStringLiteral("btnenglish"));
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01);
    // Both flags are on again at the next show.
    LearnStage().Raise(QStringLiteral("btnexit"));
    // Raising btnDW on the hub shows the learning window again, with both reading flags set back
    // to "1".
    HubStage().Raise(QStringLiteral("btnDW"));
    EXPECT_EQ(Learn().ReadChinese, QStringLiteral("1"));
    EXPECT_EQ(Learn().ReadEnglish, QStringLiteral("1"));
}

TEST_F(PicturesTest, AutoBrowseStepsToTheEndThenStops) {
    WriteCategory(QStringLiteral("认识动物"), Entries(3));
    Start();
    OpenCategory();
    // True_autobrow starts Timer1 at 5000 ms, and each tick steps one entry. At the last of three
    // entries the tick stops the timer, shows the end box, clears AutoBrowse, and writes
    // str_autobrow "false".
    LearnStage().Raise(QStringLiteral("True_autobrow"));
    ASSERT_TRUE(Learn().Timer1.isActive());
    EXPECT_EQ(Learn().Timer1.interval(), 5000);
    Learn().Timer1Timer();
    EXPECT_EQ(Learn().PictureIndex, 1);
    Learn().Timer1Timer();
    EXPECT_EQ(Learn().PictureIndex, 2);
    EXPECT_TRUE(Learn().Timer1.isActive());
    Learn().Timer1Timer();
    EXPECT_EQ(Learn().PictureIndex, 2);
    EXPECT_FALSE(Learn().Timer1.isActive());
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_TRUE(
        fixture.dialogs.Messages()[0].text.startsWith(QStringLiteral("已经是本类最后一项！")));
    // Stopped for good, and the switch is told: no later command restarts it.
    EXPECT_FALSE(Learn().AutoBrowse);
    EXPECT_EQ(LearnStage().GetVariable(QStringLiteral("str_autobrow")), QStringLiteral("false"));
    // Commands that would otherwise restart the countdown leave a stopped auto-browse stopped.
    for (const char* word : {"btnchinese", "btnPrior", "str_read"}) {
        LearnStage().Raise(QLatin1String(word), QStringLiteral("1"));
        EXPECT_FALSE(Learn().Timer1.isActive()) << word;
    }
}

TEST_F(PicturesTest, AnyCommandPostponesTheNextAutomaticStep) {
    WriteCategory(QStringLiteral("认识动物"), Entries(3));
    Start();
    OpenCategory();
    Learn().Timer1.setTimerType(Qt::PreciseTimer); // so that remainingTime() is exact
    LearnStage().Raise(QStringLiteral("True_autobrow"));
    for (const char* word : {"str_read", "no-such-command", "btnchinese"}) {
        // After 300 ms at most 4700 ms remain. Any command, even one the window does not know,
        // restarts the five seconds, so more than before + 200 ms remain afterwards.
        QTest::qWait(300);
        const int before = Learn().Timer1.remainingTime();
        ASSERT_LE(before, 4700);
        LearnStage().Raise(QLatin1String(word), QStringLiteral("1"));
        EXPECT_TRUE(Learn().Timer1.isActive()) << word;
        // A full five seconds again (the margin is for slow machines).
        EXPECT_GT(Learn().Timer1.remainingTime(), before + 200) << word;
    }
    // False_autobrow stops the timer.
    LearnStage().Raise(QStringLiteral("False_autobrow"));
    EXPECT_FALSE(Learn().Timer1.isActive());
}

TEST_F(PicturesTest, ClosingRestoresTheHubAndTheMusic) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    OpenCategory();
    // The hub is moved away first. btnexit with auto-browse on hides the window, stops both
    // timers, clears AutoBrowse, loads key.swf on the learning stage, brings the hub back and
    // resumes the music.
    program->frmKtrw->tim_formTimer(); // the hub leaves the screen
    ASSERT_TRUE(program->frmKtrw->Geometry().IsOffScreen(fixture.screen));
    LearnStage().Raise(QStringLiteral("True_autobrow"));
    LearnStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Learn().Visible());
    EXPECT_FALSE(Learn().AutoBrowse);
    EXPECT_FALSE(Learn().Timer1.isActive());
    EXPECT_FALSE(Learn().timok.isActive());
    EXPECT_TRUE(LearnStage().Movie().endsWith(QStringLiteral("Data/systxt/key.swf")));
    EXPECT_FALSE(program->frmKtrw->Geometry().IsOffScreen(fixture.screen));
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
}

TEST_F(PicturesTest, MusicSwitchedOffStaysOffAfterClosing) {
    WriteCategory(QStringLiteral("认识动物"), Entries(2));
    Start();
    // btnCloseMusic on the main stage before opening keeps the music off even after the learning
    // window closes.
    MainStage().Raise(QStringLiteral("btnCloseMusic"));
    OpenCategory();
    LearnStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
}

TEST_F(PicturesTest, MissingCategoryShowsAnEmptyScreenThatStillCloses) {
    Start();
    // btnQT with no list written gives an empty list. Commands and timer ticks run without ever
    // setting txthanyu, and btnexit still hides the window.
    OpenCategory("btnQT");
    EXPECT_EQ(Learn().lbList.GetCount(), 0);
    for (const char* word : {"btnnext", "btnPrior", "btnchinese", "btnenglish", "True_autobrow"})
        LearnStage().Raise(QLatin1String(word));
    Learn().Timer1Timer();
    Learn().timokTimer();
    EXPECT_FALSE(LearnStage().Variables().contains(QStringLiteral("txthanyu")));
    LearnStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Learn().Visible());
}

TEST_F(PicturesTest, NamesWithQuotesFindTheirOwnValues) {
    // The names hold typographic quotes, a straight double quote and an apostrophe. Reading the
    // English value of each entry in turn shows that every entry finds its own row.
    WriteCategory(QStringLiteral("认识其它"), {{"“书”", "book one", "shū", "a"},
                                               {"a\"b", "quote", "x", "b"},
                                               {"it's", "apostrophe", "y", "c"},
                                               {"a", "plain", "z", "d"}});
    Start();
    OpenCategory("btnQT");
    QStringList english;
    for (int i = 0; i < 4; ++i) {
        english << LearnStage().GetVariable("txtyingyu");
        LearnStage().Raise(QStringLiteral("btnnext"));
    }
    EXPECT_EQ(english, (QStringList{"book one", "quote", "apostrophe", "plain"}));
}

TEST_F(PicturesTest, GuessingWindowIsMadeAfreshAtEachOpening) {
    Start();
    MainStage().Raise(QStringLiteral("btnKTRW"));
    // The frm_PubForm that exists at start-up is replaced by a new one when btncyc is raised. The
    // new one loads KTRWCYC.dll, and the old one is deleted by the deferred deletions.
    QPointer<Tfrm_PubForm> startup = program->frm_PubForm;
    HubStage().Raise(QStringLiteral("btncyc"));
    Tfrm_PubForm* guess = program->frm_PubForm;
    EXPECT_NE(guess, startup.data());
    EXPECT_TRUE(guess->Visible());
    EXPECT_TRUE(fixture.StageOf(guess)->Movie().endsWith(QStringLiteral("Data/DLL/KTRWCYC.dll")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(startup.isNull()); // the unused start-up window is freed
}

TEST_F(PicturesTest, GuessingCommandsIgnoreCaseAndCheersCutEachOtherOff) {
    // right_1 to right_5 last 2 to 6 s (1.0 + n), so a length within that range shows that one of
    // them was picked.
    for (int n = 1; n <= 5; ++n)
        fixture.WriteSound(QStringLiteral("Data/sound/bguse/right_%1.mp3").arg(n), 1.0 + n);
    Start();
    MainStage().Raise(QStringLiteral("btnKTRW"));
    HubStage().Raise(QStringLiteral("btncyc"));
    QPointer<Tfrm_PubForm> guess = program->frm_PubForm;
    FakeStage* stage = fixture.StageOf(guess);
    stage->Raise(QStringLiteral("NextGame"));
    const HSTREAM first = guess->GuessSound;
    ASSERT_NE(first, 0u);
    const double seconds = Seconds(first);
    EXPECT_GE(seconds, 2.0 - 0.01);
    EXPECT_LE(seconds, 6.0 + 0.01);
    // The lower-case nextgame still works: a new cheer starts and the old stream is freed.
    stage->Raise(QStringLiteral("nextgame"));
    EXPECT_NE(guess->GuessSound, first);
    EXPECT_EQ(fixture.audio->ChannelGetLength(first, kPosByte), -1);

    // The hub is moved away, and the upper-case BTNEXIT brings it back and deletes the guessing
    // window.
    program->frmKtrw->tim_formTimer();
    stage->Raise(QStringLiteral("BTNEXIT"));
    EXPECT_FALSE(program->frmKtrw->Geometry().IsOffScreen(fixture.screen));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guess.isNull());
}

} // namespace
} // namespace ludora::testing
