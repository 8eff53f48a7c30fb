#pragma once
// Sample buffers and their files: MP3 (and WAV for inspection) through
// libsndfile, whose Debian build encodes MPEG Layer III with LAME.
#include <QString>

#include <vector>

namespace ludora::content {

struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return rate > 0 ? double(Frames()) / rate : 0; }
};

// Throws BuildError.
Audio ReadAudio(const QString& path);
// VBR MP3; quality 0 (best) .. 1 (smallest). Throws BuildError.
void WriteMp3(const Audio& audio, const QString& path, double quality);
void WriteWav(const Audio& audio, const QString& path);

float Peak(const Audio& audio);
double Rms(const Audio& audio);
double ToDb(double level); // dBFS, -200 for silence

// Gain so that the RMS reaches rmsDb, but never lifting the peak above peakDb.
void Normalize(Audio& audio, double rmsDb, double peakDb);

} // namespace ludora::content
