#include "activities/Areas.h"

#include "activities/pictures/PictureArea.h"
#include "shell/Program.h"

namespace ludora {

void RegisterAreas(Program& program) {
    RegisterPictureArea(program.areas);
}

} // namespace ludora
