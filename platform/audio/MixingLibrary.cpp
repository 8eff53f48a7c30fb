#include "platform/audio/MixingLibrary.h"

#include "platform/Clock.h"
#include "platform/audio/SoundDecoder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ludora {
namespace {

// Frames decoded at a time: small enough to keep memory flat, large enough
// that the decoder is entered about once per device buffer.
constexpr qint64 kChunkFrames = 2048;

thread_local int t_error = kOk;

template <typename T> T Fail(int code, T result) {
    t_error = code;
    return result;
}

} // namespace

struct MixingLibrary::Stream {
    std::unique_ptr<SoundDecoder> decoder;
    int rate = 0;
    int channels = 0;
    qint64 length = 0; // frames
    quint32 flags = 0;
    bool playing = false;
    qint64 position = 0; // frames handed to the output (or elapsed, when clocked)

    // Clocked mode: position was anchorFrame at anchorMs.
    qint64 anchorMs = 0;
    qint64 anchorFrame = 0;

    // Decoded frames not yet consumed, in the file's channel layout.
    std::vector<float> buffer;
    qint64 bufferPos = 0;
    qint64 bufferCount = 0;
    qint64 decoderFrame = 0;  // where the decoder reads next
    bool decoderLost = false; // a seek failed: silence until the next seek

    // Linear interpolation between the frames prev and next, phase in [0, 1).
    bool primed = false;
    double phase = 0;
    float prev[2] = {0, 0};
    float next[2] = {0, 0};

    bool Loops() const { return (flags & kSampleLoop) != 0; }
    bool Ended() const { return position >= length && !Loops(); }
    qint64 BytesPerFrame() const { return static_cast<qint64>(channels) * 2; }

    // Moves the read position; the decoder follows lazily on the output thread.
    void Rewind(qint64 frame) {
        position = frame;
        bufferPos = bufferCount = 0;
        decoderLost = false;
    }
    void SeekTo(qint64 frame) {
        Rewind(frame);
        primed = false;
    }
};

MixingLibrary::MixingLibrary(const Clock& clock, bool initWorks)
    : clock_(&clock), initWorks_(initWorks), outputRate_(44100) {}

MixingLibrary::MixingLibrary(int outputRate) : initWorks_(true), outputRate_(outputRate) {}

MixingLibrary::~MixingLibrary() {
    // Stop the device thread before the streams it reads go away.
    output_.reset();
}

void MixingLibrary::AttachOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
}

quint32 MixingLibrary::GetVersion() const {
    return kAudioVersion;
}

bool MixingLibrary::Init(int, int, quint32, void*) {
    // The output is chosen when the library is made; Init only reports on it.
    return initWorks_ ? Fail(kOk, true) : Fail(kErrorNotAvail, false);
}

HSTREAM MixingLibrary::StreamCreateFile(bool fromMemory, const QString& file, quint64 offset,
                                        quint64 length, quint32 flags) {
    if (fromMemory || offset != 0 || length != 0)
        return Fail(kErrorNotAvail, HSTREAM(0));
    int error = kOk;
    // Opening may scan a whole MP3: done before taking the lock the output mixes under.
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(file, &error);
    if (!decoder)
        return Fail(error, HSTREAM(0));

    auto stream = std::make_unique<Stream>();
    stream->rate = decoder->Rate();
    stream->channels = decoder->Channels();
    stream->length = decoder->Frames();
    stream->flags = flags & kSampleLoop;
    stream->buffer.resize(static_cast<size_t>(kChunkFrames * stream->channels));
    stream->decoder = std::move(decoder);

    std::lock_guard lock(mutex_);
    // Handles are never reused, so a stale copy of a freed handle stays harmless.
    const HSTREAM handle = nextHandle_++;
    if (nextHandle_ == 0)
        nextHandle_ = 1;
    streams_.emplace(handle, std::move(stream));
    return Fail(kOk, handle);
}

MixingLibrary::Stream* MixingLibrary::Find(HSTREAM handle) {
    const auto it = streams_.find(handle);
    if (it == streams_.end())
        return Fail(kErrorHandle, nullptr);
    Settle(*it->second);
    t_error = kOk;
    return it->second.get();
}

