/*
 * Turns a speech request into a finished MP3. Speak writes the text to a temporary file, runs
 * espeak-ng on it and reads back the WAV. TrimAndLevel cuts the silence and normalises the
 * loudness, and BuildSpeech chains both into WriteMp3. EspeakVoice and EspeakSpeed map source
 * voice names to espeak-ng arguments. EspeakVersion asks the program once and caches the answer
 * under a mutex, and SpeechRecipe folds that version and the level constants into the string that
 * cached files depend on. MakeSpeechRequest decides which text is read, converting tone-mark
 * pinyin for Mandarin.
 */
#include "tools/content/Speech.h"
#include "tools/content/SourceText.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace ludora::content {
namespace {

// Loudness target and ceiling handed to Normalize; both also appear in SpeechRecipe, so changing
// them changes the cache key of every spoken file.
constexpr double kSpeechRmsDb = -18;
constexpr double kSpeechPeakDb = -1;
// Quality handed to WriteMp3, also part of SpeechRecipe. The lead, tail and gate below are not in
// the recipe, so changing them alone does not rebuild cached files.
constexpr double kMp3Quality = 0.4;
// Silence kept before the first loud window; at 44100 Hz this is 1764 samples.
constexpr double kLeadSeconds = 0.04;
constexpr double kTailSeconds = 0.10;
// -42 dB is a gain of about 0.0079, so a peak of 0.5 gives a gate of about 0.004 RMS.
constexpr double kGateDb = -42; // below the peak: silence

QString Program() {
    return QStringLiteral("espeak-ng");
}

} // namespace

// Any name not matched, including "en" and "en-us", falls back to the en-us voice.
QString EspeakVoice(const QString& voice) {
    if (voice == u"cmn")
        return QStringLiteral("cmn-latn-pinyin");
    if (voice == u"en-gb")
        return QStringLiteral("en-gb");
    // A second English speaker that a child tells apart from the first.
    if (voice == u"en-f")
        return QStringLiteral("en-us+f3");
    return QStringLiteral("en-us");
}

// Speak uses this only when request.speed is 0 or below.
int EspeakSpeed(const QString& voice) {
    return voice == u"cmn" ? 140 : 130;
}

// Runs espeak-ng --version at most once per process. The mutex makes concurrent first callers
// wait, and a missing program, timeout or nonzero exit leaves the empty string cached for good,
// since asked is already true.
QString EspeakVersion() {
    static QMutex mutex;
    static QString version;
    static bool asked = false;
    QMutexLocker lock(&mutex);
    if (!asked) {
        asked = true;
        QProcess process;
        process.start(Program(), {QStringLiteral("--version")});
        if (process.waitForFinished(20000) && process.exitCode() == 0)
            version = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return version;
}

// A different installed espeak-ng or a changed constant gives a different string, which is what
// makes cached speech go stale.
QString SpeechRecipe() {
    return QStringLiteral("speech 1; rms %1 dB; peak %2 dB; mp3 %3; %4")
        .arg(kSpeechRmsDb)
        .arg(kSpeechPeakDb)
        .arg(kMp3Quality)
        .arg(EspeakVersion());
}

Audio Speak(const SpeechRequest& request) {
    // The folder and both files in it are removed when dir goes out of scope, also when one of the
    // BuildErrors below is thrown.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw BuildError(QStringLiteral("no temporary folder for espeak-ng"));
    const QString textPath = dir.filePath(QStringLiteral("text.txt"));
    const QString wavPath = dir.filePath(QStringLiteral("speech.wav"));
    QFile text(textPath);
    if (!text.open(QIODevice::WriteOnly) || text.write(request.text.toUtf8()) < 0)
        throw BuildError(QStringLiteral("cannot write %1").arg(textPath));
    text.close();
    // The text goes through a file so that nothing in it reads as an option.
    QProcess process;
    // For example, a request with speed 0 and voice "cmn" is spoken at 140 words a minute.
    QStringList args = {
        QStringLiteral("-v"), EspeakVoice(request.voice), QStringLiteral("-s"),
        QString::number(request.speed > 0 ? request.speed : EspeakSpeed(request.voice))};
    // A negative pitch leaves espeak-ng's default; anything above 99 is clamped to 99.
    if (request.pitch >= 0)
        args << QStringLiteral("-p") << QString::number(std::min(request.pitch, 99));
    // -b 1 makes espeak-ng read the file as UTF-8, matching the toUtf8 write above, and -w writes
    // a WAV instead of playing.
    args << QStringLiteral("-b") << QStringLiteral("1") << QStringLiteral("-w") << wavPath
         << QStringLiteral("-f") << textPath;
    process.start(Program(), args);
    if (!process.waitForStarted(20000))
        throw BuildError(QStringLiteral("cannot run espeak-ng (scripts/setup.sh installs it)"));
    // Up to 60 s to finish; a crash, timeout or nonzero exit all throw, quoting the text and
    // espeak-ng's stderr.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw BuildError(
            QStringLiteral("espeak-ng failed on \"%1\": %2")
                .arg(request.text, QString::fromUtf8(process.readAllStandardError()).trimmed()));
    Audio audio = ReadAudio(wavPath);
    // An empty or all-zero WAV is an error rather than a file that plays nothing.
    if (audio.Frames() == 0 || Peak(audio) <= 0)
        throw BuildError(QStringLiteral("espeak-ng said nothing for \"%1\"").arg(request.text));
    return audio;
}

