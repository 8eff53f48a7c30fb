#pragma once
// The story list window: one window, made at start-up, that plays whichever of
// the sixteen lesson lists a corner asks for (stories, the classic, games,
// lessons). It takes the list's name as its caption, finds the lesson folder
// from the table below, and on closing brings back the corner named in Hint.
#include "content/LessonListWindow.h"

#include <QHash>
#include <QPointer>

#include <vector>

namespace ludora {

struct StoryList {
    QString name;    // the caption and Data/XML/<name>.xml
    QString folder;  // lessons are Data/RES/<folder>/<n>.dat
    QString hint;    // the corner that opens it ("" for none)
    QString command; // the corner's command word ("" for none)
};

// The sixteen lists, in the order of the table the corners are built from.
const std::vector<StoryList>& StoryLists();
// The list called name, or null.
const StoryList* FindStoryList(const QString& name);
// The list a corner known as `hint` opens with `command`, or null.
const StoryList* StoryListOpenedBy(const QString& hint, const QString& command);
// The hints the window knows how to return to.
bool IsReturnHint(const QString& hint);

class Tfrmdzg final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmdzg(Program& program);
    static LessonListSpec Values();

    // Readies the window for list `name`, opened by `opener`, which the
    // return table knows as `hint`. The caller then shows the window.
    void Prepare(StageForm& opener, const QString& hint, const QString& name);

    QString ListName;   // set by the opener
    QString FolderCode; // looked up when shown; "" for a name not in the table

    // The window the return table gives for Hint, or null.
    StageForm* ReturnWindow() const;
    // True while the lesson on show has no movie (the board then says so).
    bool LessonMissing() const { return lessonMissing_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void LessonShown(int index) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    QHash<QString, QPointer<StageForm>> corners_; // hint -> the corner that used it
    bool lessonMissing_ = false;
};

// The way every corner opens a list: readies the program's story list window
// and opens it from the corner. False when there is no such window.
bool OpenStoryList(StageForm& opener, const QString& hint, const QString& name);
// The program's story list window (for the window routes), or null.
StageForm* StoryListWindow(Program& program);

} // namespace ludora
