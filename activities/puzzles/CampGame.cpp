/*
 * Shows a puzzle camp game whose play lives in its movie. On close the window frees itself, lets
 * Stopping halt what it runs, and then brings the camp back when one is set.
 */
#include "activities/puzzles/CampGame.h"

#include "platform/stage/Stage.h"

namespace ludora {

CampGame::CampGame(Program& program_, const QString& caption, QSize designClient, StageForm* camp,
                   QString movie)
    : StageForm(program_, caption, designClient, CloseAction::Free), Camp(camp),
      movie_(std::move(movie)) {}

void CampGame::FormCreate() {
    LoadMovie(movie_);
    ApplyScreenMode();
}

void CampGame::FormShow() {
    Flashbg->SetFocus();
}

void CampGame::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    Stopping();
    if (Camp)
        Camp->FlipOffScreen();
}

} // namespace ludora
