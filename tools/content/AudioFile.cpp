/*
 * Reads and writes sound files through libsndfile and measures and adjusts their level. ReadAudio
 * decodes a file into interleaved float samples with its rate and channel count, while WriteWav
 * and WriteMp3 both go through one Write. Write checks the format, sets MP3 bitrate options, clips
 * every sample to -1..1 and writes all frames. SoundFile owns the SNDFILE handle, closing it on
 * destruction unless Close already did. Peak, Rms and ToDb measure a clip, and Normalize scales it
 * toward an RMS target capped by a peak ceiling; failures throw BuildError naming the path.
 */
#include "tools/content/AudioFile.h"
#include "tools/content/SourceText.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace ludora::content {
namespace {

class SoundFile {
public:
    SoundFile(const QString& path, int mode, SF_INFO& info)
        : file_(sf_open(path.toLocal8Bit().constData(), mode, &info)) {}
    ~SoundFile() {
        if (file_)
            sf_close(file_);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SNDFILE* get() const { return file_; }
    // Gives the result of sf_close so a failed flush can be reported. The handle is cleared so the
    // destructor does not close it twice; with no handle, this counts as success.
    bool Close() {
        const int rc = file_ ? sf_close(file_) : 0;
        file_ = nullptr;
        return rc == 0;
    }

private:
    SNDFILE* file_;
};

void Write(const Audio& audio, const QString& path, int format, double quality) {
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = audio.channels;
    info.format = format;
    if (!sf_format_check(&info))
        throw BuildError(QStringLiteral("%1: libsndfile cannot write %2 Hz, %3 channels")
                             .arg(path)
                             .arg(audio.rate)
                             .arg(audio.channels));
    SoundFile file(path, SFM_WRITE, info);
    if (!file.get())
        throw BuildError(
            QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(sf_strerror(nullptr))));
    // Only an MPEG container gets variable bitrate and the caller's quality as compression level.
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
    }
    // The clamp works on a copy, so the caller's samples stay unchanged.
    std::vector<float> clipped(audio.samples);
    for (float& s : clipped)
        s = std::clamp(s, -1.0f, 1.0f);
    const sf_count_t frames = static_cast<sf_count_t>(audio.Frames());
    if (sf_writef_float(file.get(), clipped.data(), frames) != frames || !file.Close())
        throw BuildError(QStringLiteral("%1: writing failed").arg(path));
}

} // namespace

Audio ReadAudio(const QString& path) {
    SF_INFO info{};
    SoundFile file(path, SFM_READ, info);
    if (!file.get())
        throw BuildError(
            QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(sf_strerror(nullptr))));
    Audio audio;
    audio.rate = info.samplerate;
    audio.channels = info.channels;
    // Some streams do not know their length; read in blocks until the end.
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), 4096);
        // The last block may be short, so only got times channels values are copied.
        if (got <= 0)
            break;
        audio.samples.insert(audio.samples.end(), block.begin(),
                             block.begin() + got * info.channels);
    }
    return audio;
}

void WriteMp3(const Audio& audio, const QString& path, double quality) {
    Write(audio, path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, quality);
}

void WriteWav(const Audio& audio, const QString& path) {
    Write(audio, path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0);
}

float Peak(const Audio& audio) {
    float peak = 0;
    for (const float s : audio.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

double Rms(const Audio& audio) {
    if (audio.samples.empty())
        return 0;
    double sum = 0;
    for (const float s : audio.samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(audio.samples.size()));
}

double ToDb(double level) {
    // Levels at or below 1e-10 give -200 dB instead of a log of zero. For example, 0.1 gives -20.
    return level > 1e-10 ? 20 * std::log10(level) : -200;
}

void Normalize(Audio& audio, double rmsDb, double peakDb) {
    const double rms = Rms(audio);
    const double peak = Peak(audio);
    if (rms <= 0 || peak <= 0)
        return;
    // The smaller gain wins. For example, with rms 0.05 and peak 0.5, a -20 dB target gives 2,
    // while a -1 dB ceiling gives about 1.78; 1.78 is used.
    const double gain =
        std::min(std::pow(10.0, rmsDb / 20) / rms, std::pow(10.0, peakDb / 20) / peak);
    for (float& s : audio.samples)
        s = static_cast<float>(s * gain);
}

} // namespace ludora::content
