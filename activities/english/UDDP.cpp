/*
 * Runs the pairs game as a hub activity. On show, it passes the movie the folder URL of its XML
 * sets and calls frame 0 before the base show runs. The movie's btnexit command closes the window;
 * every other command is ignored.
 */
#include "activities/english/UDDP.h"

#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

Tfrmddp::Tfrmddp(Program& program_, StageForm* corner)
    : HubActivity(program_, QStringLiteral("对对碰"), QSize(922, 452), corner,
                  QStringLiteral("Data/systxt/DDP.txt"), Music::Keep) {}

void Tfrmddp::FormShow() {
    Flashbg->SetVariable(QStringLiteral("strxml"), QStringLiteral("file:///") +
                                                       program.ProgramFolderURL +
                                                       QStringLiteral("Data/XML/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    HubActivity::FormShow();
}

void Tfrmddp::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
}

} // namespace ludora
