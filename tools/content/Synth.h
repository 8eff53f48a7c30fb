#pragma once
// A small synthesizer for the note tables: additive voices with envelopes
// (marimba, bell, bass, pad, boop), a light stereo reverb, 44100 Hz stereo.
#include "tools/content/AudioFile.h"
#include "tools/content/Melody.h"

namespace ludora::content {

constexpr int kSynthRate = 44100;

// What the cache key of a synthesized file depends on besides its source.
QString SynthRecipe();

// Renders a piece at its level. A loop is exactly its length, and its last
// sample runs into its first as if it had been playing forever: every sound
// still ringing at the end, reverb included, is carried over to the start.
Audio RenderPiece(const Piece& piece);

// The same notes laid out `times` times one after another, without wrapping:
// what a loop must sound like once it has played for a while. For checks.
Audio RenderRepeated(const Piece& piece, int times);

void BuildPiece(const Piece& piece, const QString& mp3Path);

} // namespace ludora::content
