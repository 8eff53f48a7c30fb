#include "platform/audio/SdlOutput.h"

#include <QtDebug>

#include <SDL.h>

#include <cstring>

namespace ludora {

std::unique_ptr<SdlOutput> SdlOutput::Open(int rate) {
    // SDL must leave Ctrl+C and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ludora");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qInfo("audio: no sound driver (%s); sounds play silently", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 46 ms at 44.1 kHz: few wake-ups, and still prompt for effects.
    want.samples = 2048;
    want.callback = &SdlOutput::Callback;
    std::unique_ptr<SdlOutput> output(new SdlOutput);
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // The mixer resamples to whatever rate the device prefers; SDL converts
    // format and channel layout when the device differs.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        qInfo("audio: no sound device (%s); sounds play silently", SDL_GetError());
        return nullptr; // the output's destructor quits the subsystem
    }
    qInfo("audio: %s at %d Hz", SDL_GetCurrentAudioDriver(), have.freq);
    // Devices open paused: the callback cannot run before the source is set.
    output->device_ = device;
    output->rate_ = have.freq;
    return output;
}

SdlOutput::~SdlOutput() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::SetActive(bool active) {
    std::lock_guard lock(mutex_);
    if (active == active_)
        return;
    active_ = active;
    SDL_PauseAudioDevice(device_, active ? 0 : 1);
}

void SdlOutput::Callback(void* self, quint8* stream, int length) {
    auto* output = static_cast<SdlOutput*>(self);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    if (output->source_ != nullptr)
        output->source_->Mix(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<size_t>(length));
}

} // namespace ludora
