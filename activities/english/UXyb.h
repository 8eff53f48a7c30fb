#pragma once
// Follow me, phonetic symbols: the 48 symbols in 13 groups, one lesson movie
// per group in the manner of the lesson list window, a reading view with all
// symbols in one chart, and the symbol pair game.
#include "content/LessonListWindow.h"

namespace ludora {

class Tfrmxyb final : public TLessonListWindow {
    Q_OBJECT
public:
    Tfrmxyb(Program& program, StageForm* corner);
    static LessonListSpec Values();
    // The topic sent as "strtopic" for each group.
    static const QStringList& Topics();

    // True while the reading view's chart replaces the symbol view.
    bool ReadingView() const { return readingView_; }

protected:
    void FormShow() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void LessonShown(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // In the reading view closing means going back to the symbols.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowSymbolView();
    void ShowReadingView();

    bool readingView_ = false;
};

} // namespace ludora
