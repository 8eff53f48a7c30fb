/*
 * Fills the route table with five creative routes, each a list of window steps plus a flag. Each
 * step names a window, the command that reaches it and btnexit. Doodle, handcraft and the craft
 * list all start from the corner step.
 */
#include "activities/creative/CreativeRoutes.h"

#include "activities/chinese/Udzg.h"
#include "activities/creative/UDTT.h"
#include "activities/creative/UXsty.h"
#include "activities/creative/UYqzsg.h"
#include "activities/creative/Uwsqqs.h"

namespace ludora {
namespace {

const WindowStep kCorner{LiveWindow<Tfrmwsqqs>, "btnWSQQS", "btnexit"};

} // namespace

void AddCreativeRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"creative corner", {kCorner}, false});
    routes.push_back({"photo stickers", {{LiveWindow<Tfrmdtt>, "btnDTT", "btnexit"}}, false});
    routes.push_back({"doodle", {kCorner, {LiveWindow<Tfrmxsty>, "xsty", "btnexit"}}, true});
    routes.push_back({"handcraft", {kCorner, {LiveWindow<Tfrmyqzsg>, "yqzsg", "btnexit"}}, true});
    routes.push_back({"craft list", {kCorner, {StoryListWindow, "qwts", "btnexit"}}, false});
}

} // namespace ludora
