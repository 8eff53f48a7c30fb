#include "activities/english/UYygj.h"

#include "activities/chinese/Udzg.h"
#include "activities/english/UBqdc.h"
#include "activities/english/UDDP.h"
#include "activities/english/UKljdc.h"
#include "activities/english/UKxxzm.h"
#include "activities/english/UXyb.h"
#include "activities/english/UZHLX.h"
#include "activities/english/Udhrz.h"
#include "activities/music/UYYZZL.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include <functional>
#include <utility>

namespace ludora {
namespace {
// A window made for this opening that brings the corner back when it closes.
template <class T> StageForm* Fresh(Tfrmyygj& corner) {
    return CreateForm<T>(corner.program, &corner);
}

StageForm* EnglishSongs(Tfrmyygj& corner) {
    auto* songs = CreateForm<Tfrmyyzzl>(corner.program);
    songs->CollectionName = QStringLiteral("英文儿歌");
    songs->Hint = QStringLiteral("frmyygj");
    songs->Opener = &corner;
    return songs;
}

StageForm* EnglishExercise(Tfrmyygj& corner) {
    return CreateForm<Tfrmzhlx>(corner.program, &corner, QStringLiteral("英语"));
}

// One line per door whose window exists; a word not here does nothing, so the
// corner never leaves the screen for a window that is not there.
// clang-format off
const std::pair<const char*, std::function<StageForm*(Tfrmyygj&)>> kDoors[] = {
    {"btnkxxzm", Fresh<Tfrmkxxzm>},
    {"btngwdyb", Fresh<Tfrmxyb>},
    {"btnyweg", EnglishSongs},
    {"btnzhlx", EnglishExercise},
    {"btnkljdc", Fresh<Tfrmkljdc>},
    {"btnbqdc", Fresh<Tfrmbqdc>},
    {"btndhrz", Fresh<Tfrmdhrz>},
    {"btnddp", Fresh<Tfrmddp>},
};
// clang-format on
} // namespace

Tfrmyygj::Tfrmyygj(Program& program_)
    : StageForm(program_, QStringLiteral("英语广角"), QSize(922, 452), CloseAction::Hide) {}

void Tfrmyygj::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/GJENG.dll"));
}

void Tfrmyygj::FormShow() {
    ApplyScreenMode();
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
}

void Tfrmyygj::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmyygj::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnExit")) {
        Close();
        return;
    }
    for (const auto& [word, open] : kDoors) {
        if (command == QLatin1String(word)) {
            OpenWindow(open(*this));
            return;
        }
    }
    if (const StoryList* list = StoryListOpenedBy(QStringLiteral("frmyygj"), command))
        OpenStoryList(*this, list->hint, list->name);
}

} // namespace ludora
