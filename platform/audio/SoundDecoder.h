#pragma once
// Reads a sound file frame by frame (libsndfile: WAV, OGG, FLAC, MP3), so that
// a long piece of music is streamed from disk rather than held in memory.
#include <QString>
#include <QtGlobal>

#include <memory>

struct sf_private_tag;

namespace ludora {

class SoundDecoder {
public:
    // nullptr on failure, with *error set to an AudioError code.
    static std::unique_ptr<SoundDecoder> Open(const QString& path, int* error);
    // Opens the decoding library (at the first Open otherwise); false when it
    // cannot be had, and then every file fails with kErrorFormat.
    static bool LoadLibrary();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // Always known: counted once at opening when the file does not say.
    qint64 Frames() const { return frames_; }

    // Reads up to `frames` interleaved frames as floats in [-1, 1]; returns how
    // many were read (0 at the end of the data or on a read error).
    qint64 Read(float* out, qint64 frames);
    bool Seek(qint64 frame);

private:
    explicit SoundDecoder(sf_private_tag* file) : file_(file) {}
    bool CountFrames();

    sf_private_tag* file_;
    int rate_ = 0;
    int channels_ = 0;
    qint64 frames_ = 0;
};

} // namespace ludora
