#pragma once
// The audio library proper: a table of decoded streams and the mixer that
// plays them. Positions advance in one of two ways:
//  - pulled: as the output (or a test) calls Mix, frame by frame;
//  - clocked: with no output at all, from the clock, computed when asked, so a
//    machine without a sound device still sees sounds start, advance and end.
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioOutput.h"

#include <map>
#include <mutex>

namespace ludora {

class MixingLibrary final : public AudioLibrary, public MixSource {
public:
    // Clocked, silent. `initWorks` is what Init reports: true when silence is
    // what the caller asked for, false when it stands in for a missing device.
    MixingLibrary(const Clock& clock, bool initWorks);
    // Pulled at `outputRate`, by Mix; no output attached yet.
    explicit MixingLibrary(int outputRate);
    ~MixingLibrary() override;

    // Attaches the device that pulls this library (pulled mode only).
    void AttachOutput(std::unique_ptr<AudioOutput> output);

    quint32 GetVersion() const override;
    bool Init(int device, int frequency, quint32 flags, void* window) override;
    HSTREAM StreamCreateFile(bool fromMemory, const QString& file, quint64 offset, quint64 length,
                             quint32 flags) override;
    quint32 ChannelFlags(HSTREAM handle, quint32 flags, quint32 mask) override;
    bool ChannelPlay(HSTREAM handle, bool restart) override;
    bool ChannelStop(HSTREAM handle) override;
    bool ChannelIsPlaying(HSTREAM handle) override;
    bool StreamFree(HSTREAM handle) override;
    qint64 ChannelGetLength(HSTREAM handle, quint32 mode) override;
    qint64 ChannelGetPosition(HSTREAM handle, quint32 mode) override;
    bool ChannelSetPosition(HSTREAM handle, quint64 position, quint32 mode) override;
    double ChannelBytes2Seconds(HSTREAM handle, qint64 bytes) override;
    qint64 ChannelSeconds2Bytes(HSTREAM handle, double seconds) override;
    int ErrorGetCode() const override;

    void Mix(float* stereo, int frames) override;

private:
    struct Stream;

    // With mutex_ held: the stream, its position brought up to date (clocked
    // mode); nullptr and kErrorHandle when the handle is unknown.
    Stream* Find(HSTREAM handle);
    void Settle(Stream& stream) const;
    void Anchor(Stream& stream) const;
    // Lets the output rest when nothing plays; call without mutex_ held.
    void SyncOutput();

    bool Pull(Stream& stream, float& left, float& right);
    void MixStream(Stream& stream, float* stereo, int frames);

    const Clock* clock_ = nullptr; // clocked mode when set
    const bool initWorks_;
    const int outputRate_;
    std::unique_ptr<AudioOutput> output_;

    std::mutex mutex_; // streams_ and nextHandle_: the output thread mixes under it
    std::map<HSTREAM, std::unique_ptr<Stream>> streams_;
    HSTREAM nextHandle_ = 1;
};

} // namespace ludora
