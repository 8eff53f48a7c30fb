#pragma once
// Sound files written at test time, with samples a test can predict.
#include <QString>

#include <functional>

namespace ludora::test {

enum class SoundFormat { Wav, Flac, Ogg, Mp3 };

struct SoundSpec {
    SoundFormat format = SoundFormat::Wav;
    int rate = 44100;
    int channels = 2;
    long long frames = 44100;
};

// The 16-bit sample written at (frame, channel) unless a test gives its own.
short RampSample(long long frame, int channel);

// Writes the file (creating its folder); false when libsndfile cannot.
bool WriteSound(const QString& path, const SoundSpec& spec,
                const std::function<short(long long, int)>& sample = RampSample);

// Writes raw bytes (for files that are not sound at all).
bool WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace ludora::test