void MixingLibrary::Settle(Stream& s) const {
    if (clock_ == nullptr || !s.playing)
        return;
    qint64 pos = s.anchorFrame + (clock_->NowMs() - s.anchorMs) * s.rate / 1000;
    if (pos >= s.length) {
        if (s.Loops() && s.length > 0) {
            pos %= s.length;
        } else {
            pos = s.length;
            s.playing = false;
        }
    }
    s.position = pos;
}

void MixingLibrary::Anchor(Stream& s) const {
    if (clock_ == nullptr)
        return;
    s.anchorMs = clock_->NowMs();
    s.anchorFrame = s.position;
}

void MixingLibrary::SyncOutput() {
    if (!output_)
        return;
    bool any = false;
    {
        std::lock_guard lock(mutex_);
        any = std::any_of(streams_.begin(), streams_.end(),
                          [](const auto& entry) { return entry.second->playing; });
    }
    output_->SetActive(any);
}

quint32 MixingLibrary::ChannelFlags(HSTREAM handle, quint32 flags, quint32 mask) {
    std::lock_guard lock(mutex_);
    Stream* s = Find(handle);
    if (s == nullptr)
        return quint32(-1);
    mask &= kSampleLoop;
    s->flags = (s->flags & ~mask) | (flags & mask);
    Anchor(*s);
    return s->flags;
}

bool MixingLibrary::ChannelPlay(HSTREAM handle, bool restart) {
    {
        std::lock_guard lock(mutex_);
        Stream* s = Find(handle);
        if (s == nullptr)
            return false;
        // A sound that has played to its end starts again rather than ending at once.
        if (restart || s->Ended())
            s->SeekTo(0);
        s->playing = true;
        Anchor(*s);
    }
    SyncOutput();
    return true;
}

bool MixingLibrary::ChannelStop(HSTREAM handle) {
    {
        std::lock_guard lock(mutex_);
        Stream* s = Find(handle);
        if (s == nullptr)
            return false;
        s->playing = false;
    }
    SyncOutput();
    return true;
}

bool MixingLibrary::ChannelIsPlaying(HSTREAM handle) {
    bool playing = false;
    {
        std::lock_guard lock(mutex_);
        Stream* s = Find(handle);
        if (s == nullptr)
            return false;
        playing = s->playing;
    }
    SyncOutput();
    return playing;
}

bool MixingLibrary::StreamFree(HSTREAM handle) {
    std::unique_ptr<Stream> freed;
    {
        std::lock_guard lock(mutex_);
        const auto it = streams_.find(handle);
        if (it == streams_.end())
            return Fail(kErrorHandle, false);
        freed = std::move(it->second);
        streams_.erase(it);
    }
    freed.reset(); // closes the file outside the lock
    SyncOutput();
    return Fail(kOk, true);
}

qint64 MixingLibrary::ChannelGetLength(HSTREAM handle, quint32 mode) {
    if (mode != kPosByte)
        return Fail(kErrorNotAvail, qint64(-1));
    std::lock_guard lock(mutex_);
    const Stream* s = Find(handle);
    return s != nullptr ? s->length * s->BytesPerFrame() : -1;
}

qint64 MixingLibrary::ChannelGetPosition(HSTREAM handle, quint32 mode) {
    if (mode != kPosByte)
        return Fail(kErrorNotAvail, qint64(-1));
    qint64 position = -1;
    {
        std::lock_guard lock(mutex_);
        const Stream* s = Find(handle);
        if (s == nullptr)
            return -1;
        position = s->position * s->BytesPerFrame();
    }
    // Windows poll this while they wait for a sound to end: the moment to let
    // the device rest once it has.
    SyncOutput();
    return position;
}

