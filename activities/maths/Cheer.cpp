/*
 * Plays a random effect from the bguse folder, with draw(n) picking the suffix. Praise uses six
 * names, consolation five and think-again seven.
 */
#include "activities/maths/Cheer.h"

#include "platform/Random.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {
const QString kFolder = QStringLiteral("bguse");
}

void PlayPraise(Program& program) {
    program.sounds().PlayEffect(QStringLiteral("right_%1").arg(program.random().draw(6)), kFolder);
}

void PlayConsolation(Program& program) {
    program.sounds().PlayEffect(QStringLiteral("wrong_%1").arg(program.random().draw(5)), kFolder);
}

void PlayThinkAgain(Program& program) {
    program.sounds().PlayEffect(QStringLiteral("think%1").arg(program.random().draw(7)), kFolder);
}

} // namespace ludora
