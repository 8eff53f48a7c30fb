// The real program, offscreen: real stages, the generated Data/ with its real
// movies, lists and pictures. Only the boxes (scripted) and the sound output
// (silent) are doubles. Buttons are pressed with the mouse, as a child would.
#include "MovieItems.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UReadXML.h"
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's program folder gets the build's Data/ entries as links,
        // with its own copies of the two files the program writes (the notice
        // file and the settings file).
        const QString folder = fixture.folder;
        const QString built = QStringLiteral(LUDORA_BUILD_DIR "/Data/");
        ASSERT_TRUE(QFile::exists(built + "DLL/DFS.dll")) << "the data target has not run";
        QDir().mkpath(folder + "Data/systxt");
        QDir().mkpath(folder + "Data/self");
        for (const QString& entry :
             QDir(built).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != QLatin1String("systxt") && entry != QLatin1String("self"))
                QFile::link(built + entry, folder + "Data/" + entry);
        }
        for (const QString& entry : QDir(built + "systxt").entryList(QDir::Files)) {
            if (entry != QLatin1String("news.txt"))
                QFile::link(built + "systxt/" + entry, folder + "Data/systxt/" + entry);
        }
        MovieEngine::Configure(folder, fixture.audio.get());
        fixture.stageFactory = &stages;
        program = &fixture.MakeProgram();
        ASSERT_TRUE(StartProgram(*program));
    }

    // Presses the movie element named `name` on a window's stage with the mouse,
    // after the pause a child makes on a window that has just appeared.
    void Press(StageForm* window, const char* name) {
        ASSERT_NE(window, nullptr);
        auto* stage = dynamic_cast<QmlStage*>(window->Flashbg);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(stage->MovieRoot(), nullptr) << window->windowTitle().toStdString();
        QQuickItem* item = nullptr;
        // Entrance animations may still be running: press once it stands still.
        ASSERT_TRUE(WaitFor([&] {
            item = FindItem(stage->MovieRoot(), QLatin1String(name));
            return item && item->isVisible() && item->isEnabled() && item->opacity() > 0.99;
        })) << name
            << " is not there to press";
        QTest::qWait(400);
        fixture.Advance(StageForm::kInputGuardMs);
        ClickItem(stage->Widget(), item);
    }
    static QQuickWidget* View(StageForm* window) {
        return static_cast<QQuickWidget*>(window->Flashbg->Widget());
    }
    // Keys typed on a window's stage.
    static void Type(StageForm* window, const QList<QKeyCombination>& keys) {
        for (QKeyCombination key : keys)
            QTest::keyClick(View(window), key.key(), key.keyboardModifiers());
    }
    static QString Focused(StageForm* window) {
        QQuickItem* item = View(window)->quickWindow()->activeFocusItem();
        return item ? item->objectName() : QString();
    }
    // Tabs until the element named `name` has the focus; false when it never does.
    static bool TabTo(StageForm* window, const char* name) {
        for (int i = 0; i < 40 && Focused(window) != QLatin1String(name); ++i)
            Type(window, {Qt::Key_Tab});
        return Focused(window) == QLatin1String(name);
    }
    // A window has just appeared: the child looks before pressing.
    void Settle() {
        QTest::qWait(400);
        fixture.Advance(StageForm::kInputGuardMs);
    }
    static QString Variable(StageForm* window, const char* name) {
        return window->Flashbg->GetVariable(QLatin1String(name));
    }
    bool OnScreen(StageForm* window) const {
        return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
    }

    ProgramFixture fixture{ProgramFixture::Screen(1280, 800)};
    QmlStageFactory stages;
    Program* program = nullptr;
};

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
