#include "platform/audio/SdlOutput.h"

#include "platform/audio/LateLibrary.h"

#include <QtDebug>

#include <SDL.h>

#include <cstring>

namespace ludora {
namespace {

// The few SDL functions the output calls, from the library opened at first use.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
    QString problem;

    bool Usable() const { return problem.isEmpty(); }
};

Sdl LoadSdl() {
    static LateLibrary library("libSDL2-2.0.so.0");
    Sdl sdl;
    library.Find(sdl.SetHint, "SDL_SetHint");
    library.Find(sdl.InitSubSystem, "SDL_InitSubSystem");
    library.Find(sdl.QuitSubSystem, "SDL_QuitSubSystem");
    library.Find(sdl.GetError, "SDL_GetError");
    library.Find(sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
    library.Find(sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
    library.Find(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
    library.Find(sdl.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
    library.Find(sdl.TLSCleanup, "SDL_TLSCleanup");
    sdl.problem = library.Problem();
    if (!sdl.Usable())
        qInfo("audio: no SDL2 (%s); sounds play silently", qPrintable(sdl.problem));
    return sdl;
}

const Sdl& Functions() {
    static const Sdl sdl = LoadSdl();
    return sdl;
}

} // namespace

std::unique_ptr<SdlOutput> SdlOutput::Open(int rate) {
    const Sdl& sdl = Functions();
    if (!sdl.Usable())
        return nullptr;
    // SDL must leave Ctrl+C and SIGTERM to the program.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ludora");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qInfo("audio: no sound driver (%s); sounds play silently", sdl.GetError());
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
        sdl.OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        qInfo("audio: no sound device (%s); sounds play silently", sdl.GetError());
        return nullptr; // the output's destructor quits the subsystem
    }
    qInfo("audio: %s at %d Hz", sdl.GetCurrentAudioDriver(), have.freq);
    // Devices open paused: the callback cannot run before the source is set.
    output->device_ = device;
    output->rate_ = have.freq;
    return output;
}

void SdlOutput::EndThread() {
    const Sdl& sdl = Functions();
    if (sdl.Usable())
        sdl.TLSCleanup();
}

SdlOutput::~SdlOutput() {
    const Sdl& sdl = Functions();
    if (device_ != 0)
        sdl.CloseAudioDevice(device_);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::SetActive(bool active) {
    std::lock_guard lock(mutex_);
    if (active == active_)
        return;
    active_ = active;
    Functions().PauseAudioDevice(device_, active ? 0 : 1);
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
