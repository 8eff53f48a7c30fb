#include "activities/Areas.h"

#include "activities/chinese/ChineseArea.h"
#include "activities/pictures/PictureArea.h"
#include "shell/Program.h"

namespace ludora {

void RegisterAreas(Program& program) {
    RegisterPictureArea(program.areas);
    RegisterChineseArea(program.areas);
}

} // namespace ludora
