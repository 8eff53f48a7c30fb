/*
 * Shows the catalogue, a borderless stay-on-top stage window laid over a backdrop window, and
 * passes a picked lesson back to the window that owns the list. RequestCatalogue shows the
 * backdrop, records the list name in program.CatalogueName and shows a Tfrmmulu. FormShow then
 * loads the catalogue movie and points it at a picture folder and the list file. A "Listindex"
 * command sends the chosen index through SteerCatalogueOwner to the callback
 * RegisterCatalogueOwner stored under that name. Closing the catalogue also closes its backdrop.
 */
#include "content/UMulu.h"

#include "content/Ubg.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

namespace ludora {

Tfrmmulu::Tfrmmulu(Program& program_, Tfrmbg* backdrop)
    : StageForm(program_, QString(), QSize(768, 480), CloseAction::Free), backdrop_(backdrop) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBordered(false);
}

void Tfrmmulu::FormShow() {
    if (StageForm* main = program.frmMain) {
        // With a 1000 by 600 main window (and a backdrop of the same size) the catalogue is 990 by
        // 594, placed 5 and 3 pixels in from the backdrop's corner.
        const int height = main->Height() * 99 / 100;
        const int width = main->Width() * 99 / 100;
        const QRect back = backdrop_
                               ? backdrop_->frameGeometry()
                               : QRect(main->Left(), main->Top(), main->Width(), main->Height());
        SetBounds(back.left() + back.width() / 200, back.top() + back.height() / 200, width,
                  height);
    }
    LoadMovie(QStringLiteral("Data/systxt/ML.txt"));
    const QString base = QStringLiteral("file:///") + program.ProgramFolderURL;
    // The folder first: the list makes the entries, and each entry looks its
    // picture up in the folder as it is made.
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         base + (Hint == QStringLiteral("看图认物")
                                     ? QStringLiteral("Data/picture/ktrw/")
                                     : QStringLiteral("Data/picture/LookRec/")));
    Flashbg->SetVariable(QStringLiteral("strxml"),
                         base + QStringLiteral("Data/XML/") + program.CatalogueName + ".xml");
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
}

void Tfrmmulu::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("Listindex")) {
        bool ok = false;
        // A value that is not a number steers no window, but the catalogue still closes.
        const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&ok);
        if (ok)
            SteerCatalogueOwner(program, program.CatalogueName, index);
        Close();
    }
}

void Tfrmmulu::FormClose(CloseAction& action) {
    if (backdrop_)
        backdrop_->Close();
    action = CloseAction::Free;
}

void RegisterCatalogueOwner(Program& program, const QString& list, QObject* window,
                            std::function<bool(int)> take) {
    // Inserting under a list name that is already registered replaces the earlier owner.
    program.CatalogueOwners.insert(list, ListOwner{window, std::move(take)});
}

bool SteerCatalogueOwner(Program& program, const QString& name, int index) {
    const auto owner = program.CatalogueOwners.constFind(name);
    // Gives false when no owner is registered under the name, or when its window or its callback
    // is null.
    if (owner == program.CatalogueOwners.constEnd() || !owner->window || !owner->take)
        return false;
    return owner->take(index);
}

void RequestCatalogue(StageForm& requester, const QString& name, const QString& hint) {
    Program& program = requester.program;
    auto* backdrop = new Tfrmbg(program);
    backdrop->ShowOver(requester, requester.Left(), requester.Top());
    // This is set before the catalogue is created, because its FormShow reads the name for the
    // list file and its command handler uses it to find the owner.
    program.CatalogueName = name;
    auto* catalogue = CreateForm<Tfrmmulu>(program, backdrop);
    catalogue->Hint = hint;
    program.frmmulu = catalogue;
    catalogue->Show();
}

} // namespace ludora
