// From the main menu to word memorization on the real program, the real word
// book and the real movies: the first word is heard, its sentence plays from
// the one recording, the next word comes, and the way home is the same.
#include "EndToEndFixture.h"

#include "activities/english/UKljdc.h"
#include "activities/english/UYygj.h"
#include "shell/UMain.h"
#include "shell/USound.h"

namespace ludora::testing {
namespace {

class WordMemorization : public EndToEnd {};

TEST_F(WordMemorization, HearAWordAndItsSentenceThenHomeAgain) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnYYGJ");
    Tfrmyygj* corner = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        corner = ShowingWindow<Tfrmyygj>();
        return corner && OnScreen(corner) && !OnScreen(main);
    }));
    Press(corner, "btnkljdc");
    Tfrmkljdc* words = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        words = ShowingWindow<Tfrmkljdc>();
        return words && OnScreen(words) && !OnScreen(corner);
    }));
    ASSERT_GE(words->Book.size(), 300);
    EXPECT_EQ(Variable(words, "txt_English"), words->Book[0].english);
    EXPECT_EQ(Variable(words, "str_cur"), QStringLiteral("第1词，共%1词").arg(words->Book.size()));
    ASSERT_NE(words->WordStage, nullptr);
    EXPECT_TRUE(words->WordStage->Movie().endsWith(WordMovieName(words->Book[0].english) +
                                                   QStringLiteral(".mp3")));
    // The word was heard: the effect plays its file.
    EXPECT_NE(program->sounds().EffectStream, 0u);

    Press(words, "btnjuzi");
    EXPECT_TRUE(words->Sentence.Playing());
    // It stops at its end mark, well before the recording ends.
    ASSERT_TRUE(WaitFor([&] {
        fixture.Advance(100);
        return !words->Sentence.Playing();
    }));

    Press(words, "btnnext");
    EXPECT_EQ(Variable(words, "txt_English"), words->Book[1].english);
    EXPECT_EQ(Variable(words, "str_biaoti"), words->Book[1].english);

    Press(words, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));
    Press(corner, "btnExit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
