/*
 * Hands the program's area table to each learning area's register function, one after another, so
 * that each area adds its own windows and menu commands to the same table.
 */
#include "activities/Areas.h"

#include "activities/chinese/ChineseArea.h"
#include "activities/creative/CreativeArea.h"
#include "activities/english/EnglishArea.h"
#include "activities/english/WordsArea.h"
#include "activities/maths/MathsArea.h"
#include "activities/music/MusicArea.h"
#include "activities/pictures/PictureArea.h"
#include "activities/puzzles/PuzzleArea.h"
#include "shell/Program.h"

namespace ludora {

// All eight calls write into the one table, program.areas, in the order written here.
void RegisterAreas(Program& program) {
    RegisterPictureArea(program.areas);
    RegisterChineseArea(program.areas);
    RegisterMathsArea(program.areas);
    RegisterPuzzleArea(program.areas);
    RegisterMusicArea(program.areas);
    RegisterEnglishArea(program.areas);
    RegisterCreativeArea(program.areas);
    RegisterWordsArea(program.areas);
}

} // namespace ludora
