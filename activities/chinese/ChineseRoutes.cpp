#include "activities/chinese/ChineseRoutes.h"

#include "shell/Program.h"

#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXGS_Prac.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/UZsdkt.h"
#include "activities/chinese/Udzg.h"
#include "activities/chinese/Uhanzilianxi.h"
#include "activities/chinese/uxhz.h"

namespace ludora {
namespace {

StageForm* Corner(Program& p) {
    return p.frmywtd;
}

const WindowStep kCorner{Corner, "btnYWTD", "btnExit"};
const WindowStep kPoems{LiveWindow<Tfrmxgs>, "btnxgs", "btnexit"};
const WindowStep kCharacters{LiveWindow<Tfrmxhz>, "btnxhz", "btnexit"};

} // namespace

void AddChineseRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"chinese corner", {kCorner}, false});
    routes.push_back({"pinyin", {kCorner, {LiveWindow<Tfrmxpy>, "btnxpy", "btnexit"}}, true});
    routes.push_back({"poems", {kCorner, kPoems}, true});
    routes.push_back({"poem practice",
                      {kCorner, kPoems, {LiveWindow<TfrmXGS_Prac>, "btnexcise", "btnexit"}},
                      true});
    routes.push_back({"characters", {kCorner, kCharacters}, true});
    routes.push_back({"character practice",
                      {kCorner, kCharacters, {LiveWindow<Tfrmhanzilianxi>, "btnexcise", "btnexit"}},
                      true});
    routes.push_back(
        {"story list from the corner", {kCorner, {StoryListWindow, "btnyygs", "btnexit"}}, false});
    routes.push_back(
        {"knowledge classroom", {{LiveWindow<Tfrmzsdkt>, "btnZSDKT", "btnexit"}}, true});
}

} // namespace ludora
