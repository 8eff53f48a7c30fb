/*
 * Appends the English corner's window routes. Each route is a named chain of steps starting at the
 * corner, and each step pairs a live window with two command names.
 */
#include "activities/english/EnglishRoutes.h"

#include "activities/chinese/Udzg.h"
#include "activities/english/UABCChoise.h"
#include "activities/english/UABCGame.h"
#include "activities/english/UABCKeyboard.h"
#include "activities/english/UKxxzm.h"
#include "activities/english/UYygj.h"

namespace ludora {
namespace {

// The steps are shared constants, so the longer routes repeat the corner and letters steps
// exactly.
const WindowStep kCorner{LiveWindow<Tfrmyygj>, "btnYYGJ", "btnExit"};
const WindowStep kLetters{LiveWindow<Tfrmkxxzm>, "btnkxxzm", "btnexit"};
const WindowStep kChooser{LiveWindow<TfrmABCChoise>, "btnexcise", "btn_close"};

} // namespace

void AddEnglishRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"english corner", {kCorner}, false});
    routes.push_back({"happy letters", {kCorner, kLetters}, true});
    routes.push_back({"letter exercises", {kCorner, kLetters, kChooser}, true});
    routes.push_back(
        {"english story list", {kCorner, {StoryListWindow, "btngsxs", "btnexit"}}, false});
}

} // namespace ludora
