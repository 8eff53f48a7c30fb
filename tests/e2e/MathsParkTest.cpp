// From the main menu through the mathematics park, on the real program.
#include "EndToEndFixture.h"

#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/USxly.h"
#include "shell/UMain.h"

#include <QApplication>

namespace ludora::testing {
namespace {

// The open window of a kind that is made on demand (or lives in an area).
template <class T> T* OpenWindowOf() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<T*>(w); window && window->Visible())
            return window;
    }
    return nullptr;
}

TEST_F(EndToEnd, FromTheMenuThroughCountingAndASumAndBack) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnSXLY");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));
    Tfrmsxly* park = OpenWindowOf<Tfrmsxly>();
    ASSERT_NE(park, nullptr);
    EXPECT_TRUE(OnScreen(park));

    // Counting: a wrong choice, then the right one brings the next question.
    Press(park, "btnsdxx");
    Tfrmsdxx* learn = OpenWindowOf<Tfrmsdxx>();
    ASSERT_NE(learn, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(learn) && !OnScreen(park); }));
    Press(learn, "btn_lian_xueshuzi");
    ASSERT_TRUE(WaitFor([&] { return !Variable(learn, "strkey").isEmpty(); }));
    const QString key = Variable(learn, "strkey");
    const QByteArray wrong = "choice_" + QByteArray(key == QStringLiteral("a") ? "b" : "a");
    Press(learn, wrong.constData());
    QTest::qWait(200);
    EXPECT_FALSE(learn->tim_xueshuzi.isActive());
    Press(learn, ("choice_" + key.toLatin1()).constData());
    ASSERT_TRUE(WaitFor([&] { return learn->tim_xueshuzi.isActive(); }));
    QQuickItem* movie = dynamic_cast<QmlStage*>(learn->Flashbg)->MovieRoot();
    EXPECT_TRUE(movie->property("solved").toBool());
    ASSERT_TRUE(WaitFor([&] { return !movie->property("solved").toBool(); }));
    EXPECT_FALSE(learn->tim_xueshuzi.isActive());
    Press(learn, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(park); }));

    // One sum, typed on the keypad.
    Press(park, "btnsdys");
    Tfrmsdys* sums = OpenWindowOf<Tfrmsdys>();
    ASSERT_NE(sums, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(sums) && !OnScreen(park); }));
    Press(sums, "btn_yunsuan");
    ASSERT_TRUE(WaitFor([&] { return !Variable(sums, "strkey").isEmpty(); }));
    for (const QChar digit : Variable(sums, "strkey"))
        Press(sums, ("key_" + QString(digit)).toLatin1().constData());
    Press(sums, "btn_ok");
    ASSERT_TRUE(WaitFor([&] { return sums->Pacing.Right == 1; }));
    EXPECT_EQ(sums->Pacing.Wrong, 0);
    Press(sums, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(park); }));

    Press(park, "btnexit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_FALSE(park->Visible());
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
