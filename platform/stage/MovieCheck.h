#pragma once
// Whether a movie file can be played, checked before anything depends on it.
#include <QString>

namespace ludora {

enum class MovieState { Playable, Missing, Empty, Broken };

// Compiles the movie on the shared engine (which keeps the result for the
// stage that loads it next); the errors go to the log.
MovieState CheckMovie(const QString& path);

} // namespace ludora
