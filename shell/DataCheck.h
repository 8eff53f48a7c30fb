#pragma once
// What the program needs from its Data/ folder before it shows anything: the
// folder itself, the movie kit and a playable menu movie. Without them every
// window would be an empty black screen with no way out.
#include <QString>

namespace ludora {

// Empty when the program can start from programFolder (ending in '/');
// otherwise a text a parent can read: what is missing and where it was looked for.
QString DataProblem(const QString& programFolder);

} // namespace ludora
