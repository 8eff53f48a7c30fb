#pragma once
// Where an example sentence lies in the one recording of all sentences: its
// `snd_juzi` value holds two marks, "minutes:seconds" with decimal seconds,
// separated by a comma ("1:23.5,1:26"). An end mark of 0:00 plays on to the
// end of the recording.
#include <QString>

#include <optional>

namespace ludora {

struct SentenceSpan {
    double from = 0; // seconds
    double to = 0;   // seconds; 0: to the end of the recording
};

// One mark in seconds; nothing for text that is not a mark (no colon after
// the first character, minutes that are not a whole number, seconds that are
// not a number, anything negative or not finite).
std::optional<double> ParseSentenceMark(const QString& mark);

// The stretch to play; nothing when the value names none (empty, malformed,
// equal marks, an end before the start).
std::optional<SentenceSpan> ParseSentenceMarks(const QString& value);

} // namespace ludora
