// The comprehensive exercise on the real program: from the main menu, one
// answer right and one wrong through the real movie and the generated
// questions, the wrong-answer box with the right answer, and back.
#include "EndToEndFixture.h"

#include "activities/english/UZHLX.h"
#include "content/U_Info.h"
#include "shell/UMain.h"

#include <QLabel>

namespace ludora::testing {
namespace {

QByteArray ChoiceAt(int slot) {
    return "choice" + QByteArray(1, char('a' + slot));
}

TEST_F(EndToEnd, FromTheMenuThroughARightAndAWrongAnswerAndBack) {
    TfrmMain* main = program->frmMain;
    Press(main, "btnzhlx");
    Tfrmzhlx* exercise = ShowingWindow<Tfrmzhlx>();
    ASSERT_NE(exercise, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(exercise) && !OnScreen(main); }));
    EXPECT_EQ(Variable(exercise, "strtype"), QStringLiteral("百科"));
    ASSERT_NE(exercise->Current(), nullptr);
    EXPECT_GE(exercise->LVList.size(), 30);

    const ExerciseQuestion first = *exercise->Current();
    EXPECT_EQ(Variable(exercise, "Topic"), first.topic);
    Press(exercise, ChoiceAt(first.KeySlot()).constData());
    ASSERT_TRUE(WaitFor([&] { return exercise->Pacing.Right == 1; }));
    // The next question comes after the pause.
    ASSERT_TRUE(WaitFor([&] {
        return exercise->QuestionPos == 1 && exercise->Current() &&
               Variable(exercise, "Topic") == exercise->Current()->topic &&
               Variable(exercise, "Topic") != first.topic;
    }));

    const ExerciseQuestion second = *exercise->Current();
    Press(exercise, ChoiceAt((second.KeySlot() + 1) % 3).constData());
    ASSERT_TRUE(WaitFor([&] { return exercise->Pacing.Wrong == 1; }));
    ASSERT_TRUE(WaitFor([&] { return !fixture.dialogs.ModalCalls().isEmpty(); }));
    EXPECT_EQ(program->frminfo->lblkey->text(), second.ShownKey());
    EXPECT_EQ(Variable(exercise, "txt_total"), QStringLiteral("2"));
    EXPECT_EQ(Variable(exercise, "txt_wrong"), QStringLiteral("1"));

    Press(exercise, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
