/*
 * Hosts the spot-the-difference movie. At each showing it picks a new order for the five picture
 * frames, then steps to the next frame on each right answer and wraps to the first after the last.
 */
#include "activities/puzzles/UZbt.h"

#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrmzbt::Tfrmzbt(Program& program_, StageForm* camp)
    : CampGame(program_, QStringLiteral("找不同"), QSize(845, 324), camp,
               QStringLiteral("Data/DLL/BAS3.dll")) {}

void Tfrmzbt::FormShow() {
    Flashbg->SetVariable(QStringLiteral("bmyself"), QStringLiteral("0"));
    lblistyuan = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"),
                  QStringLiteral("7"), QStringLiteral("9")};
    lblistnew.clear();
    // Draws a random index into the shrinking pool and moves that entry to the playing order, so
    // each frame is used once.
    while (!lblistyuan.isEmpty())
        lblistnew.append(
            lblistyuan.takeAt(program.random().draw(static_cast<int>(lblistyuan.size()))));
    Current = 0;
    PlayCurrent();
    program.sounds().PlayEffect(QStringLiteral("zbt"), QStringLiteral("biaoti"));
    CampGame::FormShow();
}

void Tfrmzbt::PlayCurrent() {
    // An index outside the order gives an empty entry, and so frame 0.
    const int frame = lblistnew.value(Current).toInt();
    Flashbg->GotoFrame(frame);
    Flashbg->TCallFrame(QStringLiteral("_root"), frame);
}

void Tfrmzbt::Stopping() {
    program.sounds().StopEffect();
}

void Tfrmzbt::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnwrong")) {
        program.sounds().PlayEffect(QStringLiteral("think%1").arg(program.random().draw(6)),
                                    QStringLiteral("bguse"));
    } else if (command == QLatin1String("btngood")) {
        if (lblistnew.isEmpty())
            return;
        // Wraps around: with five entries, Current 4 goes back to 0.
        Current = (Current + 1) % static_cast<int>(lblistnew.size());
        PlayCurrent();
    }
}

} // namespace ludora
