#pragma once
#include <QString>

namespace ludora::bench {

// The program folder of the ludora executable (the build folder) for a
// benchmark program living in build/bench/.
QString BuiltProgramFolder();

} // namespace ludora::bench
