// From the main menu through the mathematics park, on the real program.
#include "EndToEndFixture.h"

#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/USxly.h"
#include "shell/UMain.h"

#include <QApplication>
#include <QPushButton>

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

// The lesson doors of learn numbers open the lesson player with the panel of
// lesson buttons beside it; each button plays its lesson's real movie.
TEST_F(EndToEnd, LearnNumbersPlaysEachNumberLessonBesideItsPanel) {
    Press(program->frmMain, "btnSXLY");
    Tfrmsxly* park = OpenWindowOf<Tfrmsxly>();
    ASSERT_NE(park, nullptr);
    Press(park, "btnsdxx");
    Tfrmsdxx* learn = OpenWindowOf<Tfrmsdxx>();
    ASSERT_NE(learn, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(learn) && !OnScreen(park); }));

    // The lesson now playing: its movie's own title, once the player shows it.
    auto playing = [&]() -> QString {
        auto* player = dynamic_cast<QmlStage*>(learn->FlashPlay_Main);
        QQuickItem* root = player ? player->MovieRoot() : nullptr;
        return root ? root->property("title").toString() : QString();
    };
    // The door's name is not Latin-1, so it is found here rather than by Press.
    QQuickItem* door = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        door = FindItem(dynamic_cast<QmlStage*>(learn->Flashbg)->MovieRoot(),
                        QStringLiteral("lesson_认识大小"));
        return door && door->isVisible() && door->opacity() > 0.99;
    }));
    Settle();
    ClickItem(learn->Flashbg->Widget(), door);
    ASSERT_TRUE(WaitFor([&] { return playing() == QStringLiteral("认识大小"); }));
    EXPECT_TRUE(learn->pnl_dh->isVisible());
    EXPECT_TRUE(learn->FlashPlay_Main->Widget()->isVisible());

    const QStringList buttons{QStringLiteral("btn_shushu1"), QStringLiteral("btn_shushu2"),
                              QStringLiteral("btn_shushu3"), QStringLiteral("btn_shushu4")};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = learn->pnl_dh->findChild<QPushButton*>(buttons[i]);
        ASSERT_NE(button, nullptr);
        Settle();
        QTest::mouseClick(button, Qt::LeftButton);
        const QString lesson = Tfrmsdxx::Lessons().at(i);
        ASSERT_TRUE(WaitFor([&] { return playing() == lesson; })) << lesson.toStdString();
        EXPECT_EQ(learn->FlashPlay_Main->Movie(),
                  program->DataFile(QStringLiteral("Data/flash/") + lesson + ".swf"));
        // The lesson starts on its own with its first step.
        ASSERT_TRUE(WaitFor([&] {
            return dynamic_cast<QmlStage*>(learn->FlashPlay_Main)
                       ->MovieRoot()
                       ->property("current")
                       .toInt() == 0;
        }));
    }

    Settle();
    QTest::mouseClick(learn->pnl_dh->findChild<QPushButton*>(QStringLiteral("btnclose")),
                      Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(park); }));
    Press(park, "btnexit");
    EXPECT_TRUE(OnScreen(program->frmMain));
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
