/*
 * Lists the window routes that reach the comprehensive exercise and the English word activities.
 * Each route is a name, a chain of steps and a flag, which is true for every route here. Each step
 * holds a window lookup plus an opening and an exit command name. The steps are kept as shared
 * constants, so the exercise is reached the same way from the menu, the park, the Chinese corner
 * and the English corner.
 */
#include "activities/english/WordsRoutes.h"

#include "activities/chinese/UYwtd.h"
#include "activities/english/UBcgg.h"
#include "activities/english/UBqdc.h"
#include "activities/english/UDDP.h"
#include "activities/english/UKljdc.h"
#include "activities/english/UKllx.h"
#include "activities/english/UYygj.h"
#include "activities/english/UZHLX.h"
#include "activities/english/Udhrz.h"
#include "activities/maths/USxly.h"
#include "shell/Program.h"

namespace ludora {
namespace {

// The Chinese corner window is read from the program's frmywtd field rather than through
// LiveWindow.
StageForm* ChineseCorner(Program& p) {
    return p.frmywtd;
}

} // namespace

void AddWordsRoutes(std::vector<WindowRoute>& routes) {
    const WindowStep exercise{LiveWindow<Tfrmzhlx>, "btnzhlx", "btnexit"};
    routes.push_back({"comprehensive exercise", {exercise}, true});
    routes.push_back({"park's comprehensive exercise",
                      {{LiveWindow<Tfrmsxly>, "btnSXLY", "btnexit"}, exercise},
                      true});
    routes.push_back({"Chinese corner's comprehensive exercise",
                      {{ChineseCorner, "btnYWTD", "btnExit"}, exercise},
                      true});
    routes.push_back({"English corner's comprehensive exercise",
                      {{LiveWindow<Tfrmyygj>, "btnYYGJ", "btnExit"}, exercise},
                      true});
    // Every route from here on starts at the English corner; the two word-list drills pass through
    // word memorization first.
    const WindowStep corner{LiveWindow<Tfrmyygj>, "btnYYGJ", "btnExit"};
    const WindowStep words{LiveWindow<Tfrmkljdc>, "btnkljdc", "btnexit"};
    routes.push_back({"word memorization", {corner, words}, true});
    routes.push_back({"word consolidation",
                      {corner, words, {LiveWindow<Tfrmbcgg>, "btnbcgg", "btnexit"}},
                      true});
    routes.push_back({"word choice practice",
                      {corner, words, {LiveWindow<Tfrmkllx>, "btnkllx", "btnExit"}},
                      true});
    routes.push_back(
        {"complete the word", {corner, {LiveWindow<Tfrmbqdc>, "btnbqdc", "btnexit"}}, true});
    routes.push_back(
        {"matching seats", {corner, {LiveWindow<Tfrmdhrz>, "btndhrz", "btnExit"}}, true});
    routes.push_back(
        {"matching pairs", {corner, {LiveWindow<Tfrmddp>, "btnddp", "btnexit"}}, true});
}

} // namespace ludora
