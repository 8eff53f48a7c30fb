/*
 * Runs the Chinese corner. It is a lasting window that hides on close and brings the main menu
 * back. Stage commands open the lesson windows, which are made for each opening with the corner as
 * their Opener. The kept classic and story windows are opened through OpenChild. The picture
 * topics are shown in the kept picture window with the corner hidden. The combined practice is
 * opened through OpenWindow.
 */
#include "activities/chinese/UYwtd.h"

#include "activities/chinese/URkl.h"
#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/Udzg.h"
#include "activities/chinese/Uszj.h"
#include "activities/chinese/Uxcy.h"
#include "activities/chinese/uxhz.h"
#include "activities/english/UZHLX.h"
#include "activities/pictures/UKtrwAll.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include <QLoggingCategory>

namespace ludora {
namespace {
Q_LOGGING_CATEGORY(lcCorner, "ludora.chinese")

// A lesson window made for this opening, which brings the corner back when it closes.
template <class T> void OpenLessonWindow(Tfrmywtd& corner) {
    auto* window = CreateForm<T>(corner.program);
    window->Opener = &corner;
    corner.OpenChild(window);
}
} // namespace

// Hidden on close rather than freed, so Program's pointer stays good.
Tfrmywtd::Tfrmywtd(Program& program_)
    : StageForm(program_, QStringLiteral("语文天地"), QSize(922, 452), CloseAction::Hide) {}

void Tfrmywtd::FormShow() {
    // The movie is loaded on each showing and rewound to frame 0, so the corner always starts at
    // its first frame.
    LoadMovie(QStringLiteral("Data/systxt/ywtd.dat"));
    ApplyScreenMode();
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
}

void Tfrmywtd::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    // The main menu is brought back only if it exists.
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmywtd::OpenChild(StageForm* child) {
    if (!child)
        return;
    // An exception from Show is caught and logged, so the corner stays up.
    try {
        child->Show();
    } catch (...) {
        qCWarning(lcCorner) << "showing" << child->windowTitle() << "failed";
    }
    // A child that did not come up must not take the corner with it.
    if (child->Visible() && !child->Closing())
        tim_form.start();
}

void Tfrmywtd::OpenPictureTopic(const QString& list) {
    Tfrmktrwall* learn = program.frmktrwall;
    if (!learn)
        return;
    // The list name is used both as the category and as its title.
    learn->PictureCategory = list;
    learn->PictureCategoryTitle = list;
    learn->ChineseCorner = this;
    learn->Show();
    // The corner hides only if the picture window actually came up.
    if (learn->Visible())
        Hide();
}

void Tfrmywtd::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnExit")) {
        Close();
    } else if (command == QLatin1String("btnxpy")) {
        OpenLessonWindow<Tfrmxpy>(*this);
    } else if (command == QLatin1String("btnxgs")) {
        OpenLessonWindow<Tfrmxgs>(*this);
    } else if (command == QLatin1String("btnxhz")) {
        OpenLessonWindow<Tfrmxhz>(*this);
    } else if (command == QLatin1String("btnxcy")) {
        OpenLessonWindow<Tfrmxcy>(*this);
    } else if (command == QLatin1String("btnrkl")) {
        OpenLessonWindow<Tfrmrkl>(*this);
    } else if (command == QLatin1String("btnszj")) {
        OpenChild(program.frmszj);
    } else if (const StoryList* list = StoryListOpenedBy(QStringLiteral("frmywtd"), command)) {
        if (program.frmdzg) {
            program.frmdzg->Prepare(*this, list->hint, list->name);
            OpenChild(program.frmdzg);
        }
    } else if (command == QLatin1String("btnddn")) {
        OpenPictureTopic(QStringLiteral("动动脑"));
    } else if (command == QLatin1String("btnbkzs")) {
        OpenPictureTopic(QStringLiteral("百科知识"));
    } else if (command == QLatin1String("btnzhlx")) {
        // Made for each command, with the corner and "语文" passed to its constructor.
        OpenWindow(CreateForm<Tfrmzhlx>(program, this, QStringLiteral("语文")));
    }
}

} // namespace ludora
