// The letter listening game: the questions it builds, what it speaks, the
// judged click and the pauses after it, the timeout and closing.
#include "EnglishFixture.h"

#include "activities/english/LetterQuestion.h"
#include "activities/english/UABCChoise.h"
#include "activities/english/UABCGame.h"
#include "activities/english/UKxxzm.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/USound.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace ludora::testing {
namespace {

constexpr double kDing = 0.3, kWrong = 0.2;
// Each letter sound gets its own length, a 0.50, b 0.51 up to z 0.75, so the effect length tells
// which letter was spoken.
double LetterSeconds(int i) {
    return 0.5 + i * 0.01;
}

TEST(LetterQuestionTest, FourDifferentLettersWithTheSpokenOneInItsPlace) {
    ManualClock clock;
    Random random(clock);
    QSet<int> answers, places;
    // Three thousand seeds: every draw must hold its rules, and between them every letter is asked
    // and every slot holds the answer.
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        random.Seed(seed);
        const LetterQuestion q = LetterQuestion::Draw(random);
        ASSERT_GE(q.answer, 0);
        ASSERT_LT(q.answer, 26);
        ASSERT_EQ(q.letters[q.answerSlot], q.answer) << seed;
        // Four distinct values, so no wrong choice repeats the answer or another choice.
        ASSERT_EQ(QSet<int>(q.letters.begin(), q.letters.end()).size(), 4) << seed;
        for (int l : q.letters)
            ASSERT_TRUE(l >= 0 && l < 26);
        EXPECT_EQ(q.Spoken(), q.Letter(q.answerSlot));
        answers.insert(q.answer);
        places.insert(q.answerSlot);
    }
    EXPECT_EQ(answers.size(), 26);
    EXPECT_EQ(places.size(), 4);
}

class ListeningGameTest : public EnglishTest {
protected:
    // Letter sounds and both effect sounds are written before the game opens, since it speaks the
    // first letter as it starts.
    void SetUp() override {
        Start();
        for (int i = 0; i < 26; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/word/%1.mp3").arg(QChar(u'a' + i)),
                               LetterSeconds(i));
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/ding.mp3"), kDing);
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/wrong.mp3"), kWrong);
        letters = OpenLetters();
        ASSERT_NE(letters, nullptr);
        StageOf(letters).Raise(QStringLiteral("btnexcise"));
        LeaveScreen(letters);
        StageOf(Showing<TfrmABCChoise>()).Raise(QStringLiteral("btn_listen"));
        game = Showing<Tfrmabcgame>();
        ASSERT_NE(game, nullptr);
    }
    // Length of the shared effect stream, which carries both the spoken letter and the ding or
    // wrong sound.
    double EffectSeconds() const {
        AudioLibrary& audio = program->audio();
        const HSTREAM s = program->sounds().EffectStream;
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    // A slot counts as shown only when both its label and its balloon image are visible.
    int Shown() const {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            n += !game->lbl[i]->isHidden() && !game->img[i]->isHidden();
        return n;
    }
    int Right() const { return game->Question().answerSlot; }
    // The next slot round the four, never the right one: right slot 3 gives 0.
    int AWrongOne() const { return (Right() + 1) % 4; }

    Tfrmkxxzm* letters = nullptr;
    Tfrmabcgame* game = nullptr;
};

TEST_F(ListeningGameTest, EachQuestionSpeaksItsLetterAndShowsFourOnBalloons) {
    EXPECT_EQ(game->lblstate->text(), QStringLiteral("根据对应的发音，用鼠标选择相应的字母！"));
    EXPECT_TRUE(game->Timer1.isActive());
    // Five questions in a row, each made by NewLetterQuestion.
    for (int q = 0; q < 5; ++q) {
        const LetterQuestion& question = game->Question();
        EXPECT_EQ(game->QuizLetter, question.Spoken());
        EXPECT_DOUBLE_EQ(EffectSeconds(), LetterSeconds(question.answer));
        EXPECT_EQ(Shown(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game->lbl[i]->text(), question.Letter(i));
            // Only the right slot is tagged 1.
            EXPECT_EQ(game->Tag[i], i == question.answerSlot ? 1 : 0);
            EXPECT_EQ(game->lbl[i]->y(), game->img[i]->y());
            // Balloons begin between -30 and 49, with each label level with its balloon.
            EXPECT_GE(game->img[i]->y(), -30);
            EXPECT_LE(game->img[i]->y(), 49);
        }
        game->NewLetterQuestion();
    }
}

TEST_F(ListeningGameTest, ARightClickCountsOnceAndTheBurstGoesWithTheNextQuestion) {
    game->lbl[Right()]->click();
    EXPECT_EQ(game->LettersDone, 1);
    EXPECT_EQ(game->LettersRight, 1);
    EXPECT_TRUE(game->Pausing());
    EXPECT_TRUE(game->BurstShown());
    EXPECT_DOUBLE_EQ(EffectSeconds(), kDing);
    EXPECT_TRUE(game->tmrok.isActive());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game->img[i]->y(), -200);
    // Clicks during the pause are no answers.
    for (int i = 0; i < 4; ++i)
        game->lblaClick(i);
    EXPECT_EQ(game->LettersDone, 1);
    EXPECT_EQ(game->LettersRight, 1);
    EXPECT_EQ(game->LettersWrong, 0);
    // The pause timer ends the pause, takes the burst away and writes the running tally.
    game->tmrokTimer();
    EXPECT_FALSE(game->tmrok.isActive());
    EXPECT_FALSE(game->Pausing());
    EXPECT_FALSE(game->BurstShown());
    EXPECT_EQ(game->lblstate->text(),
              QStringLiteral("已经做了[1]个字母的练习，做对[1]题，做错[0]"));
}

