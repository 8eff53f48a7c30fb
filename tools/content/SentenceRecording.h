#pragma once
// One recording of many spoken sentences, and where each lies in it. Each
// sentence starts on a tenth of a second, so its start mark is exact; its end
// mark is the next tenth after its last sample, inside the silence that
// follows it. Marks are written "m:ss.s", as the windows read them.
#include "tools/content/AudioFile.h"

#include <QStringList>

namespace ludora::content {

struct SentenceRecording {
    Audio audio;
    QStringList marks; // "from,to" per sentence; empty for an empty sentence
};

// Silence between two sentences, in tenths of a second.
constexpr int kSentenceGapTenths = 5;

// "m:ss.s" of a count of tenths of a second.
QString FormatMark(qint64 tenths);

// Joins the sentences (already spoken, one per text; an empty Audio for an
// empty text) into one recording. Throws BuildError when their formats differ.
SentenceRecording JoinSentences(const QList<Audio>& sentences);

// Speaks every text in `voice` (trimmed and levelled like any spoken word)
// and joins them. Throws BuildError.
SentenceRecording MakeSentenceRecording(const QStringList& texts, const QString& voice);

} // namespace ludora::content
