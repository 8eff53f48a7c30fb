#include "platform/audio/SoundDecoder.h"

#include "platform/audio/AudioLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <vector>

namespace ludora {

std::unique_ptr<SoundDecoder> SoundDecoder::Open(const QString& path, int* error) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        *error = kErrorFileOpen;
        return nullptr;
    }
    SF_INFO sf{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sf);
    if (file == nullptr) {
        // The file exists and is readable, so libsndfile refused its contents.
        *error = kErrorFormat;
        return nullptr;
    }
    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder(file));
    if (sf.samplerate <= 0 || sf.channels <= 0) {
        *error = kErrorFormat;
        return nullptr;
    }
    decoder->rate_ = sf.samplerate;
    decoder->channels_ = sf.channels;
    decoder->frames_ = sf.frames;
    if ((sf.frames <= 0 || sf.frames == SF_COUNT_MAX) && !decoder->CountFrames()) {
        *error = kErrorFormat;
        return nullptr;
    }
    *error = kOk;
    return decoder;
}

SoundDecoder::~SoundDecoder() {
    sf_close(file_);
}

bool SoundDecoder::CountFrames() {
    std::vector<float> scratch(4096 * static_cast<size_t>(channels_));
    qint64 total = 0;
    sf_count_t got;
    while ((got = sf_readf_float(file_, scratch.data(), 4096)) > 0)
        total += got;
    frames_ = total;
    return sf_seek(file_, 0, SEEK_SET) == 0;
}

qint64 SoundDecoder::Read(float* out, qint64 frames) {
    const sf_count_t got = sf_readf_float(file_, out, frames);
    return got > 0 ? got : 0;
}

bool SoundDecoder::Seek(qint64 frame) {
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

} // namespace ludora
