/*
 * Lets the child pick a letter exercise from happy letters. Each exercise gets happy letters as
 * its menu, and the listening game opens at this window's position. Closing the chooser tells
 * happy letters the exercise ended, and the form timer hides and frees the chooser.
 */
#include "activities/english/UABCChoise.h"

#include "activities/english/UABCGame.h"
#include "activities/english/UABCKeyboard.h"
#include "activities/english/UKxxzm.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

TfrmABCChoise::TfrmABCChoise(Program& program_, Tfrmkxxzm* menu)
    : StageForm(program_, QStringLiteral("开心学字母——练习类型"), QSize(770, 485),
                CloseAction::Free),
      Menu(menu) {}

void TfrmABCChoise::FormCreate() {
    LoadMovie(QStringLiteral("Data/systxt/ABCChoise.txt"));
    ApplyScreenMode();
}

void TfrmABCChoise::FormShow() {
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
}

void TfrmABCChoise::btn_keyboardClick() {
    OpenWindow(CreateForm<TfrmABCKeyboard>(program, Menu.data()));
}

void TfrmABCChoise::btn_listenClick() {
    auto* game = CreateForm<Tfrmabcgame>(program, Menu.data());
    // The listening game takes the chooser's place on screen.
    game->SetPosition(Left(), Top());
    OpenWindow(game);
}

void TfrmABCChoise::btn_closeClick() {
    Close();
}

void TfrmABCChoise::tim_formTimer() {
    // The exercise brings happy letters back when it closes; a chooser kept
    // off screen would only pile up with every visit.
    tim_form.stop();
    Hide();
    // deleteLater frees the window only after the current event finishes, so this handler is not
    // cut short.
    deleteLater();
}

void TfrmABCChoise::FormClose(CloseAction& action) {
    // Freed rather than hidden, since a new chooser is made for each visit.
    action = CloseAction::Free;
    if (Menu)
        Menu->ExerciseClosed();
}

void TfrmABCChoise::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btn_keyboard"))
        btn_keyboardClick();
    else if (command == QLatin1String("btn_listen"))
        btn_listenClick();
    else if (command == QLatin1String("btn_close"))
        btn_closeClick();
}

} // namespace ludora
