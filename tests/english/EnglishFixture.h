#pragma once
// The English corner on a program of doubles: the main window and the
// corner made as at start-up, with letter names and effect sounds whose
// lengths tell them apart.
#include "ProgramFixture.h"

#include "shell/StageForm.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace ludora {
class Tfrmyygj;
class Tfrmkxxzm;
} // namespace ludora

namespace ludora::testing {

class EnglishTest : public ::testing::Test {
protected:
    Program& Start();

    static FakeStage& StageOf(const StageForm* window) {
        return *static_cast<FakeStage*>(window->Flashbg);
    }
    // The newest window of type T that is up and not closing.
    template <class T> static T* Showing() {
        T* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(widget);
                window && window->Visible() && !window->Closing())
                found = window;
        }
        return found;
    }
    template <class T> static int Alive() {
        int n = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            n += qobject_cast<T*>(widget) ? 1 : 0;
        return n;
    }
    bool OnScreen(const StageForm* window) const;
    static void LeaveScreen(StageForm* opener) {
        if (opener->tim_form.isActive())
            opener->tim_formTimer();
    }
    static void Settle();

    Tfrmyygj* OpenCorner();
    Tfrmkxxzm* OpenLetters();

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmyygj* corner = nullptr;
};

} // namespace ludora::testing
