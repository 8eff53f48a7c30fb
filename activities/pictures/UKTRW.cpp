/*
 * The picture recognition hub window. Each category command hands its list name and practice title
 * to the learning window, clears that window's ChineseCorner and opens it. btnExit closes the hub,
 * and btncyc builds a new guessing-game window each time. Closing only hides the hub, calls
 * FlipOffScreen on the main window and calls LoadPlaceholder.
 */
#include "activities/pictures/UKTRW.h"

#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

namespace ludora {

TfrmKtrw::TfrmKtrw(Program& program_)
    : StageForm(program_, QStringLiteral("看图认物"), QSize(922, 452), CloseAction::Hide) {}

// Shared with Tfrmktrwall, whose constructor registers a catalogue owner for each name here.
const QList<TfrmKtrw::Category>& TfrmKtrw::Categories() {
    static const QList<Category> categories = {
        {"btnYSXZ", QStringLiteral("颜色形状"), QStringLiteral("颜色·形状篇")},
        {"btnRW", QStringLiteral("认识人物"), QStringLiteral("人物篇")},
        {"btnYW", QStringLiteral("认识衣物"), QStringLiteral("衣物篇")},
        {"btnSHYP", QStringLiteral("生活用品"), QStringLiteral("生活用品篇")},
        {"btnWHYP", QStringLiteral("文化用品"), QStringLiteral("文化用品篇")},
        {"btnJTGJ", QStringLiteral("交通工具"), QStringLiteral("交通工具篇")},
        {"btnMLZR", QStringLiteral("美丽自然"), QStringLiteral("美丽自然篇")},
        {"btnCJSC", QStringLiteral("常见蔬菜"), QStringLiteral("常见蔬菜篇")},
        {"btnMWSW", QStringLiteral("美味食物"), QStringLiteral("美味食物篇")},
        {"btnJYDQ", QStringLiteral("家用电器"), QStringLiteral("家用电器篇")},
        {"btnDW", QStringLiteral("认识动物"), QStringLiteral("动物篇")},
        {"btnMusic", QStringLiteral("认识乐器"), QStringLiteral("乐器篇")},
        {"btnQT", QStringLiteral("认识其它"), QStringLiteral("认识其它篇")},
    };
    return categories;
}

void TfrmKtrw::FormShow() {
    LoadMovie(QStringLiteral("Data/DLL/SYS1.Dll"));
    ApplyScreenMode();
    Flashbg->SetFocus();
}

void TfrmKtrw::FormClose(CloseAction& action) {
    // Hide keeps this window, so the next btnKTRW reopens the same one.
    action = CloseAction::Hide;
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
    LoadPlaceholder();
}

void TfrmKtrw::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    for (const Category& category : Categories()) {
        if (command == QLatin1String(category.command)) {
            if (Tfrmktrwall* learning = program.frmktrwall) {
                learning->PictureCategory = category.name;
                learning->PictureCategoryTitle = category.title;
                // Cleared so that the learning window's close returns to this hub instead of to a
                // corner window.
                learning->ChineseCorner = nullptr;
            }
            OpenWindow(program.frmktrwall);
            return;
        }
    }
    if (command == QLatin1String("btnExit")) {
        Close();
    } else if (command == QLatin1String("btncyc")) {
        // The window made at start-up is replaced; an unused one is freed now.
        if (program.frm_PubForm && !program.frm_PubForm->Visible())
            program.frm_PubForm->deleteLater();
        // The new window replaces the stored pointer, so later uses of program.frm_PubForm reach
        // the latest game window.
        program.frm_PubForm = CreateForm<Tfrm_PubForm>(program);
        OpenWindow(program.frm_PubForm);
    }
}

} // namespace ludora
