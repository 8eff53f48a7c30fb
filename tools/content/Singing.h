#pragma once
// Songs: a note table whose words are sung on the notes of one voice. The
// tune is synthesized as any piece; each word is spoken by espeak-ng at a
// pitch that follows its note and fitted into the time of its notes, so that
// the words fall on the beat a child sings along with.
#include "tools/content/AudioFile.h"
#include "tools/content/Melody.h"

namespace ludora::content {

// What the cache key of a song depends on besides its source.
QString SongRecipe();

// How long the song's sound lasts, in seconds (the tune and a short tail).
double SongSeconds(const Piece& piece);

// The song's lines and when each is sung, as the JSON text a song movie reads:
// {"seconds": s, "lines": [{"text": "...", "pinyin": "...", "start": s, "end": s}]}
QString SongTimesJson(const Piece& piece);

// The tune with its words sung over it. Throws BuildError.
Audio RenderSong(const Piece& piece);
void BuildSong(const Piece& piece, const QString& mp3Path);

} // namespace ludora::content
