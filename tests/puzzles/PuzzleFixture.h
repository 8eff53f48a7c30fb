#pragma once
// The puzzle camp on a program of doubles: the main window, the camp and the
// teaser window made as at start-up, a few puzzle pictures and small teaser
// and riddle tables written as needed.
#include "ProgramFixture.h"

#include "activities/WindowRoutes.h"
#include "shell/StageForm.h"

#include <gtest/gtest.h>

namespace ludora {
class Tfrmyzxly;
class Tfrmjzw;
} // namespace ludora

namespace ludora::testing {

class PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Pictures 1..count, each a small drawing.
    void WritePictures(int count) const;
    // n entries "问题<i>" / "答案<i>" in Data/XML/<list>.xml.
    void WriteQuestions(const QString& list, int count) const;

    static FakeStage& StageOf(const StageForm* window) {
        return *static_cast<FakeStage*>(window->Flashbg);
    }
    // The visible window of a kind (one at a time in the camp).
    template <class T> T* Showing() const { return dynamic_cast<T*>(LiveWindow<T>(*program)); }
    bool OnScreen(const StageForm* window) const {
        return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
    }
    // Opens the camp from the menu; the menu leaves the screen.
    void OpenCamp();
    // Raises a command on the camp and lets it leave the screen.
    void OpenFromCamp(const char* command);
    static void Settle();

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmyzxly* camp = nullptr;
};

} // namespace ludora::testing
