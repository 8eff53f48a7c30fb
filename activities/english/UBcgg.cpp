/*
 * Shows the word consolidation movie for the current word of the word window. FormShow hands the
 * movie the word, its Chinese and the sound folder, then starts it; FlashbgFSCommand answers its
 * buttons; FormClose returns control to the word window. Words is a guarded pointer, so each use
 * checks it, and with no word window the movie gets empty text.
 */
#include "activities/english/UBcgg.h"

#include "activities/english/UKljdc.h"
#include "content/PlainFileName.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrmbcgg::Tfrmbcgg(Program& program_, Tfrmkljdc* words)
    : StageForm(program_, QStringLiteral("本词巩固"), QSize(922, 452), CloseAction::Free),
      Words(words) {}

void Tfrmbcgg::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/bcgg.Dll"));
}

void Tfrmbcgg::FormShow() {
    ApplyScreenMode();
    Flashbg->SetFocus();
    Flashbg->SetVariable(QStringLiteral("strkey"), Words ? Words->CurWord : QString());
    Flashbg->SetVariable(QStringLiteral("strchinese"), Words ? Words->CurChinese : QString());
    Flashbg->SetVariable(QStringLiteral("str_path"),
                         program.ProgramFolderURL + QStringLiteral("Data/sound/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

void Tfrmbcgg::Speak(const QString& text) {
    // A name that PlainFileName rejects is dropped without a sound.
    if (PlainFileName(text))
        program.sounds().PlayEffect(text, QStringLiteral("word"));
}

void Tfrmbcgg::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
    else if (command == QLatin1String("btnword") && Words)
        Speak(Words->CurWord);
    else if (command == QLatin1String("btnchinese") && Words)
        Speak(Words->CurChinese);
}

void Tfrmbcgg::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The stage is swapped to its placeholder before the form is freed. The word window then comes
    // back and reruns its list click.
    LoadPlaceholder();
    if (Words) {
        Words->FlipOffScreen();
        Words->lbListClick();
    }
}

} // namespace ludora
