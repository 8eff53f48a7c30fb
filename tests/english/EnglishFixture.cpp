/*
 * Builds the program of doubles and walks it into the English corner the way a child would. Start
 * makes the main window and the lasting windows, keeps the corner window found among the top-level
 * widgets, and shows the main window. OpenCorner and OpenLetters then raise a stage button and
 * fire the opener's leave step, so they need Start first.
 */
#include "EnglishFixture.h"

#include "activities/english/UKxxzm.h"
#include "activities/english/UYygj.h"
#include "shell/UMain.h"

#include <QCoreApplication>

namespace ludora::testing {

Program& EnglishTest::Start() {
    program = &fixture.MakeProgram();
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
    program->frmMain = CreateForm<TfrmMain>(*program);
    program->areas.CreateLastingWindows(55, *program);
    // If several corner windows exist the last one listed is kept; if none, corner stays null.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Tfrmyygj*>(widget))
            corner = found;
    }
    program->frmMain->Show();
    return *program;
}

bool EnglishTest::OnScreen(const StageForm* window) const {
    return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
}

void EnglishTest::Settle() {
    // Deferred deletes go first so windows closed with deleteLater are really gone before a test
    // counts them with Alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Tfrmyygj* EnglishTest::OpenCorner() {
    StageOf(program->frmMain).Raise(QStringLiteral("btnYYGJ"));
    LeaveScreen(program->frmMain);
    return corner;
}

Tfrmkxxzm* EnglishTest::OpenLetters() {
    OpenCorner();
    StageOf(corner).Raise(QStringLiteral("btnkxxzm"));
    LeaveScreen(corner);
    return Showing<Tfrmkxxzm>();
}

} // namespace ludora::testing
