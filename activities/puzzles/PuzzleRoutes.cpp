/*
 * Lists the window routes of the puzzle camp. Each route has a name, the steps that open it and a
 * flag. Each step names a window (through LiveWindow of its type, or StoryListWindow) with the
 * command that opens it and the one that closes it.
 */
#include "activities/puzzles/PuzzleRoutes.h"

#include "activities/chinese/Udzg.h"
#include "activities/puzzles/UCyc.h"
#include "activities/puzzles/UJyl.h"
#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UPtx.h"
#include "activities/puzzles/UQqb.h"
#include "activities/puzzles/UYzxly.h"
#include "activities/puzzles/UZbt.h"

namespace ludora {
namespace {

// Every route begins by opening the camp from the main menu with "btnYZXLY".
const WindowStep kCamp{LiveWindow<Tfrmyzxly>, "btnYZXLY", "btnexit"};

} // namespace

void AddPuzzleRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"puzzle camp", {kCamp}, false});
    routes.push_back({"shape puzzle", {kCamp, {LiveWindow<Tfrmptx>, "btnptx", "btnexit"}}, true});
    routes.push_back({"memory game", {kCamp, {LiveWindow<Tfrmjyl>, "btnjyl", "btnexit"}}, true});
    routes.push_back(
        {"spot the difference", {kCamp, {LiveWindow<Tfrmzbt>, "btnzbt", "btnexit"}}, true});
    routes.push_back(
        {"picture riddles", {kCamp, {LiveWindow<Tfrmcyc>, "btncyc", "btnexit"}}, true});
    routes.push_back({"tangram", {kCamp, {LiveWindow<Tfrmqqb>, "btnqqb", "btnexit"}}, true});
    routes.push_back({"tangram lessons", {kCamp, {StoryListWindow, "btnqqbxx", "btnexit"}}, false});
    // Brain teasers and riddles reach the same window type through different buttons.
    routes.push_back({"brain teasers", {kCamp, {LiveWindow<Tfrmjzw>, "btnjzw", "btnexit"}}, false});
    routes.push_back({"riddles", {kCamp, {LiveWindow<Tfrmjzw>, "btncmy", "btnexit"}}, false});
}

} // namespace ludora
