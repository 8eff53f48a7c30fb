/*
 * Registers the main-menu command btnMusic: each use creates a carousel window on the Chinese
 * songs, records the menu as its opener and opens it.
 */
#include "activities/music/MusicArea.h"

#include "activities/music/UYYZZL.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

namespace ludora {

void RegisterMusicArea(AreaTable& areas) {
    areas.AddMenuCommand(QStringLiteral("btnMusic"), [](Program& p, StageForm& menu) {
        auto* window = CreateForm<Tfrmyyzzl>(p);
        window->CollectionName = QStringLiteral("中文儿歌");
        window->Opener = &menu;
        menu.OpenWindow(window);
    });
}

} // namespace ludora
