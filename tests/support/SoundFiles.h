#pragma once
// Checks on the sounds of the build's generated Data/.
#include <QString>

namespace ludora::testing {

// The build's Data/ + a relative path.
QString BuiltData(const QString& relative);
// Opens a sound and decodes its first frames; empty when that works, else
// why not ("missing", the decoder's complaint, "no sound in it").
QString SoundProblem(const QString& path);

} // namespace ludora::testing
