#pragma once
// Spot the difference: five picture pairs, one frame of the movie each, shown
// in a new random order at every opening, each once before the first comes
// back. The movie judges the taps; the window keeps the order and the sounds.
#include "activities/puzzles/CampGame.h"

#include <QStringList>

namespace ludora {

class Tfrmzbt final : public CampGame {
    Q_OBJECT
public:
    // `camp` is brought back when this window closes.
    Tfrmzbt(Program& program, StageForm* camp);

    QStringList lblistyuan; // the pool of picture frames not yet ordered
    QStringList lblistnew;  // their playing order
    int Current = -1;       // the entry of lblistnew being played

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void PlayCurrent();
};

} // namespace ludora