TEST_F(ListeningGameTest, AWrongClickShowsOnlyTheRightLetterForASecond) {
    const int right = Right();
    game->lbl[AWrongOne()]->click();
    EXPECT_EQ(game->LettersDone, 1);
    EXPECT_EQ(game->LettersWrong, 1);
    EXPECT_DOUBLE_EQ(EffectSeconds(), kWrong);
    // Only the right balloon stays, and the drift timer gives way to the one-second timer.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(game->lbl[right]->isHidden());
    EXPECT_FALSE(game->Timer1.isActive());
    EXPECT_TRUE(game->Timer2.isActive());
    // A click during this second is not an answer.
    game->lbl[right]->click();
    EXPECT_EQ(game->LettersDone, 1);
    EXPECT_EQ(game->LettersRight, 0);
    // The second timer brings back all four balloons and the drift.
    game->Timer2Timer();
    EXPECT_FALSE(game->Timer2.isActive());
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(game->lblstate->text(),
              QStringLiteral("已经做了[1]个字母的练习，做对[0]题，做错[1]"));
}

TEST_F(ListeningGameTest, AnUnansweredQuestionCountsWrongWhenTheLastBalloonLands) {
    int ticks = 0;
    // Capped at 5000 ticks so a question that never ends fails the assert below instead of
    // hanging.
    while (game->LettersDone == 0 && ticks < 5000) {
        game->Timer1Timer();
        ++ticks;
    }
    ASSERT_EQ(game->LettersDone, 1);
    EXPECT_EQ(game->LettersWrong, 1);
    EXPECT_EQ(game->LettersRight, 0);
    // No consolation sound: the next letter is what is heard.
    EXPECT_DOUBLE_EQ(EffectSeconds(), LetterSeconds(game->Question().answer));
    // A window made smaller mid-drift still ends its question.
    game->img[3]->move(game->img[3]->x(), game->pnlbottom->y() + 40);
    game->Timer1Timer();
    EXPECT_EQ(game->LettersDone, 2);
}

TEST_F(ListeningGameTest, ClosingStopsEverythingAndFreesTheGame) {
    // A wrong click first, so the one-second timer is running when the game closes.
    game->lbl[AWrongOne()]->click();
    ASSERT_TRUE(game->Timer2.isActive());
    const HSTREAM speaking = program->sounds().EffectStream;
    game->btnreturn->click();
    EXPECT_FALSE(program->audio().ChannelIsPlaying(speaking));
    EXPECT_TRUE(OnScreen(letters));
    Settle();
    EXPECT_EQ(Alive<Tfrmabcgame>(), 0);
}

} // namespace
} // namespace ludora::testing
