/*
 * Runs a park activity's lifecycle. Creation loads the movie and applies the screen mode, and
 * showing pauses the music and focuses the stage. Closing frees the window, stops its work, flips
 * the park back and resumes the music.
 */
#include "activities/maths/ParkActivity.h"

#include "platform/stage/Stage.h"

namespace ludora {

ParkActivity::ParkActivity(Program& program_, const QString& caption, QSize designClient,
                           StageForm* park, QString movie)
    : StageForm(program_, caption, designClient, CloseAction::Free), Park(park),
      movie_(std::move(movie)) {}

void ParkActivity::FormCreate() {
    LoadMovie(movie_);
    ApplyScreenMode();
}

void ParkActivity::FormShow() {
    PauseMusic();
    Flashbg->SetFocus();
}

void ParkActivity::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    Stopping();
    if (Park)
        Park->FlipOffScreen();
    ResumeMusic();
}

} // namespace ludora
