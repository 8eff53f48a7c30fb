#pragma once
// Spoken words and phrases: espeak-ng, then trimmed, levelled and stored as MP3.
//
// Chinese always goes through espeak-ng's pinyin voice (cmn-latn-pinyin). It
// reads tone-number pinyin exactly, and characters through the same Mandarin
// dictionary as the plain cmn voice; the plain voice reads every syllable the
// dictionary gives as pinyin text with its English rules ("da4" -> "da four").
#include "tools/content/AudioFile.h"

#include <QString>

namespace ludora::content {

struct SpeechRequest {
    QString voice;  // as in the sources: "cmn", "en", "en-us", "en-gb"
    QString text;   // what is read: characters or tone-number pinyin for cmn
    int speed = 0;  // words a minute; 0: the voice's own
    int pitch = -1; // espeak-ng's 0..99; -1: the voice's own
};

// espeak-ng's voice and words per minute for a source voice name.
QString EspeakVoice(const QString& voice);
int EspeakSpeed(const QString& voice);
// espeak-ng's version line, empty when it is not installed (asked once).
QString EspeakVersion();
// What the cache key of a spoken file depends on besides the request.
QString SpeechRecipe();

// Runs espeak-ng. Throws BuildError.
Audio Speak(const SpeechRequest& request);
// Cuts the silence at both ends down to a short breath, fades the edges and
// brings the loudness to the common speech level.
void TrimAndLevel(Audio& audio);
// Speak + TrimAndLevel + MP3. Throws BuildError.
void BuildSpeech(const SpeechRequest& request, const QString& mp3Path);

} // namespace ludora::content

namespace ludora::content {

// What is read for `text` (the value that names the file) when the source
// says to read `from` instead (empty: the text itself). For cmn, `from` in
// pinyin with tone marks is read as tone-number pinyin: the dictionary
// misreads some polyphonic characters (银行 as yin2 xing2, 音乐 as yin1 le4).
// Pinyin that does not convert makes the text itself be read, and *warning
// says why; `from` without Latin letters is read as it is.
SpeechRequest MakeSpeechRequest(const QString& voice, const QString& text, const QString& from,
                                QString* warning);

} // namespace ludora::content
