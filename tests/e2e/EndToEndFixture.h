#pragma once
// The real program, offscreen: real stages, the generated Data/ with its real
// movies, lists and pictures. Only the boxes (scripted) and the sound output
// (silent) are doubles. Buttons are pressed with the mouse, as a child would.
#include "MovieItems.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/StageForm.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace ludora::testing {

// The newest window of type T that is showing.
template <class T> T* ShowingWindow() {
    T* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<T*>(widget); window && window->Visible())
            found = window;
    }
    return found;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        program = fixture.StartWithBuiltData(stages);
        ASSERT_NE(program, nullptr) << "the data target has not run, or the program did not start";
    }

    // Presses the movie element named `name` on a window's stage with the mouse,
    // after the pause a child makes on a window that has just appeared.
    void Press(StageForm* window, const char* name) {
        ASSERT_NE(window, nullptr);
        PressOn(window->Flashbg, name);
    }
    // The same on any stage of a window (a lesson stage, say).
    void PressOn(Stage* on, const char* name) {
        auto* stage = dynamic_cast<QmlStage*>(on);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(stage->MovieRoot(), nullptr) << stage->Movie().toStdString();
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

} // namespace ludora::testing
