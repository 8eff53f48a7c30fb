/*
 * Lists the window routes of the mathematics park and its activities. All of them start at the
 * park step kPark. The park alone and the story list carry false as their flag, while the five
 * drills carry true. The story list is found with StoryListWindow instead of a LiveWindow lookup.
 */
#include "activities/maths/MathsRoutes.h"

#include "activities/chinese/Udzg.h"
#include "activities/maths/UGuanCha.h"
#include "activities/maths/ULdgz.h"
#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/USxly.h"
#include "activities/maths/UZgl.h"

namespace ludora {
namespace {

const WindowStep kPark{LiveWindow<Tfrmsxly>, "btnSXLY", "btnexit"};

} // namespace

void AddMathsRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"maths park", {kPark}, false});
    routes.push_back(
        {"learn numbers", {kPark, {LiveWindow<Tfrmsdxx>, "btnsdxx", "btnexit"}}, true});
    routes.push_back({"sums", {kPark, {LiveWindow<Tfrmsdys>, "btnsdys", "btnexit"}}, true});
    routes.push_back({"maths story list", {kPark, {StoryListWindow, "btntxtd", "btnexit"}}, false});
    routes.push_back({"patterns", {kPark, {LiveWindow<Tfrmzgl>, "btnzzgl", "btnexit"}}, true});
    routes.push_back(
        {"sense of quantity", {kPark, {LiveWindow<Tfrmldgz>, "btnldgz", "btnexit"}}, true});
    routes.push_back(
        {"observation", {kPark, {LiveWindow<TfrmGuanCha>, "btngcyxx", "btnexit"}}, true});
}

} // namespace ludora
