// From the main menu through the English corner on the real program and the
// real movies: happy letters, the keyboard game with letters typed as they
// fall, the phonetic symbols and their pair game, and home again.
#include "EndToEndFixture.h"

#include "activities/english/UABCChoise.h"
#include "activities/english/UABCKeyboard.h"
#include "activities/english/UKxxzm.h"
#include "activities/english/UPyDDP.h"
#include "activities/english/UXyb.h"
#include "activities/english/UYygj.h"
#include "shell/UMain.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ludora::testing {
namespace {

// Uses the EndToEnd fixture from EndToEndFixture.h unchanged, under its own suite name.
class EnglishCorner : public EndToEnd {};

TEST_F(EnglishCorner, LettersKeyboardSymbolsPairsAndHomeAgain) {
    TfrmMain* main = program->frmMain;
    // Kept to check that main comes back to the same position at the end.
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnYYGJ");
    Tfrmyygj* corner = nullptr;
    // Press only clicks, and the corner window appears later, so it is polled for among the
    // showing top-level windows.
    ASSERT_TRUE(WaitFor([&] {
        corner = ShowingWindow<Tfrmyygj>();
        return corner && OnScreen(corner) && !OnScreen(main);
    }));

    // Happy letters, its exercises, the keyboard game.
    Press(corner, "btnkxxzm");
    Tfrmkxxzm* letters = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        letters = ShowingWindow<Tfrmkxxzm>();
        return letters && OnScreen(letters) && !OnScreen(corner);
    }));
    Press(letters, "btnexcise");
    TfrmABCChoise* chooser = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        chooser = ShowingWindow<TfrmABCChoise>();
        return chooser && OnScreen(chooser) && !OnScreen(letters);
    }));
    Press(chooser, "btn_keyboard");
    TfrmABCKeyboard* game = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        game = ShowingWindow<TfrmABCKeyboard>();
        return game && OnScreen(game);
    }));
    Settle();
    // Type two letters once they have fallen into view.
    for (int typed = 1; typed <= 2; ++typed) {
        int index = -1;
        ASSERT_TRUE(WaitFor([&] {
            // Keeps the last of the kLetters letters that has a caption and lies between top -40
            // and 80 pixels above Ground; e.g. with Ground 600, a letter at top 300 qualifies and
            // one at 540 does not.
            for (int i = 0; i < KeyboardRound::kLetters; ++i) {
                const FallingLetter& l = game->Round().Letters()[i];
                if (l.top > -40 && l.top < game->Round().Ground() - 80 && !l.caption.isEmpty())
                    index = i;
            }
            return index >= 0;
        }));
        const QChar key = game->Round().Letters()[index].caption.at(0);
        // The lower-case key goes to the widget game->rb[1]; each matching key must raise
        // Round().Right() by one, so after the second letter it is 2.
        QTest::keyClick(game->rb[1], key.toLower().toLatin1());
        EXPECT_EQ(game->Round().Right(), typed);
        EXPECT_EQ(game->lblstate->text(), game->Round().Summary());
    }
    // btnreturn is a widget button clicked directly, not a movie element, so Press is not used.
    game->btnreturn->click();
    ASSERT_TRUE(WaitFor([&] { return OnScreen(letters); }));
    Press(letters, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));

    // Phonetic symbols: a group from the board, the pair game, back.
    Press(corner, "btngwdyb");
    Tfrmxyb* symbols = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        symbols = ShowingWindow<Tfrmxyb>();
        return symbols && OnScreen(symbols) && !OnScreen(corner);
    }));
    ASSERT_NE(symbols->LessonStage(), nullptr);
    // The symbols board opens on the first group's lesson movie; btnnext moves to 2.dat and the
    // topic then names the second vowel group.
    EXPECT_TRUE(symbols->LessonStage()->Movie().endsWith(QStringLiteral("Data/RES/yb/1.dat")));
    Press(symbols, "btnnext");
    EXPECT_TRUE(symbols->LessonStage()->Movie().endsWith(QStringLiteral("Data/RES/yb/2.dat")));
    EXPECT_EQ(Variable(symbols, "strtopic"), QStringLiteral("元音第２组"));
    Press(symbols, "btnddp");
    Tfrmpyddp* pairs = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        pairs = ShowingWindow<Tfrmpyddp>();
        return pairs && OnScreen(pairs) && !OnScreen(symbols);
    }));
    // One pair matched: the left card, then its partner on the right.
    auto* stage = dynamic_cast<QmlStage*>(pairs->Flashbg);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        // Waits until the pair movie has dealt six left cards before reading them.
        return stage->MovieRoot() && stage->MovieRoot()->property("leftCards").toList().size() == 6;
    }));
    const QVariant first = stage->MovieRoot()->property("leftCards").toList().value(0);
    // Finds the right-hand slot holding the same value as left card 0; indexOf gives -1 when there
    // is none, which the next assert rejects.
    const int partner = int(stage->MovieRoot()->property("rightCards").toList().indexOf(first));
    ASSERT_GE(partner, 0);
    Press(pairs, "left0");
    // Element names are built from the slot index, e.g. partner 3 gives "right3".
    Press(pairs, ("right" + QByteArray::number(partner)).constData());
    ASSERT_TRUE(
        WaitFor([&] { return stage->MovieRoot()->property("matched").toList().size() == 1; }));
    Press(pairs, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(symbols); }));
    // Leaving the pair game returns to the symbols board still on the second group's movie.
    EXPECT_TRUE(symbols->LessonStage()->Movie().endsWith(QStringLiteral("Data/RES/yb/2.dat")));
    Press(symbols, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));

    Press(corner, "btnExit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_FALSE(corner->Visible());
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
