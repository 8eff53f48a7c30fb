// The keyboard game's window: keys caught before the strip's controls, the
// bursts, the key sounds, the end of a timed round and the way back.
#include "EnglishFixture.h"

#include "activities/english/UABCChoise.h"
#include "activities/english/UABCKeyboard.h"
#include "activities/english/UKxxzm.h"
#include "platform/audio/AudioLibrary.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ludora::testing {
namespace {

// Effect sound lengths chosen to differ, so the length of the stream playing tells which sound it
// is.
constexpr double kDing = 0.3, kWrong = 0.2;

class KeyboardWindowTest : public EnglishTest {
protected:
    // Reaches the keyboard game as a child does: corner, letters window, its practice button, then
    // the keyboard choice.
    void SetUp() override {
        Start();
        fixture.WriteSound(QStringLiteral("Data/sndsoft/ding.wav"), kDing);
        fixture.WriteSound(QStringLiteral("Data/sndsoft/wrong.WAV"), kWrong);
        letters = OpenLetters();
        ASSERT_NE(letters, nullptr);
        StageOf(letters).Raise(QStringLiteral("btnexcise"));
        LeaveScreen(letters);
        StageOf(Showing<TfrmABCChoise>()).Raise(QStringLiteral("btn_keyboard"));
        game = Showing<TfrmABCKeyboard>();
        ASSERT_NE(game, nullptr);
        // Time moves past the window's input guard so that the keys sent by the tests are not held
        // back by it.
        fixture.Advance(StageForm::kInputGuardMs + 1);
    }
    // Only letter i shows caption, in view; the others wait far above.
    void OnlyLetter(int i, const char* caption) {
        for (int k = 0; k < KeyboardRound::kLetters; ++k) {
            FallingLetter& l = game->Round().LetterAt(k);
            l.caption = k == i ? QLatin1String(caption) : QStringLiteral("#");
            l.top = k == i ? 120 : -400;
        }
    }
    // Length in seconds of the game's current sound stream, or 0 when it has none; compared with
    // kDing and kWrong.
    double SoundSeconds() const {
        AudioLibrary& audio = program->audio();
        const HSTREAM s = game->SoundStream;
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    // The i-th burst stage of the game, seen as the double the tests drive.
    FakeStage& Burst(int i) { return *static_cast<FakeStage*>(game->flashword[i]); }

    Tfrmkxxzm* letters = nullptr;
    TfrmABCKeyboard* game = nullptr;
};

TEST_F(KeyboardWindowTest, ItCoversTheScreenAndStartsAtMediumSpeedWithThreeMinutes) {
    const ScreenInfo screen = program->Screen();
    EXPECT_EQ(game->Left(), 0);
    EXPECT_EQ(game->Top(), 0);
    EXPECT_EQ(game->Width(), screen.width);
    EXPECT_EQ(game->Height(), screen.height);
    // The middle speed button is checked and the timer runs at that step's interval of 38.
    EXPECT_TRUE(game->rb[1]->isChecked());
    EXPECT_EQ(game->Timer1.interval(), 38);
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_TRUE(game->Timer2.isActive());
    // Three minutes, the 180 seconds of time limit 2 in the round.
    EXPECT_EQ(game->Round().SecondsLeft(), 180);
    EXPECT_EQ(game->lblstate->text(), QStringLiteral("转换字母下落速度为：[一般]，重新记录数据。"));
    // Letters land at the top of the bottom panel.
    EXPECT_EQ(game->Round().Ground(), game->pnl_bottom->y());
    for (Stage* burst : game->flashword)
        EXPECT_TRUE(static_cast<FakeStage*>(burst)->Movie().endsWith(
            QStringLiteral("Data/systxt/lose.txt")));
    EXPECT_FALSE(game->RewardShown());
}

TEST_F(KeyboardWindowTest, KeysReachTheGameWhicheverControlHasTheFocus) {
    const struct {
        const char* name;
        QWidget* (*target)(TfrmABCKeyboard*);
        Qt::Key key;
        int right, wrong;
    } cases[] = {
        {"a letter on the checked speed", [](TfrmABCKeyboard* g) -> QWidget* { return g->rb[1]; },
         Qt::Key_A, 1, 0},
        {"a letter on the return button",
         [](TfrmABCKeyboard* g) -> QWidget* { return g->btnreturn; }, Qt::Key_A, 1, 0},
        {"a letter on the time list", [](TfrmABCKeyboard* g) -> QWidget* { return g->cmb_timer; },
         Qt::Key_A, 1, 0},
        {"a wrong letter", [](TfrmABCKeyboard* g) -> QWidget* { return g->rb[0]; }, Qt::Key_Z, 0,
         1},
        {"space on another speed", [](TfrmABCKeyboard* g) -> QWidget* { return g->rb[0]; },
         Qt::Key_Space, 0, 0},
        {"enter on the return button", [](TfrmABCKeyboard* g) -> QWidget* { return g->btnreturn; },
         Qt::Key_Return, 0, 0},
        {"a function key", [](TfrmABCKeyboard* g) -> QWidget* { return g->rb[1]; }, Qt::Key_F5, 0,
         0},
        {"the window itself", [](TfrmABCKeyboard* g) -> QWidget* { return g; }, Qt::Key_A, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the middle speed and a restarted round each case, so the right and wrong counts
        // below start from zero.
        game->rb[1]->setChecked(true);
        game->cmb_timerChange();
        OnlyLetter(0, "A");
        // The key is sent to the control named by the case, not to the window, to show the window
        // still sees it first.
        QTest::keyClick(c.target(game), c.key);
        EXPECT_EQ(game->Round().Right(), c.right);
        EXPECT_EQ(game->Round().Wrong(), c.wrong);
        // No control took the key: the speed and the window are as they were.
        EXPECT_TRUE(game->rb[1]->isChecked());
        EXPECT_FALSE(game->rb[0]->isChecked());
        EXPECT_TRUE(game->Visible());
        // Only a judged key updates the line to the summary and plays ding for a hit or wrong for
        // a miss.
        if (c.right + c.wrong > 0) {
            EXPECT_EQ(game->lblstate->text(), game->Round().Summary());
            EXPECT_DOUBLE_EQ(SoundSeconds(), c.right ? kDing : kWrong);
        }
    }
}

TEST_F(KeyboardWindowTest, AHitBurstsWhereTheLetterWasAndTheBurstGoesWhenDone) {
    std::array<QPoint, 4> places;
    // Four hits with all three bursts left running: hits 0, 1, 2 use bursts 0, 1, 2, and hit 3
    // reuses burst 2.
    for (int hit = 0; hit < 4; ++hit) {
        OnlyLetter(hit, "K");
        game->Round().LetterAt(hit).left = 50 + hit * 100;
        places[hit] = QPoint(50 + hit * 100, 120);
        for (int b = 0; b < 3; ++b)
            Burst(b).ClearRecords();
        game->FormKeyPress(u'k');
        // The first stage that is not playing; the third when all are.
        const int used = std::min(hit, 2);
        EXPECT_TRUE(Burst(used).IsPlaying()) << hit;
        ASSERT_FALSE(Burst(used).Frames().isEmpty()) << hit;
        // The burst ends by going back to frame 0.
        EXPECT_EQ(Burst(used).Frames().last(), qMakePair(QStringLiteral("goto"), 0));
        EXPECT_TRUE(game->BurstShown(used));
        // The hit letter's label shows its new caption after respawn.
        EXPECT_EQ(game->lbl[hit]->text(), game->Round().Letters()[hit].caption);
    }
    // Once burst 0 has stopped, the next fall tick hides it and leaves the still-playing bursts
    // shown.
    Burst(0).Stop();
    game->Timer1Timer();
    EXPECT_FALSE(game->BurstShown(0));
    EXPECT_TRUE(game->BurstShown(1));
    EXPECT_TRUE(game->BurstShown(2));
}

TEST_F(KeyboardWindowTest, ATimedRoundEndsWithTheRewardAndOneBoxAndLaterKeysChangeNothing) {
    const struct {
        int limit;
        bool typed;
        const char* text;
    } cases[] = {
        {1, true,
         "【 １分钟练习 】键盘字母的水平：\n\n共输入：[2]个字母，有[1]个不正确，正确率：【50%】"},
        {1, false,
         "【 １分钟练习 】键盘字母的水平：\n\n转换字母下落速度为：[一般]，重新记录数据。"},
        {3, false,
         "【 ５分钟练习 】键盘字母的水平：\n\n转换字母下落速度为：[一般]，重新记录数据。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Message boxes pile up across cases, so each case counts against the number before it.
        const int boxes = fixture.dialogs.Messages().size();
        // List index 1 is one minute and index 3 five minutes in the box text.
        game->cmb_timer->setCurrentIndex(c.limit);
        game->cmb_timerChange();
        if (c.typed) {
            OnlyLetter(3, "7");
            // 7 hits letter 3 and 8 misses: two keys, one wrong, 50%.
            game->FormKeyPress(u'7');
            game->FormKeyPress(u'8');
        }
        const int seconds = game->Round().SecondsLeft();
        // Running down every remaining second still shows no box or reward; the next call ends the
        // round.
        for (int s = 0; s < seconds; ++s)
            game->Timer2Timer();
        ASSERT_EQ(fixture.dialogs.Messages().size(), boxes);
        EXPECT_FALSE(game->RewardShown());
        game->Timer2Timer();
        ASSERT_EQ(fixture.dialogs.Messages().size(), boxes + 1);
        const auto& box = fixture.dialogs.Messages().last();
        EXPECT_EQ(box.caption, QStringLiteral("键盘练习提示！"));
        EXPECT_EQ(box.kind, MessageKind::Information);
        // The box belongs to the game window, with its kind and caption fixed.
        EXPECT_EQ(box.owner, game);
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_TRUE(game->RewardShown());
        EXPECT_TRUE(StageOf(game).Movie().endsWith(QStringLiteral("Data/systxt/good.swf")));
        // Both timers stop and all letter labels are emptied at the end.
        EXPECT_FALSE(game->Timer1.isActive());
        EXPECT_FALSE(game->Timer2.isActive());
        for (QLabel* label : game->lbl)
            EXPECT_TRUE(label->text().isEmpty());

        // After the end, keys and further countdown calls leave the result line and the box count
        // alone.
        const QString result = game->lblstate->text();
        OnlyLetter(0, "B");
        game->FormKeyPress(u'b');
        game->FormKeyPress(u'x');
        game->Timer2Timer();
        EXPECT_EQ(game->lblstate->text(), result);
        EXPECT_EQ(fixture.dialogs.Messages().size(), boxes + 1);
    }
    // A new round from a speed button hides the reward and starts over.
    game->rb[2]->click();
    EXPECT_FALSE(game->RewardShown());
    EXPECT_EQ(game->Timer1.interval(), 30);
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_EQ(game->lblstate->text(), QStringLiteral("转换字母下落速度为：[稍快]，重新记录数据。"));
}

TEST_F(KeyboardWindowTest, EscapeAndTheReturnButtonLeaveAndStopTheSound) {
    // A key first, so a sound is playing that leaving must stop.
    game->FormKeyPress(u'Q');
    ASSERT_NE(game->SoundStream, 0u);
    const HSTREAM sound = game->SoundStream;
    // Escape works with a speed button focused, as the other keys did.
    QTest::keyClick(game->rb[1], Qt::Key_Escape);
    EXPECT_FALSE(program->audio().ChannelIsPlaying(sound));
    EXPECT_TRUE(OnScreen(letters));
    // The window is deleted later, so the count is taken only after Settle.
    Settle();
    EXPECT_EQ(Alive<TfrmABCKeyboard>(), 0);

    // The same way in again, this time leaving by the return button.
    StageOf(letters).Raise(QStringLiteral("btnexcise"));
    LeaveScreen(letters);
    StageOf(Showing<TfrmABCChoise>()).Raise(QStringLiteral("btn_keyboard"));
    game = Showing<TfrmABCKeyboard>();
    ASSERT_NE(game, nullptr);
    game->btnreturn->click();
    EXPECT_TRUE(OnScreen(letters));
    Settle();
    EXPECT_EQ(Alive<TfrmABCKeyboard>(), 0);
}

} // namespace
} // namespace ludora::testing
