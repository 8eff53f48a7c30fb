/*
 * Hosts the memory game movie in a camp game window and adds its sounds. The instructions are
 * spoken at each showing, a random thinking sound follows a wrong move and a cheer follows a
 * cleared level. Any effect stops when play begins or the window stops.
 */
#include "activities/puzzles/UJyl.h"

#include "platform/Random.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrmjyl::Tfrmjyl(Program& program_, StageForm* camp)
    : CampGame(program_, QStringLiteral("记忆力"), QSize(1299, 647), camp,
               QStringLiteral("Data/DLL/jyl.dll")) {}

void Tfrmjyl::FormShow() {
    program.sounds().PlayEffect(QStringLiteral("jylcgsm"), QStringLiteral("biaoti"));
    CampGame::FormShow();
}

void Tfrmjyl::Stopping() {
    program.sounds().StopEffect();
}

void Tfrmjyl::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    Sounds& sounds = program.sounds();
    // Commands not listed are ignored. The instructions button replays the recording FormShow
    // starts, and beginning play cuts it off.
    if (command == QLatin1String("btnexit"))
        Close();
    else if (command == QLatin1String("btnwrong"))
        sounds.PlayEffect(QStringLiteral("think%1").arg(program.random().draw(7)),
                          QStringLiteral("bguse"));
    else if (command == QLatin1String("btnshuming"))
        sounds.PlayEffect(QStringLiteral("jylcgsm"), QStringLiteral("biaoti"));
    else if (command == QLatin1String("btnbegin"))
        sounds.StopEffect();
    else if (command == QLatin1String("btn_success"))
        sounds.PlayEffect(QStringLiteral("guoguan"), QStringLiteral("bguse"));
}

} // namespace ludora
