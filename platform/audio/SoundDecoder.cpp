/*
 * Decodes sound files through libsndfile, whose functions are looked up once from libsndfile.so.1
 * and kept in a static table. If the library reports a problem, Open fails every file with
 * kErrorFormat. Open checks the path, opens the file, and copies its rate, channel count and frame
 * count, counting the frames itself when the header gives none. Read and Seek then work on the
 * same handle, which the destructor closes.
 */
#include "platform/audio/SoundDecoder.h"

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/LateLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <sndfile.h>

#include <vector>

namespace ludora {
namespace {

// The libsndfile functions the decoder calls, from the library opened at first use.
struct SndFile {
    decltype(&sf_open) Open = nullptr;
    decltype(&sf_close) Close = nullptr;
    decltype(&sf_readf_float) ReadfFloat = nullptr;
    decltype(&sf_seek) Seek = nullptr;
    QString problem;

    bool Usable() const { return problem.isEmpty(); }
};

SndFile LoadSndFile() {
    static LateLibrary library("libsndfile.so.1");
    SndFile sf;
    library.Find(sf.Open, "sf_open");
    library.Find(sf.Close, "sf_close");
    library.Find(sf.ReadfFloat, "sf_readf_float");
    library.Find(sf.Seek, "sf_seek");
    sf.problem = library.Problem();
    if (!sf.Usable())
        qInfo("audio: no libsndfile (%s); sounds play silently", qPrintable(sf.problem));
    return sf;
}

const SndFile& Functions() {
    // Initialised on the first call only, so the lookup and its log line happen once per run.
    static const SndFile sf = LoadSndFile();
    return sf;
}

} // namespace

bool SoundDecoder::LoadLibrary() {
    return Functions().Usable();
}

std::unique_ptr<SoundDecoder> SoundDecoder::Open(const QString& path, int* error) {
    const QFileInfo info(path);
    // Checked before the library is touched, so a missing file reports kErrorFileOpen even when
    // libsndfile is absent.
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        *error = kErrorFileOpen;
        return nullptr;
    }
    const SndFile& lib = Functions();
    if (!lib.Usable()) {
        *error = kErrorFormat;
        return nullptr;
    }
    SF_INFO sf{};
    SNDFILE* file = lib.Open(QFile::encodeName(path).constData(), SFM_READ, &sf);
    if (file == nullptr) {
        // The file exists and is readable, so libsndfile refused its contents.
        *error = kErrorFormat;
        return nullptr;
    }
    // From here the decoder owns the handle: each later failure returns nullptr, and the
    // destructor closes the file.
    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder(file));
    if (sf.samplerate <= 0 || sf.channels <= 0) {
        *error = kErrorFormat;
        return nullptr;
    }
    decoder->rate_ = sf.samplerate;
    decoder->channels_ = sf.channels;
    decoder->frames_ = sf.frames;
    // A header count of zero, a negative count or SF_COUNT_MAX is taken as unknown and replaced by
    // reading the whole file once.
    if ((sf.frames <= 0 || sf.frames == SF_COUNT_MAX) && !decoder->CountFrames()) {
        *error = kErrorFormat;
        return nullptr;
    }
    *error = kOk;
    return decoder;
}

SoundDecoder::~SoundDecoder() {
    Functions().Close(file_);
}

bool SoundDecoder::CountFrames() {
    std::vector<float> scratch(4096 * static_cast<size_t>(channels_));
    qint64 total = 0;
    sf_count_t got;
    while ((got = Functions().ReadfFloat(file_, scratch.data(), 4096)) > 0)
        total += got;
    frames_ = total;
    // Rewinds so that the first Read starts at frame 0; a failed rewind makes Open fail.
    return Functions().Seek(file_, 0, SEEK_SET) == 0;
}

qint64 SoundDecoder::Read(float* out, qint64 frames) {
    const sf_count_t got = Functions().ReadfFloat(file_, out, frames);
    return got > 0 ? got : 0;
}

bool SoundDecoder::Seek(qint64 frame) {
    // sf_seek returns the new frame offset, so success is a result equal to the requested frame.
    return Functions().Seek(file_, frame, SEEK_SET) == frame;
}

} // namespace ludora
