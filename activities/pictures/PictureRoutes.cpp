/*
 * Builds the picture area's routes as chains of window steps. Each step names a getter for one of
 * Program's window fields, the command that opens it and the command that leaves it.
 */
#include "activities/pictures/PictureRoutes.h"

#include "content/UMulu.h"
#include "shell/Program.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"

namespace ludora {
namespace {

StageForm* PictureHub(Program& p) {
    return p.frmKtrw;
}
StageForm* PictureLesson(Program& p) {
    return p.frmktrwall;
}
StageForm* PicturePractice(Program& p) {
    return p.frmktrw_lianxi;
}
StageForm* GuessingGame(Program& p) {
    return p.frm_PubForm;
}
StageForm* Catalogue(Program& p) {
    return p.frmmulu;
}

const WindowStep kHub{PictureHub, "btnKTRW", "btnExit"};
// Every route starts with the hub step; the lesson, practice and catalogue routes then open the
// animals lesson with btnDW, while the guessing game goes straight from the hub.
const WindowStep kAnimals{PictureLesson, "btnDW", "btnexit"};

} // namespace

void AddPictureRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"picture hub", {kHub}, false});
    routes.push_back({"picture lesson", {kHub, kAnimals}, false});
    routes.push_back(
        {"picture practice", {kHub, kAnimals, {PicturePractice, "btnpractice", "btnexit"}}, false});
    routes.push_back({"guessing game", {kHub, {GuessingGame, "btncyc", "btnexit"}}, true});
    routes.push_back({"catalogue", {kHub, kAnimals, {Catalogue, "btnmulu", "btnexit"}}, true});
}

} // namespace ludora
