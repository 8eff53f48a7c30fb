#include "activities/english/Udhrz.h"

#include "activities/english/UCuoci.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

Tfrmdhrz::Tfrmdhrz(Program& program_, StageForm* corner)
    : HubActivity(program_, QStringLiteral("对号入座"), QSize(768, 480), corner,
                  QStringLiteral("Data/DLL/DHRZ.dll"), Music::Pause) {}

void Tfrmdhrz::FormShow() {
    ApplyScreenMode();
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         program.ProgramFolderURL + QStringLiteral("Data/sound/dhrz/"));
    Flashbg->SetVariable(QStringLiteral("strxmlpath"),
                         program.ProgramFolderURL + QStringLiteral("Data/XML/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    HubActivity::FormShow();
}

void Tfrmdhrz::Stopping() {
    // The book showed this window's words, which go with it: a book left open
    // would list words of a game that is no longer there.
    if (showedBook_ && program.frmcuoci)
        program.frmcuoci->hide();
    LoadPlaceholder();
}

void Tfrmdhrz::KeepBookCurrent() {
    // The book this game opened is read beside the game: it follows the tally
    // without jumping back to the middle of the screen.
    if (showedBook_ && program.frmcuoci && program.frmcuoci->isVisible())
        program.frmcuoci->Fill(CuoCi);
}

void Tfrmdhrz::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("strListCuoCi")) {
        CuoCi.Add(args);
        KeepBookCurrent();
    } else if (command == QLatin1String("ZeroListCuoCi")) {
        CuoCi.Clear();
        KeepBookCurrent();
    } else if (command == QLatin1String("btncuoci")) {
        if (program.frmcuoci) {
            program.frmcuoci->ShowTally(CuoCi);
            showedBook_ = true;
        }
    } else if (command == QLatin1String("btnExit")) {
        Close();
    }
}

} // namespace ludora
