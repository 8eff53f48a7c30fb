/*
 * A StageForm that frees itself when it closes. It loads its movie when created, focuses its stage
 * when shown, and on closing stops its work, flips its hub's position and resumes any music it
 * paused.
 */
#include "shell/HubActivity.h"

#include "platform/stage/Stage.h"

namespace ludora {

HubActivity::HubActivity(Program& program_, const QString& caption, QSize designClient,
                         StageForm* hub, QString movie, Music music)
    : StageForm(program_, caption, designClient, CloseAction::Free), Hub(hub),
      movie_(std::move(movie)), music_(music) {}

void HubActivity::FormCreate() {
    LoadMovie(movie_);
    ApplyScreenMode();
}

void HubActivity::FormShow() {
    // Music is paused and resumed under the same music_ setting, so each pause has a matching
    // resume.
    if (music_ == Music::Pause)
        PauseMusic();
    Flashbg->SetFocus();
}

void HubActivity::FormClose(CloseAction& action) {
    // Free is forced whatever the caller passed.
    action = CloseAction::Free;
    Stopping();
    // Hub is a QPointer, so it is null once the hub is gone.
    if (Hub)
        Hub->FlipOffScreen();
    if (music_ == Music::Pause)
        ResumeMusic();
}

} // namespace ludora
