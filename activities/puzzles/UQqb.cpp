/*
 * Hosts the tangram movie, loaded from a data file, in a camp game window. Its only command here
 * closes the window.
 */
#include "activities/puzzles/UQqb.h"

namespace ludora {

Tfrmqqb::Tfrmqqb(Program& program_, StageForm* camp)
    : CampGame(program_, QStringLiteral("七巧板"), QSize(688, 316), camp,
               QStringLiteral("Data/systxt/QQB.dat")) {}

void Tfrmqqb::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
}

} // namespace ludora
