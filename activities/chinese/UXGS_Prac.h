#pragma once
// The poem practice: every question of the practice file once, in a random
// order drawn at each opening; the stage judges the answer, the window keeps
// the order, the position and the sounds.
#include "shell/StageForm.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace ludora {

class TLessonListWindow;

class TfrmXGS_Prac final : public StageForm {
    Q_OBJECT
public:
    explicit TfrmXGS_Prac(Program& program);

    struct Question {
        QString topic, key, a, b, c, d;
    };
    // The questions of a practice file in file order (only `list` elements);
    // empty when the file is missing or broken.
    static QList<Question> ReadQuestions(const QString& file);

    QPointer<TLessonListWindow> Poems; // brought back on close
    QList<Question> LVList;
    QList<int> Order; // row numbers, a permutation of 0 .. count - 1
    int Position = 0;
    QTimer tim_chuti; // 1 s between a right answer and the next question

    void ShowQuestion();
    void tim_chutiTimer();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    bool askingToContinue_ = false;
};

} // namespace ludora
