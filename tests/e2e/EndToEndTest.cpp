// From the main menu through picture recognition, on the real program.
#include "EndToEndFixture.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UReadXML.h"
#include "shell/UMain.h"

namespace ludora::testing {
namespace {

TEST_F(EndToEnd, TheMenuOpensPictureRecognitionAndComesBackWhereItWas) {
    TfrmMain* main = program->frmMain;
    ASSERT_TRUE(OnScreen(main));
    main->SetPosition(40, 30);
    Press(main, "btnKTRW");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));
    EXPECT_TRUE(OnScreen(program->frmKtrw));
    Press(program->frmKtrw, "btnExit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), QPoint(40, 30));
    EXPECT_FALSE(program->frmKtrw->Visible());
}

TEST_F(EndToEnd, FromTheMenuThroughAnimalsAndPracticeAndBack) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnKTRW");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));

    Press(program->frmKtrw, "btnDW");
    Tfrmktrwall* learning = program->frmktrwall;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(learning) && !OnScreen(program->frmKtrw); }));
    const QStringList animals =
        ListAttributeRaw(fixture.folder + "Data/XML/认识动物.xml", QStringLiteral("list"),
                         QStringLiteral("ChineseName"));
    ASSERT_GE(animals.size(), 4);
    EXPECT_EQ(Variable(learning, "txthanyu"), animals[0]);

    Press(learning, "btnnext");
    EXPECT_EQ(learning->PictureIndex, 1);
    EXPECT_EQ(Variable(learning, "txthanyu"), animals[1]);
    EXPECT_FALSE(Variable(learning, "txtyingyu").trimmed().isEmpty());

    Press(learning, "btnpractice");
    Tfrmktrw_lianxi* practice = program->frmktrw_lianxi;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(practice) && !OnScreen(learning); }));
    const QByteArray rightCard = "choice" + Variable(practice, "strkey").toLatin1();
    Press(practice, rightCard.constData());
    ASSERT_TRUE(WaitFor([&] { return practice->PracticeTotal == 1; }));
    EXPECT_EQ(practice->PracticeRight, 1);
    EXPECT_EQ(Variable(practice, "txtright"), QStringLiteral("1"));

    Press(practice, "btnexit");
    EXPECT_TRUE(OnScreen(learning));
    Press(learning, "btnexit");
    EXPECT_TRUE(OnScreen(program->frmKtrw));
    Press(program->frmKtrw, "btnExit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    for (StageForm* window : {static_cast<StageForm*>(learning), static_cast<StageForm*>(practice)})
        EXPECT_FALSE(window->Visible());
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(EndToEnd, TheExitButtonAsksAndThenEndsTheProgram) {
    Press(program->frmMain, "btnExitAsk");
    EXPECT_EQ(fixture.quits, 0);
    Press(program->frmMain, "btnExit");
    EXPECT_EQ(fixture.quits, 1);
}

// Two quick clicks on 看图认物's 返回: the second lands on the menu that comes
// back, which neither takes it nor has a way out at that place.
TEST_F(EndToEnd, TwoQuickClicksOnTheWayBackNeverEndTheProgram) {
    TfrmMain* main = program->frmMain;
    for (int secondAfterMs : {150, 700}) {
        SCOPED_TRACE(secondAfterMs);
        Press(main, "btnKTRW");
        ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));
        // Where the first click lands (the window drops its movie on closing).
        QQuickItem* back = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            back = FindItem(dynamic_cast<QmlStage*>(program->frmKtrw->Flashbg)->MovieRoot(),
                            QStringLiteral("btnExit"));
            return back != nullptr;
        }));
        const QPoint spot =
            back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
        Press(program->frmKtrw, "btnExit");
        ASSERT_TRUE(OnScreen(main));
        fixture.Advance(secondAfterMs);
        QTest::qWait(secondAfterMs);
        QTest::mouseClick(View(main), Qt::LeftButton, Qt::NoModifier, spot);
        if (secondAfterMs < StageForm::kInputGuardMs) {
            // Inside the guard not even a door of the menu opens.
            QQuickItem* door = FindItem(dynamic_cast<QmlStage*>(main->Flashbg)->MovieRoot(),
                                        QStringLiteral("btnKTRW"));
            ASSERT_NE(door, nullptr);
            QTest::mouseClick(
                View(main), Qt::LeftButton, Qt::NoModifier,
                door->mapToScene(QPointF(door->width() / 2, door->height() / 2)).toPoint());
        }
        QTest::qWait(100);
        EXPECT_EQ(fixture.quits, 0);
        EXPECT_TRUE(OnScreen(main));
        EXPECT_FALSE(program->frmKtrw->Visible());
        QQuickItem* question = FindItem(dynamic_cast<QmlStage*>(main->Flashbg)->MovieRoot(),
                                        QStringLiteral("btnExitConfirm"));
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->isVisible());
        EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
        EXPECT_TRUE(fixture.dialogs.WebPages().isEmpty());
    }
}

// The menu, picture recognition, the animals and their practice, and back, with
// the keyboard alone.
TEST_F(EndToEnd, TheKeyboardAloneGoesToThePracticeAndBack) {
    TfrmMain* main = program->frmMain;
    Settle();
    ASSERT_TRUE(TabTo(main, "btnKTRW"));
    Type(main, {Qt::Key_Return});
    ASSERT_TRUE(WaitFor([&] { return OnScreen(program->frmKtrw) && !OnScreen(main); }));

    Settle();
    ASSERT_TRUE(TabTo(program->frmKtrw, "btnDW"));
    Type(program->frmKtrw, {Qt::Key_Space});
    Tfrmktrwall* learning = program->frmktrwall;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(learning) && !OnScreen(program->frmKtrw); }));

    Settle();
    ASSERT_TRUE(TabTo(learning, "btnnext"));
    Type(learning, {Qt::Key_Return});
    EXPECT_EQ(learning->PictureIndex, 1);
    ASSERT_TRUE(TabTo(learning, "btnpractice"));
    Type(learning, {Qt::Key_Return});
    Tfrmktrw_lianxi* practice = program->frmktrw_lianxi;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(practice) && !OnScreen(learning); }));

    Settle();
    const QByteArray rightCard = "choice" + Variable(practice, "strkey").toLatin1();
    ASSERT_TRUE(TabTo(practice, rightCard.constData()));
    Type(practice, {Qt::Key_Return});
    ASSERT_TRUE(WaitFor([&] { return practice->PracticeTotal == 1; }));
    EXPECT_EQ(practice->PracticeRight, 1);

    Type(practice, {Qt::Key_Escape});
    ASSERT_TRUE(OnScreen(learning));
    EXPECT_FALSE(practice->Visible());
    Settle();
    Type(learning, {Qt::Key_Escape});
    ASSERT_TRUE(OnScreen(program->frmKtrw));
    Settle();
    Type(program->frmKtrw, {Qt::Key_Escape});
    EXPECT_TRUE(OnScreen(main));
    EXPECT_FALSE(program->frmKtrw->Visible());
    // Escape on the menu is no way out of the program.
    Settle();
    Type(main, {Qt::Key_Escape});
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_TRUE(OnScreen(main));
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
