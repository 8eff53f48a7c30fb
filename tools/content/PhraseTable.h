#pragma once
// Phrase tables (*.sounds): short spoken effects, one MP3 per line.
//
//   !folder bguse        following phrases go to Data/Sound/bguse/
//   !voice cmn           and are read in this voice (cmn, en, en-us, en-gb)
//   right_0<TAB>真棒！<TAB>zhēn bàng!
//
// Each phrase line: file name (without .mp3), the text, and for cmn
// optionally its pinyin with tone marks, which is what gets read.
#include "tools/content/SourceText.h"

#include <optional>

namespace ludora::content {

struct Phrase {
    int line = 0;
    QString folder;
    QString voice;
    QString name;
    QString text;
    QString pinyin;
};

struct PhraseTable {
    QString file;
    QList<Phrase> phrases;
};

std::optional<PhraseTable> ParsePhraseTable(const QString& text, const QString& file,
                                            SourceErrors& errors);
std::optional<PhraseTable> LoadPhraseTable(const QString& path, const QString& shownName,
                                           SourceErrors& errors);

} // namespace ludora::content
