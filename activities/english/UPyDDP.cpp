#include "activities/english/UPyDDP.h"

#include "content/LessonListWindow.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

const QList<Tfrmpyddp::Game>& Tfrmpyddp::Games() {
    // A function-local static: the table is built on the first call and shared by every window
    // after that.
    static const QList<Game> games = {
        {QStringLiteral("音标对对碰"), QStringLiteral("Data/systxt/YBDP.txt"),
         QStringLiteral("Data/XML/ddpYinBiao.xml")},
        {QStringLiteral("拼音对对碰"), QStringLiteral("Data/systxt/PYDP.txt"),
         QStringLiteral("Data/XML/ddpPinYin.xml")},
    };
    return games;
}

Tfrmpyddp::Tfrmpyddp(Program& program_, const QString& caption, StageForm* opener)
    : StageForm(program_, caption, QSize(912, 442), CloseAction::Free), Opener(opener) {}

void Tfrmpyddp::FormShow() {
    const QString caption = windowTitle();
    for (const Game& game : Games()) {
        if (game.caption == caption) {
            LoadMovie(game.movie);
            ApplyScreenMode();
            Flashbg->SetVariable(QStringLiteral("strxml"), QStringLiteral("file:///") +
                                                               program.ProgramFolderURL +
                                                               game.pairs);
            Flashbg->TCallFrame(QStringLiteral("_root"), 0);
            Flashbg->SetFocus();
            return;
        }
    }
    // A caption that names no game: an empty window whose way back still works.
    ApplyScreenMode();
}

void Tfrmpyddp::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (!Opener)
        return;
    Opener->FlipOffScreen();
    // The lesson list window parked its lesson for the game: show it again.
    if (auto* lessons = qobject_cast<TLessonListWindow*>(Opener.data()))
        lessons->lbListClick();
}

void Tfrmpyddp::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
}

} // namespace ludora
