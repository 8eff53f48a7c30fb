#pragma once
// Runs one movie of the generated Data/ in a real stage, as a window does, and
// lets a test press its elements and read what it shows. Every warning the
// engine logs while the movie runs is collected: a movie must log none.
#include "platform/stage/QmlStage.h"

#include <QPair>
#include <QQuickItem>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace ludora::testing {

// The program folder of this build (ends with '/'); its Data/ is the one the
// content tool made.
QString BuildProgramFolder();

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads Data/<relative> of the program folder into a stage of the given
    // size; fails the test when the file is missing or does not load.
    bool Load(const QString& relative, QSize size = QSize(1024, 640));

    Stage& stage() { return *stage_; }
    QQuickItem* Root() const { return stage_ ? stage_->MovieRoot() : nullptr; }

    // The element with this objectName; a visible one is preferred.
    QQuickItem* Find(const QString& objectName) const;
    // Clicks the middle of the visible element (left button, as a child does).
    void Click(const QString& objectName);
    static QString AccessibleName(QQuickItem* item);
    // The texts of every visible Text element.
    QStringList VisibleTexts() const;
    bool ShowsText(const QString& text) const { return VisibleTexts().contains(text); }

    // Every (command word, label) pair is a visible element with that
    // objectName and accessible name, showing the label, and pressing it raises
    // exactly that command.
    void CheckDoors(const QList<QPair<const char*, const char*>>& doors);

    // Commands raised since the last TakeCommands(): "word" or "word args".
    QStringList TakeCommands();
    // Waits until a command arrives (the movie may show something first).
    bool WaitForCommand(int timeoutMs = 4000);
    static void Wait(int ms);

    // Warnings logged so far (TearDown fails on any).
    QStringList Warnings() const;

private:
    std::unique_ptr<QWidget> host_;
    std::unique_ptr<QmlStage> stage_;
    QStringList commands_;
};

} // namespace ludora::testing
