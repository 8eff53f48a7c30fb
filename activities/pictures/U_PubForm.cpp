/*
 * Hosts the self-contained guessing game movie in a window that frees itself on close. The movie
 * drives the window by command: "btnexit" closes it and "nextgame" replaces GuessSound with a
 * randomly numbered cheer, whose stream the destructor releases.
 */
#include "activities/pictures/U_PubForm.h"

#include "activities/pictures/UKTRW.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrm_PubForm::Tfrm_PubForm(Program& program_)
    : StageForm(program_, QStringLiteral("猜一猜"), QSize(649, 460), CloseAction::Free) {}

Tfrm_PubForm::~Tfrm_PubForm() {
    program.audio().StreamFree(GuessSound);
}

void Tfrm_PubForm::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/KTRWCYC.dll"));
    ApplyScreenMode();
}

void Tfrm_PubForm::FormShow() {
    Flashbg->SetFocus();
}

// Only while the caption is still the guessing game's own is the picture recognition window
// brought back.
void Tfrm_PubForm::FormClose(CloseAction& action) {
    if (windowTitle() == QStringLiteral("猜一猜") && program.frmKtrw)
        program.frmKtrw->FlipOffScreen();
    action = CloseAction::Free;
}

void Tfrm_PubForm::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    const QString word = command.toLower();
    if (word == QLatin1String("btnexit")) {
        Close();
    } else if (word == QLatin1String("nextgame")) {
        const int n = program.random().draw(1, 6);
        Sounds::Replace(program.audio(), GuessSound,
                        program.DataFile(QStringLiteral("Data/sound/bguse/right_%1.mp3").arg(n)));
    }
}

} // namespace ludora
