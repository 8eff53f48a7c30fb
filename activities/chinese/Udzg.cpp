/*
 * Holds the table of the sixteen lesson lists and the one window that plays them. A corner calls
 * OpenStoryList, which passes the opener, its hint and the list name to Prepare and then opens the
 * window. On each showing the window looks up the name in the table to get the lesson folder,
 * resets the per-showing state and rewrites the list part of its specification. On close it hides
 * and brings back the corner recorded for its hint. Catalogue owners are registered once in the
 * constructor, one for every name in the table.
 */
#include "activities/chinese/Udzg.h"

#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

#include <QFileInfo>

namespace ludora {
namespace {

// The name goes through UTF-8 because it holds Chinese text, while folder, hint and command are
// plain ASCII.
StoryList List(const char* name, const char* folder, const char* hint, const char* command) {
    return {QString::fromUtf8(name), QString::fromLatin1(folder), QString::fromLatin1(hint),
            QString::fromLatin1(command)};
}

} // namespace

// Built once on first call and never changed, so pointers returned by the lookups below stay valid
// for the life of the program.
const std::vector<StoryList>& StoryLists() {
    static const std::vector<StoryList> lists = {
        List("弟子规", "dzg", "frmywtd", "btndzg"),
        List("语文游戏", "ywyx", "frmywtd", "btnywyx"),
        List("童话故事", "tonghua", "frmywtd", "btnthgs"),
        List("寓言故事", "cstory", "frmywtd", "btnyygs"),
        List("英语故事", "estory", "frmyygj", "btngsxs"),
        List("快乐连线", "kllx", "frmwsqqs", "kllx"),
        List("布置与装扮", "bzyzb", "frmwsqqs", "bzyzb"),
        List("趣味填色", "qwts", "frmwsqqs", "qwts"),
        List("跟我学折纸", "gwxzz", "frmwsqqs", "gwxzz"),
        List("轻松说口语", "qssky", "frmyygj", "btnqssky"),
        List("趣味游戏", "qwyx", "frmyygj", "btnqwyx"),
        List("数学游戏", "sxyx", "frmsxly", "btnsxyx"),
        List("数学讲堂", "sxjt", "frmsxly", "btnsxjt"),
        List("图形天地", "txtd", "frmsxly", "btntxtd"),
        List("七巧板", "qqb", "frmyzxly", "btnqqbxx"),
        List("空间与方位", "kjyfw", "frmsxly", "btnkjyfw"),
    };
    return lists;
}

// A linear search that returns the first entry whose name matches exactly, and null when no entry
// matches.
const StoryList* FindStoryList(const QString& name) {
    for (const StoryList& list : StoryLists()) {
        if (list.name == name)
            return &list;
    }
    return nullptr;
}

// An empty command never matches, so a corner with no command word gets null even if the hint is
// known.
const StoryList* StoryListOpenedBy(const QString& hint, const QString& command) {
    if (command.isEmpty())
        return nullptr;
    for (const StoryList& list : StoryLists()) {
        if (list.hint == hint && list.command == command)
            return &list;
    }
    return nullptr;
}

// Only these five hints are kept in corners_ and given back by ReturnWindow; any other hint, empty
// included, leads nowhere on close.
bool IsReturnHint(const QString& hint) {
    static const QStringList hints = {QStringLiteral("frmyygj"), QStringLiteral("frmywtd"),
                                      QStringLiteral("frmwsqqs"), QStringLiteral("frmsxly"),
                                      QStringLiteral("frmyzxly")};
    return hints.contains(hint);
}

// The caption, list name, lesson folder and step caption are left unset here because FormShow
// fills them for whichever list was asked for.
LessonListSpec Tfrmdzg::Values() {
    LessonListSpec spec;
    spec.designClient = QSize(794, 452);
    spec.backgroundMovie = QStringLiteral("Data/systxt/DHTY.txt");
    spec.lessonRect = QRect(49, 72, 518, 389);
    spec.listItemHeight = 64;
    spec.listColor = QColor(85, 85, 85);
    spec.title = LessonListSpec::Title::EveryLesson;
    spec.routeLessonCommands = true;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    // The catalogue follows the list on show, so the window answers it itself.
    spec.firstLessonText = QStringLiteral("已经是第一个学习内容！");
    spec.lastLessonText = QStringLiteral("已经是最后一个学习内容！\n\n"
                                         "您可以通过右上方的［目录］按钮进行浏览学习！");
    return spec;
}

// Every table name gets its own owner, and every owner points at this one window. An owner answers
// only while the window is visible and showing that list, and only if GoToLesson succeeds. Any
// other request gets false.
Tfrmdzg::Tfrmdzg(Program& program_) : TLessonListWindow(program_, Values()) {
    for (const StoryList& list : StoryLists()) {
        const QString name = list.name;
        RegisterCatalogueOwner(program, name, this, [this, name](int index) {
            return Visible() && ListName == name && GoToLesson(index);
        });
    }
}

// The opener is kept through a QPointer, so a corner that is later destroyed becomes null rather
// than a dangling pointer. A second Prepare with the same hint replaces the earlier corner.
void Tfrmdzg::Prepare(StageForm& opener, const QString& hint, const QString& name) {
    Hint = hint;
    ListName = name;
    if (IsReturnHint(hint))
        corners_.insert(hint, &opener);
}

// Returns null for an unknown hint, for a known hint that was never recorded, and for a recorded
// corner that no longer exists.
StageForm* Tfrmdzg::ReturnWindow() const {
    return IsReturnHint(Hint) ? corners_.value(Hint).data() : nullptr;
}

void Tfrmdzg::FormShow() {
    // A name the table does not know gets no folder at all: the folder of
    // the previous showing would play another list's lessons.
    const StoryList* list = FindStoryList(ListName);
    // An unknown name leaves FolderCode empty, and the board command handler then refuses the
    // catalogue.
    FolderCode = list ? list->folder : QString();
    // The specification is edited before the base FormShow runs, so that showing already uses this
    // list's name, folder and caption.
    LessonListSpec& spec = EditSpec();
    spec.caption = ListName;
    spec.listName = list ? list->name : QString();
    spec.lessonFolder = FolderCode;
    spec.stepCaption = QStringLiteral("[ ") + ListName + QStringLiteral(" ] 说明！");
    setWindowTitle(ListName);

    // Nothing of the previous showing may linger: its parked lesson, its
    // enlarged view, its open list.
    RemoveLessonStage();
    if (Enlarged())
        btnnotfullClick();
    lbList->hide();
    lessonMissing_ = false;
    // Clears the missing mark left by the previous showing before any lesson of this showing is
    // shown.
    Flashbg->SetVariable(QStringLiteral("str_missing"), QStringLiteral("false"));
    Flashbg->SetVariable(QStringLiteral("str_type"), FolderCode);
    TLessonListWindow::FormShow();
}

void Tfrmdzg::LessonShown(int index) {
    // A lesson counts as missing when its movie file does not exist under the program's data
    // files. The board is told through str_missing, and the lesson stage is hidden while the mark
    // is set.
    lessonMissing_ = !QFileInfo::exists(program.DataFile(LessonMovie(index)));
    Flashbg->SetVariable(QStringLiteral("str_missing"),
                         lessonMissing_ ? QStringLiteral("true") : QStringLiteral("false"));
    // The board says calmly what an empty stage would leave unsaid.
    if (Stage* stage = LessonStage(); stage && stage->Widget())
        stage->Widget()->setVisible(!lessonMissing_);
}

void Tfrmdzg::FlashbgFSCommand(const QString& command, const QString& args) {
    // The catalogue is answered here and not by the base window. It opens only when the list has a
    // folder and at least one item; otherwise the command is swallowed without reaching the base
    // handler.
    if (command == QLatin1String("btnmulu")) {
        if (!FolderCode.isEmpty() && lbList->GetCount() > 0)
            CatalogueRequest();
        return;
    }
    TLessonListWindow::FlashbgFSCommand(command, args);
}

void Tfrmdzg::FormClose(CloseAction& action) {
    // The window is only hidden and never freed, because the program keeps it and OpenStoryList
    // reuses it.
    action = CloseAction::Hide;
    ResumeMusic();
    if (StageForm* corner = ReturnWindow())
        corner->FlipOffScreen();
    ParkLessonStage();
}

StageForm* StoryListWindow(Program& program) {
    return program.frmdzg;
}

bool OpenStoryList(StageForm& opener, const QString& hint, const QString& name) {
    // All corners share this one window, so opening a new list re-prepares the same object.
    Tfrmdzg* window = opener.program.frmdzg;
    if (!window)
        return false;
    window->Prepare(opener, hint, name);
    opener.OpenWindow(window);
    return true;
}

} // namespace ludora
