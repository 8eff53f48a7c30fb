// The real program, offscreen: real stages, the generated Data/ with its real
// movies, lists and pictures. Only the boxes (scripted) and the sound output
// (silent) are doubles. Buttons are pressed with the mouse, as a child would.
#include "MovieItems.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/USxly.h"
#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UReadXML.h"
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"

#include <QApplication>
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
        StartProgram(*program);
    }

    // Presses the movie element named `name` on a window's stage with the mouse.
    static void Press(StageForm* window, const char* name) {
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
        ClickItem(stage->Widget(), item);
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

TEST_F(EndToEnd, TheExitButtonEndsTheProgram) {
    Press(program->frmMain, "btnExit");
    EXPECT_EQ(fixture.quits, 1);
}

} // namespace
} // namespace ludora::testing
