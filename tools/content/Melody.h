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
//   !sing lead cmn           a song: words sung on the notes of voice "lead"
//   words: 两只老虎，          one line of the words, shown as written
//   say: liǎng zhī lǎo hǔ    optional: the pinyin of the characters before it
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

// The words of a song, sung on the notes of one of its voices: each word
// (a Chinese character, or an English word whose syllables are joined by '-')
// takes the next notes of that voice, rests passed over; a '_' gives the word
// before it one more note. A line of words is shown as one line of the song.
struct SungWord {
    QString say;      // what the voice reads: a character, tone-number pinyin or a word
    double start = 0; // beats
    double beats = 0;
    int midi = 60; // the first note's pitch
    int notes = 1; // an English word sings a syllable a note
};

struct SungLine {
    int line = 0;
    QString text;       // as shown: without '-' and '_'
    QStringList pinyin; // with tone marks, one a character; empty when not given
    std::vector<SungWord> words;
    double start = 0; // beats
    double end = 0;
};

struct Singing {
    QString voice;    // the melody voice that carries the words
    QString language; // "cmn" or "en"
    QList<SungLine> lines;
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
    std::optional<Singing> singing;

    double LengthBeats() const;
    double Seconds(double beats) const { return beats * 60.0 / tempo; }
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
