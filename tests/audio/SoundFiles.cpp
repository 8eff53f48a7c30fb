/*
 * Writes sound files at test time through libsndfile, with contents a test can predict.
 * `RampSample` gives a 16-bit value for each frame and channel. `WriteSound` fills an interleaved
 * buffer from a sample generator and writes it in the chosen container, and `WriteBytes` writes
 * arbitrary bytes. Both writers create the parent folder first.
 */
#include "SoundFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <vector>

namespace ludora::test {
namespace {

// WAV and FLAC are written as 16-bit PCM, Ogg as Vorbis and MP3 as MPEG layer III. An unlisted
// value gives 0, which is not a valid format for `sf_open` to write.
int FormatCode(SoundFormat format) {
    switch (format) {
    case SoundFormat::Wav:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case SoundFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case SoundFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case SoundFormat::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    return 0;
}

} // namespace

short RampSample(long long frame, int channel) {
    // The ramp repeats every 1000 frames and steps by 20. Channel 1 is offset by 7, so the two
    // sides differ. For example, frame 1234 on channel 1 is 234 × 20 + 7 = 4687. The largest
    // value, 19987, fits in a short.
    return static_cast<short>((frame % 1000) * 20 + channel * 7);
}

bool WriteSound(const QString& path, const SoundSpec& spec,
                const std::function<short(long long, int)>& sample) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    SF_INFO info{};
    info.samplerate = spec.rate;
    info.channels = spec.channels;
    info.format = FormatCode(spec.format);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    // Samples are laid out frame by frame, with the sample for channel c of frame f at index f ×
    // channels + c.
    std::vector<short> frames(static_cast<size_t>(spec.frames * spec.channels));
    for (long long f = 0; f < spec.frames; ++f) {
        for (int c = 0; c < spec.channels; ++c)
            frames[static_cast<size_t>(f * spec.channels + c)] = sample(f, c);
    }
    // `sf_writef_short` counts frames, not samples. The file is closed even after a short write,
    // and success needs both a full write and a clean close.
    const sf_count_t written = sf_writef_short(file, frames.data(), spec.frames);
    return sf_close(file) == 0 && written == spec.frames;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // This succeeds only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace ludora::test
