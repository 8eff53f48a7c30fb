// Start-up: the splash layout from the settings file and the progress steps.
#include "ProgramFixture.h"

#include "shell/Startup.h"
#include "shell/UMain.h"
#include "shell/USplash.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QProgressBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

TEST(Splash, WindowedSettingGivesACentredBorderedWindowOfFourFifths) {
    ProgramFixture fixture(ProgramFixture::Screen(1280, 1024, QMargins(4, 28, 4, 4)));
    fixture.Write(QStringLiteral("Data/self/Set.ini"), "[UserSet]\r\nbFullScreen=0\r\n");
    Program& program = fixture.MakeProgram();
    auto* splash = CreateForm<Tfrmsplash>(program);
    splash->Show();
    EXPECT_TRUE(splash->Geometry().bordered);
    EXPECT_EQ(splash->Height(), 1024 * 4 / 5);
    const int client = 1024 * 4 / 5 - 32;
    EXPECT_EQ(splash->ClientWidth(), 768 * client / 480);
    EXPECT_EQ(splash->Left(), (1280 - splash->Width()) / 2);
    EXPECT_EQ(splash->Top(), (1024 - splash->Height()) / 2 - 8);
    EXPECT_TRUE(fixture.StageOf(splash)->Movie().endsWith(QStringLiteral("Data/systxt/ST.txt")));
    EXPECT_TRUE(fixture.StageOf(splash)->IsPlaying());
}

TEST(Splash, NoSettingsFileCoversTheScreen) {
    ProgramFixture fixture(ProgramFixture::Screen(1280, 1024, QMargins(4, 28, 4, 4)));
    Program& program = fixture.MakeProgram();
    auto* splash = CreateForm<Tfrmsplash>(program);
    splash->Show();
    EXPECT_FALSE(splash->Geometry().bordered);
    EXPECT_EQ(QRect(splash->Left(), splash->Top(), splash->Width(), splash->Height()),
              QRect(0, 0, 1280, 1024));
    // Laying out for the mode changes the border only: the splash stays on top.
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The bar lies along the bottom from the first frame on, before any step sets
// the bar again.
TEST(Splash, BarLiesAlongTheBottomAsShown) {
    for (const char* settings : {"", "[UserSet]\r\nbFullScreen=0\r\n"}) {
        SCOPED_TRACE(settings);
        ProgramFixture fixture(ProgramFixture::Screen(1280, 1024, QMargins(4, 28, 4, 4)));
        if (*settings)
            fixture.Write(QStringLiteral("Data/self/Set.ini"), settings);
        Program& program = fixture.MakeProgram();
        auto* splash = CreateForm<Tfrmsplash>(program);
        splash->SetProgress(10);
        splash->Show();
        const int width = splash->width();
        const int height = splash->height();
        EXPECT_EQ(QSize(width, height), QSize(splash->ClientWidth(), splash->ClientHeight()));
        EXPECT_EQ(splash->ProgressBar1->geometry(), QRect(0, height - 23, width, 23));
    }
}

// The show handler lays the window out in steps (border, then bounds); the
// window appears once, already where and as large as it ends up.
TEST(Splash, AppearsOnceAtItsFinalPlace) {
    ProgramFixture fixture(ProgramFixture::Screen(1280, 1024, QMargins(4, 28, 4, 4)));
    Program& program = fixture.MakeProgram();
    auto* splash = CreateForm<Tfrmsplash>(program);
    struct Watch : QObject {
        QList<QSize> shownAt;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                shownAt.append(static_cast<QWidget*>(watched)->size());
            return false;
        }
    } watch;
    splash->installEventFilter(&watch);
    splash->Show();
    EXPECT_EQ(watch.shownAt, QList<QSize>{QSize(1280, 1024)});
    EXPECT_EQ(splash->size(), QSize(1280, 1024));
}

// Start-up runs without an event loop, so each step paints the bar itself,
// once: every paint of the splash waits for the display server.
TEST(Splash, EachStepPaintsTheBarOnce) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    auto* splash = CreateForm<Tfrmsplash>(program);
    splash->SetProgress(10);
    splash->Show();
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    splash->ProgressBar1->installEventFilter(&counter);
    struct Case {
        int progress;
        int paints;
    };
    for (const Case c : {Case{20, 1}, Case{45, 1}, Case{45, 0}, Case{46, 1}, Case{100, 1}}) {
        SCOPED_TRACE(c.progress);
        counter.paints = 0;
        splash->SetProgress(c.progress);
        EXPECT_EQ(counter.paints, c.paints);
        EXPECT_EQ(splash->ProgressBar1->value(), c.progress);
    }
}

// The bar fills from the left with warm colours over its dark track.
TEST(Splash, ProgressBarFillsItsShare) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    auto* splash = CreateForm<Tfrmsplash>(program);
    splash->Show();
    const QColor track(0x1b, 0x1b, 0x2f);
    struct Case {
        int progress;
        double filledUpTo; // share of the width
    };
    for (const Case c : {Case{0, 0.0}, Case{10, 0.1}, Case{45, 0.45}, Case{100, 1.0}}) {
        SCOPED_TRACE(c.progress);
        splash->SetProgress(c.progress);
        const QImage bar = splash->ProgressBar1->grab().toImage();
        ASSERT_FALSE(bar.isNull());
        const int y = bar.height() / 2;
        const int filled = static_cast<int>(bar.width() * c.filledUpTo);
        if (filled > 2) {
            EXPECT_NE(bar.pixelColor(1, y), track);
            EXPECT_GT(bar.pixelColor(1, y).red(), 200); // the orange end
            EXPECT_NE(bar.pixelColor(filled - 2, y), track);
        }
        if (filled < bar.width() - 2) {
            EXPECT_EQ(bar.pixelColor(filled + 2, y), track);
        }
    }
}

// The splash is painted as it is shown, before the long steps, and once: each
// paint waits for the display.
TEST(Startup, TheSplashIsPaintedOnceBeforeTheWindowsAreMade) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    struct SplashPaints : QObject {
        int paints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && qobject_cast<Tfrmsplash*>(watched))
                ++paints;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    ShowSplash(program);
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, 1);
}

TEST(Startup, ProgressRunsFromTenToAHundredBeforeTheMenuShows) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    QList<int> progress;
    int progressWhenMenuShown = -1;
    Tfrmsplash* splash = ShowSplash(program);
    progress.append(splash->ProgressBar1->value());
    QObject::connect(splash->ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
        progress.append(value);
        if (program.frmMain && value == 45)
            QObject::connect(program.frmMain, &StageForm::Shown,
                             [&] { progressWhenMenuShown = splash->ProgressBar1->value(); });
    });
    CreateWindows(program, *splash);

    EXPECT_THAT(progress, ::testing::ElementsAre(10, 20, 45, 50, 55, 60, 65, 70, 75, 80, 83, 86, 90,
                                                 95, 100));
    EXPECT_EQ(progressWhenMenuShown, 100);
    EXPECT_TRUE(program.frmMain->Visible());
    EXPECT_FALSE(splash->Visible());
    // The windows that live for the whole run exist but are not shown.
    const QList<StageForm*> lasting = {program.frmKtrw.data(), program.frmktrwall.data(),
                                       program.frmktrw_lianxi.data(), program.frm_PubForm.data()};
    for (StageForm* window : lasting) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Visible());
    }
}

} // namespace
} // namespace ludora::testing
