#pragma once
// Note tables (*.melody): music and effects for the synthesizer.
//
//   !piece bguse/bg          a piece: Data/Sound/bguse/bg.mp3
//   !tempo 100               beats (quarter notes) per minute
//   !beats 4                 beats per bar; every bar between '|' must add up
//   !loop                    the end runs into the start: tails wrap around
//   !reverb 0.2              wet share 0..1
//   !level -20               loudness, dBFS RMS (peaks stay below -1 dBFS)
//   !voice lead marimba gain=0.6 pan=-0.2
//   lead: | c5 e5 g5:2 | f5:1 a5 c6+e6:2 |
//
// A note is a pitch (c4 is middle C; '#' or 'b' after the letter), a chord of
// pitches joined by '+', or 'r' for a rest, then ':' and its length in beats
// (a decimal or a fraction such as 1/3). Without a length a note lasts as
// long as the one before it on the line (1 at the start of a line). Each
// voice's lines follow one another in time.
#include "tools/content/SourceText.h"

#include <optional>
#include <vector>

namespace ludora::content {

struct NoteEvent {
    double start = 0; // beats
    double beats = 1;
    std::vector<int> midi; // empty: rest
};

struct MelodyVoice {
    int line = 0;
    QString name;
    QString instrument;
    double gain = 0.5;
    double pan = 0; // -1 left .. 1 right
    std::vector<NoteEvent> notes;
    double length = 0; // beats written so far
};

struct Piece {
    int line = 0;
    QString output; // "<folder>/<name>", under Data/Sound/, without .mp3
    double tempo = 100;
    double beatsPerBar = 0; // 0: bars are not checked
    bool loop = false;
    double reverb = 0.18;
    double levelDb = -20;
    QList<MelodyVoice> voices;
    QString text; // the piece's source lines, for the cache key

    double LengthBeats() const;
};

struct MelodyFile {
    QString file;
    QList<Piece> pieces;
};

QStringList InstrumentNames();

std::optional<MelodyFile> ParseMelody(const QString& text, const QString& file,
                                      SourceErrors& errors);
std::optional<MelodyFile> LoadMelody(const QString& path, const QString& shownName,
                                     SourceErrors& errors);

// "c4" -> 60, "f#5" -> 78, "bb3" -> 58; -1 when it is not a pitch.
int ParsePitch(const QString& text);

} // namespace ludora::content
