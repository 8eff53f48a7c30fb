#pragma once
// A window of numbered lessons: its own stage draws frame, title and buttons;
// each lesson is a movie in a smaller stage made afresh for that lesson; the
// titles wait in a dark list at the left edge that opens when the pointer comes
// near; a double click enlarges the lesson to the whole window.
//
// The pinyin, poem, knowledge, idiom, tongue-twister, story and song windows
// differ only in the values of LessonListSpec and in a few commands of their
// own, which they handle before handing the rest to HandleLessonCommand.
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/StageForm.h"

#include <QColor>
#include <QPointer>
#include <QRect>

class QPushButton;

namespace ludora {

class TIListBox;

struct LessonListSpec {
    // How the title reaches the stage's "str_biaoti".
    enum class Title {
        OnShowBracketed,      // "【 title 】", only when the window is shown
        EveryLesson,          // the title as listed, for every lesson shown
        EveryLessonBracketed, // "【 title 】", for every lesson shown
        StepBracketed         // "【 title 】" when shown and after a step, a picked lesson plain
    };

    QString caption;
    QSize designClient;
    QString backgroundMovie; // relative to the program folder
    QString listName;        // Data/XML/<listName>.xml, also the catalogue name
    QString lessonFolder;    // lesson n is Data/RES/<lessonFolder>/<n>.dat
    QRect lessonRect;        // in 768 x 480 design units
    int revealMargin = 20;   // pixels from the stage's left edge
    int listItemHeight = 64;
    QColor listColor;
    QString listCaption = QStringLiteral("播放列表");
    Title title = Title::EveryLesson;
    QString titleOpen = QStringLiteral("【 ");
    QString titleClose = QStringLiteral(" 】");
    bool routeLessonCommands = false;

    // Command words of the stage (empty: the window has no such command).
    QString exitCommand = QStringLiteral("btnexit");
    QString priorCommand;
    QString nextCommand;
    QString replayCommand;
    QString catalogueCommand;

    // The two stepping boxes.
    MessageKind stepBoxKind = MessageKind::Warning;
    QString stepCaption;
    QString firstLessonText;
    QString lastLessonText;
};

class TLessonListWindow : public StageForm {
    Q_OBJECT
public:
    TLessonListWindow(Program& program, LessonListSpec spec);
    ~TLessonListWindow() override;

    const LessonListSpec& Spec() const { return spec_; }

    // Zero-based index of the lesson on show; the catalogue sets it and then
    // calls Getrec("iListIndex").
    int CurrentIndex = 0;
    // Set by the creator: the first lesson has no earlier stage to remove.
    bool FirstLesson = true;
    // The window that opened this one; closing brings it back on screen.
    QPointer<StageForm> Opener;

    TIListBox* lbList = nullptr;
    QPushButton* btnnotfull = nullptr;

    // "prior", "next", or "iListIndex" (CurrentIndex already set).
    void Getrec(const QString& strkey);
    // Shows the lesson selected in the list in a fresh lesson stage.
    void lbListClick();
    void btnnotfullClick();
    // Takes a lesson picked outside the window (the catalogue, the stage's own
    // list); false when the index is not a lesson of the list.
    bool GoToLesson(int index);

    Stage* LessonStage() const { return lessonStage_; }
    QString LessonMovie(int index) const;
    // Where the lesson stage is (window client pixels) and, when enlarged,
    // where it was before.
    QRect LessonRect() const { return lessonRect_; }
    QRect SavedLessonRect() const { return savedLessonRect_; }
    bool Enlarged() const;
    bool ListRevealed() const;

    // The pointer moved to x (client pixels) over the background stage or over
    // the lesson stage; a left double click on the lesson stage.
    void PointerOverStage(int x);
    void PointerOverLesson(int x);
    void LessonDoubleClicked();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // False when the word is none of the shared commands.
    bool HandleLessonCommand(const QString& command);
    // What a window adds to showing a lesson (after the stage is loaded).
    virtual void LessonShown(int index) { Q_UNUSED(index); }
    // Sends the current title to the stage in this window's title form (the
    // form for a lesson just shown may differ from the one after a step).
    void SendTitle(int index, bool lessonShown = false);
    void CatalogueRequest();
    // Loads the list of titles; the window stays usable when it is missing.
    void LoadLessonList();
    // Stops the lesson movie and its sound (a window opened over this one).
    void ParkLessonStage();
    // A window that serves several lists (the story lists, the music
    // collections) points itself at another one.
    LessonListSpec& EditSpec() { return spec_; }
    void RemoveLessonStage();
    // The list at the left edge, as tall as the main window's client area.
    void PlaceList();

private:
    void PlaceLessonStage();
    void RevealList(bool on);
    void StepBox(const QString& text);

    LessonListSpec spec_;
    QPointer<Stage> lessonStage_;
    QRect lessonRect_;
    QRect savedLessonRect_;
};

} // namespace ludora