bool MixingLibrary::ChannelSetPosition(HSTREAM handle, quint64 position, quint32 mode) {
    if (mode != kPosByte)
        return Fail(kErrorNotAvail, false);
    std::lock_guard lock(mutex_);
    Stream* s = Find(handle);
    if (s == nullptr)
        return false;
    const quint64 frame = position / static_cast<quint64>(s->BytesPerFrame());
    if (frame > static_cast<quint64>(s->length))
        return Fail(kErrorNotAvail, false);
    s->SeekTo(static_cast<qint64>(frame));
    Anchor(*s);
    return true;
}

double MixingLibrary::ChannelBytes2Seconds(HSTREAM handle, qint64 bytes) {
    std::lock_guard lock(mutex_);
    const Stream* s = Find(handle);
    if (s == nullptr)
        return -1;
    return static_cast<double>(bytes) / (static_cast<double>(s->rate) * s->BytesPerFrame());
}

qint64 MixingLibrary::ChannelSeconds2Bytes(HSTREAM handle, double seconds) {
    std::lock_guard lock(mutex_);
    const Stream* s = Find(handle);
    if (s == nullptr)
        return -1;
    if (!(seconds > 0)) // also NaN
        return 0;
    const double frames = std::floor(seconds * s->rate);
    if (frames >= 9e15) // beyond any file; keeps the conversion defined
        return Fail(kErrorNotAvail, qint64(-1));
    return static_cast<qint64>(frames) * s->BytesPerFrame();
}

int MixingLibrary::ErrorGetCode() const {
    return t_error;
}

bool MixingLibrary::Pull(Stream& s, float& left, float& right) {
    if (s.position >= s.length) {
        if (!s.Loops() || s.length == 0)
            return false;
        s.Rewind(0);
    }
    if (s.bufferPos >= s.bufferCount && !s.decoderLost) {
        if (s.decoderFrame != s.position) {
            s.decoderLost = !s.decoder->Seek(s.position);
            s.decoderFrame = s.position;
        }
        if (!s.decoderLost) {
            const qint64 want = std::min(kChunkFrames, s.length - s.position);
            s.bufferCount = s.decoder->Read(s.buffer.data(), want);
            s.bufferPos = 0;
            s.decoderFrame += s.bufferCount;
        }
    }
    if (s.bufferPos < s.bufferCount) {
        const float* frame = s.buffer.data() + s.bufferPos * s.channels;
        left = frame[0];
        right = s.channels > 1 ? frame[1] : frame[0];
        ++s.bufferPos;
    } else {
        // The file holds fewer frames than it announced: silence to the length.
        left = right = 0;
    }
    ++s.position;
    return true;
}

void MixingLibrary::MixStream(Stream& s, float* stereo, int frames) {
    if (s.rate == outputRate_) {
        for (int i = 0; i < frames; ++i) {
            float left, right;
            if (!Pull(s, left, right)) {
                s.playing = false;
                return;
            }
            stereo[2 * i] += left;
            stereo[2 * i + 1] += right;
        }
    } else {
        const double step = static_cast<double>(s.rate) / outputRate_;
        if (!s.primed) {
            if (!Pull(s, s.prev[0], s.prev[1])) {
                s.playing = false;
                return;
            }
            if (!Pull(s, s.next[0], s.next[1])) {
                s.next[0] = s.prev[0];
                s.next[1] = s.prev[1];
            }
            s.phase = 0;
            s.primed = true;
        }
        for (int i = 0; i < frames; ++i) {
            while (s.phase >= 1.0) {
                s.prev[0] = s.next[0];
                s.prev[1] = s.next[1];
                if (!Pull(s, s.next[0], s.next[1])) {
                    s.playing = false;
                    return;
                }
                s.phase -= 1.0;
            }
            const float t = static_cast<float>(s.phase);
            stereo[2 * i] += s.prev[0] + (s.next[0] - s.prev[0]) * t;
            stereo[2 * i + 1] += s.prev[1] + (s.next[1] - s.prev[1]) * t;
            s.phase += step;
        }
    }
    if (s.Ended())
        s.playing = false;
}

void MixingLibrary::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * static_cast<size_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& entry : streams_) {
        if (entry.second->playing)
            MixStream(*entry.second, stereo, frames);
    }
}

} // namespace ludora
