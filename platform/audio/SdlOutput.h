#pragma once
// The machine's sound device through SDL2 (audio subsystem only).
#include "platform/audio/AudioOutput.h"

#include <QtGlobal>

#include <memory>
#include <mutex>

namespace ludora {

class SdlOutput final : public AudioOutput {
public:
    // nullptr when SDL has no driver or no device; the reason goes to the log.
    static std::unique_ptr<SdlOutput> Open(int rate);
    // SDL keeps data (its error text) for every thread that calls it and frees
    // it only for threads it made itself: another thread calls this before it ends.
    static void EndThread();
    ~SdlOutput() override;

    int Rate() const override { return rate_; }
    void SetActive(bool active) override;
    // The source must be set before the first SetActive(true) and outlive this output.
    void SetSource(MixSource* source) { source_ = source; }

private:
    SdlOutput() = default;
    static void Callback(void* self, quint8* stream, int length);

    quint32 device_ = 0;
    int rate_ = 0;
    MixSource* source_ = nullptr;
    std::mutex mutex_; // active_, for callers on several threads
    bool active_ = false;
};

} // namespace ludora
