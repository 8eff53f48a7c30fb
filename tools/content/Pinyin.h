#pragma once
// Pinyin with tone marks to the tone-number form the pinyin voice of espeak-ng
// reads: "dà xiàng" -> "da4 xiang4", "xiǎopéngyǒu" -> "xiao3peng2you3".
#include <QString>

#include <optional>

namespace ludora::content {

// Unmarked syllables get the neutral tone 5; ü becomes v. Chinese punctuation
// becomes its ASCII form so that the voice still pauses. Words that already
// carry tone digits pass unchanged. Empty result when a word cannot be split
// into pinyin syllables (then the caller speaks the characters instead).
std::optional<QString> PinyinToToneNumbers(const QString& text);

} // namespace ludora::content