// Only mono audio is handled; stereo or empty input returns unchanged and is not normalised
// either.
void TrimAndLevel(Audio& audio) {
    if (audio.channels != 1 || audio.samples.empty())
        return;
    const float gate = Peak(audio) * static_cast<float>(std::pow(10.0, kGateDb / 20));
    // Judge in 10 ms windows so that a single quiet sample does not count.
    const size_t window = std::max<size_t>(1, audio.rate / 100);
    auto loud = [&](size_t at) {
        double sum = 0;
        const size_t end = std::min(audio.samples.size(), at + window);
        for (size_t i = at; i < end; ++i)
            sum += double(audio.samples[i]) * audio.samples[i];
        // end - at is never zero, since both loops below call this only with at below the sample
        // count.
        return std::sqrt(sum / double(end - at)) > gate;
    };
    size_t first = 0;
    // first steps forward by whole windows, so it lands on the start of the first loud window, or
    // past the end if none is loud.
    while (first < audio.samples.size() && !loud(first))
        first += window;
    size_t last = audio.samples.size();
    // The tested window ends at last, so last stops at the end of the last loud window; near the
    // start the window at 0 is tested instead.
    while (last > first && !loud(last > window ? last - window : 0))
        last = last > window ? last - window : 0;
    // Nothing rose above the gate: the audio is left as it was.
    if (first >= last)
        return;
    // At 22050 Hz the lead is 882 samples and the tail 2205; begin and end are clamped to the
    // buffer.
    const size_t lead = static_cast<size_t>(kLeadSeconds * audio.rate);
    const size_t tail = static_cast<size_t>(kTailSeconds * audio.rate);
    const size_t begin = first > lead ? first - lead : 0;
    const size_t end = std::min(audio.samples.size(), last + tail);
    audio.samples = std::vector<float>(audio.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                                       audio.samples.begin() + static_cast<std::ptrdiff_t>(end));
    // A 5 ms linear fade at each end, 110 samples at 22050 Hz, capped at half the clip so the two
    // ramps never overlap.
    const size_t fade = std::min(audio.samples.size() / 2, size_t(audio.rate / 200));
    for (size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        audio.samples[i] *= g;
        audio.samples[audio.samples.size() - 1 - i] *= g;
    }
    Normalize(audio, kSpeechRmsDb, kSpeechPeakDb);
}

// Throws BuildError from Speak; output that is not mono reaches WriteMp3 untrimmed.
void BuildSpeech(const SpeechRequest& request, const QString& mp3Path) {
    Audio audio = Speak(request);
    TrimAndLevel(audio);
    WriteMp3(audio, mp3Path, kMp3Quality);
}

} // namespace ludora::content

#include "tools/content/Pinyin.h"

namespace ludora::content {

// Returned requests keep speed 0 and pitch -1. A blank `from` reads text; voices other than cmn
// read `from` as given; cmn tries the pinyin conversion first.
SpeechRequest MakeSpeechRequest(const QString& voice, const QString& text, const QString& from,
                                QString* warning) {
    if (from.trimmed().isEmpty())
        return {voice, text};
    if (voice != u"cmn")
        return {voice, from};
    if (const std::optional<QString> numbered = PinyinToToneNumbers(from))
        return {voice, *numbered};
    // Another column of characters is read as it is; broken pinyin is not.
    bool latin = false;
    // 0x250 ends Latin Extended-B, so ASCII and accented pinyin letters count as Latin while Han
    // characters do not.
    for (const QChar c : from)
        latin = latin || (c.unicode() < 0x250 && c.isLetter());
    if (!latin)
        return {voice, from};
    // The warning is optional; with a null pointer the fallback happens silently.
    if (warning)
        *warning = QStringLiteral("\"%1\" is not pinyin; reading \"%2\" instead").arg(from, text);
    return {voice, text};
}

} // namespace ludora::content
