#pragma once
// Learn numbers: counting, comparing and sequence practice fed by the number
// questions, a spoken-number quiz, and four short lesson movies played in a
// second stage with a panel of lesson buttons beside it.
#include "activities/maths/ParkActivity.h"
#include "activities/maths/U_Pub_Chuti.h"

#include <QPointer>
#include <QTimer>

class QPushButton;

namespace ludora {

class Tfrmsdxx final : public ParkActivity {
    Q_OBJECT
public:
    // `park` is brought back when this window closes.
    Tfrmsdxx(Program& program, StageForm* park);
    ~Tfrmsdxx() override;

    // The lesson movies, in the order of their buttons.
    static const QStringList& Lessons();

    NumberQuestions Chuti;
    Stage* FlashPlay_Main = nullptr; // the lesson player; null until a lesson plays
    QString LessonName;              // the lesson last loaded
    QWidget* pnl_dh = nullptr;       // the lesson buttons, shown with the player
    QTimer tim_xueshuzi;
    QTimer tim_100rz;

    // Fills one practice screen (frame 23, 27, 29 or 31) with a new question.
    void ShowQuestion(int frame);
    void ShowNumberQuestion();
    // Rebuilds the lesson player and plays the named lesson; names other
    // than the four lessons are refused.
    bool PlayLesson(const QString& name);
    void tim_xueshuziTimer();
    void tim_100rzTimer();

protected:
    void FormCreate() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlayTitle();
    void LayoutLessonPanel();
};

} // namespace ludora
