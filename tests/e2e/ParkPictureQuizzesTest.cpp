// From the mathematics park through sense of quantity and observation, on the
// real program with the generated questions and pictures.
#include "EndToEndFixture.h"

#include "activities/maths/UGuanCha.h"
#include "activities/maths/ULdgz.h"
#include "activities/maths/USxly.h"
#include "shell/UMain.h"

#include <QApplication>

namespace ludora::testing {
namespace {

template <class T> T* ShownWindowOf() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(w); window && window->Visible() && !window->Closing())
            return window;
    return nullptr;
}

// Builds the name of a choice button from an answer key by trimming and lowercasing it, so a key
// of " A " becomes "choicea".
QByteArray ChoiceOf(const QString& key) {
    return "choice" + key.trimmed().toLower().toLatin1();
}

TEST_F(EndToEnd, FromTheParkThroughAQuantityQuestionAndAPuzzleAndBack) {
    TfrmMain* main = program->frmMain;
    Press(main, "btnSXLY");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));
    Tfrmsxly* park = ShownWindowOf<Tfrmsxly>();
    ASSERT_NE(park, nullptr);

    Press(park, "btnldgz");
    Tfrmldgz* quantity = ShownWindowOf<Tfrmldgz>();
    ASSERT_NE(quantity, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(quantity) && !OnScreen(park); }));
    Press(quantity, "btn_type");
    // The quantity question exists only after "btn_type" is pressed; until then "strkey" is empty.
    ASSERT_TRUE(WaitFor([&] { return !Variable(quantity, "strkey").isEmpty(); }));
    EXPECT_GE(quantity->Order.size(), 40);
    // Pressing the button named after the question's own key answers it rightly.
    Press(quantity, ChoiceOf(Variable(quantity, "strkey")).constData());
    ASSERT_TRUE(WaitFor([&] { return quantity->Pacing.Right == 1; }));
    EXPECT_EQ(quantity->Pacing.Wrong, 0);
    Press(quantity, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(park); }));

    Press(park, "btngcyxx");
    TfrmGuanCha* puzzles = ShownWindowOf<TfrmGuanCha>();
    ASSERT_NE(puzzles, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(puzzles) && !OnScreen(park); }));
    // The observation window asks its first question without a press, so the test only waits for
    // its key.
    ASSERT_TRUE(WaitFor([&] { return !Variable(puzzles, "strkey").isEmpty(); }));
    Press(puzzles, ChoiceOf(Variable(puzzles, "strkey")).constData());
    ASSERT_TRUE(WaitFor([&] { return puzzles->Pacing.Right == 1; }));
    Press(puzzles, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(park); }));

    // The park's exit shows the main window at once, so the checks below follow the press without
    // waiting.
    Press(park, "btnexit");
    EXPECT_TRUE(OnScreen(main));
    // A finished run through both activities must raise no message dialog.
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
