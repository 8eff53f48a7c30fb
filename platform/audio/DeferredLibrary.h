#pragma once
// An audio library that is being opened on another thread: the sound
// libraries load and the device opens while the windows are made, and the
// first call waits for them (by then they are long ready).
#include "platform/audio/AudioLibrary.h"

#include <functional>
#include <future>
#include <mutex>

namespace ludora {

class DeferredLibrary final : public AudioLibrary {
public:
    // Starts `open` on a thread of its own at once. Freeing the library waits
    // for an opening still under way (as the future of std::async does).
    explicit DeferredLibrary(std::function<std::unique_ptr<AudioLibrary>()> open);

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

private:
    // The opened library; waits for the opening the first time.
    AudioLibrary& Ready() const;

    mutable std::future<std::unique_ptr<AudioLibrary>> opening_;
    mutable std::once_flag taken_;
    mutable std::unique_ptr<AudioLibrary> library_;
};

} // namespace ludora
