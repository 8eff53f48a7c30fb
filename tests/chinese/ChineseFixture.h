#pragma once
// The Chinese corner on a program of doubles: the main window, the corner, the
// picture learning window and the wrong-answer box, with small lesson lists,
// a small character book and a small practice file written as needed.
#include "ProgramFixture.h"

#include "activities/chinese/CharacterBook.h"
#include "content/LessonListWindow.h"
#include "shell/StageForm.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace ludora::testing {

class ChineseTest : public ::testing::Test {
protected:
    Program& Start();
    // A lesson list whose titles are stored plain, as the lesson windows read them.
    void WriteLessons(const QString& list, const QStringList& titles) const;
    static QStringList Titles(int count);
    void WriteBook(const QList<BookEntry>& book) const;
    // n characters with distinct pinyin ("字0".."字n-1" read "zi0"..).
    static QList<BookEntry> Book(int count);
    // n questions "问题<r>" whose key is "a".
    void WritePoemQuestions(int count, bool commentBetween = false) const;

    static FakeStage& StageOf(const StageForm* window) {
        return *static_cast<FakeStage*>(window->Flashbg);
    }
    static FakeStage* LessonOf(const TLessonListWindow* window) {
        return static_cast<FakeStage*>(window->LessonStage());
    }
    // The newest window of type T that is showing.
    template <class T> static T* Showing() {
        T* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(widget); window && window->Visible())
                found = window;
        }
        return found;
    }
    bool OnScreen(const StageForm* window) const;
    // Runs the 20 ms timer of a window that opened another, as the event loop would.
    static void LeaveScreen(StageForm* opener) {
        if (opener->tim_form.isActive())
            opener->tim_formTimer();
    }
    // Lets deleteLater run.
    static void Settle();

    ProgramFixture fixture;
    Program* program = nullptr;
};

} // namespace ludora::testing
