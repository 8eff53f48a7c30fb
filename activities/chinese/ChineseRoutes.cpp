/*
 * Lists the routes of the Chinese area. Most of them start from the corner step and then open one
 * lesson window that the corner makes on demand, so LiveWindow finds it among the visible
 * top-level windows. The corner and the classic are lasting windows reached through Program's
 * pointers. The knowledge classroom is reached straight from the main menu.
 */
#include "activities/chinese/ChineseRoutes.h"

#include "shell/Program.h"

#include "activities/chinese/URkl.h"
#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXGS_Prac.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/UZsdkt.h"
#include "activities/chinese/Udzg.h"
#include "activities/chinese/Uhanzilianxi.h"
#include "activities/chinese/Uszj.h"
#include "activities/chinese/Uxcy.h"
#include "activities/chinese/uxhz.h"

namespace ludora {
namespace {

// The corner is a lasting window, so Program's pointer reaches it even while it is hidden.
StageForm* Corner(Program& p) {
    return p.frmywtd;
}

StageForm* Classic(Program& p) {
    return p.frmszj;
}

// The first step shared by the corner routes: btnYWTD is raised on the main menu, and the corner
// is left with btnExit.
const WindowStep kCorner{Corner, "btnYWTD", "btnExit"};
// Shared by the poem route and the poem practice route, which opens the practice from this window.
const WindowStep kPoems{LiveWindow<Tfrmxgs>, "btnxgs", "btnexit"};
const WindowStep kCharacters{LiveWindow<Tfrmxhz>, "btnxhz", "btnexit"};

} // namespace

void AddChineseRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"chinese corner", {kCorner}, false});
    routes.push_back({"pinyin", {kCorner, {LiveWindow<Tfrmxpy>, "btnxpy", "btnexit"}}, true});
    routes.push_back({"poems", {kCorner, kPoems}, true});
    // Three steps: the practice is opened by btnexcise on the poems window, not on the corner.
    routes.push_back({"poem practice",
                      {kCorner, kPoems, {LiveWindow<TfrmXGS_Prac>, "btnexcise", "btnexit"}},
                      true});
    routes.push_back({"characters", {kCorner, kCharacters}, true});
    routes.push_back({"character practice",
                      {kCorner, kCharacters, {LiveWindow<Tfrmhanzilianxi>, "btnexcise", "btnexit"}},
                      true});
    routes.push_back({"idioms", {kCorner, {LiveWindow<Tfrmxcy>, "btnxcy", "btnexit"}}, true});
    // onDemand is false because the classic is made once and then hidden and shown again.
    routes.push_back({"three character classic", {kCorner, {Classic, "btnszj", "btnexit"}}, false});
    routes.push_back(
        {"tongue twisters", {kCorner, {LiveWindow<Tfrmrkl>, "btnrkl", "btnexit"}}, true});
    // The window is looked up through StoryListWindow and opened by btnyygs raised on the corner.
    routes.push_back(
        {"story list from the corner", {kCorner, {StoryListWindow, "btnyygs", "btnexit"}}, false});
    // A single step, so its opener is the main menu itself.
    routes.push_back(
        {"knowledge classroom", {{LiveWindow<Tfrmzsdkt>, "btnZSDKT", "btnexit"}}, true});
}

} // namespace ludora
