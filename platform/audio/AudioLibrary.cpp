/*
 * Builds the audio libraries. CreateDefault passes OpenDefault to a DeferredLibrary, so decoder
 * loading and device opening run off the calling thread, and CreateSilent makes a clocked
 * MixingLibrary.
 */
#include "platform/audio/AudioLibrary.h"

#include "platform/Clock.h"
#include "platform/audio/DeferredLibrary.h"
#include "platform/audio/MixingLibrary.h"
#include "platform/audio/SdlOutput.h"
#include "platform/audio/SoundDecoder.h"

namespace ludora {
namespace {

std::unique_ptr<AudioLibrary> OpenDefault() {
    // Both sound libraries are opened here, off the user-interface thread.
    SoundDecoder::LoadLibrary();
    std::unique_ptr<SdlOutput> output = SdlOutput::Open(44100);
    SdlOutput::EndThread(); // this thread ends here
    if (!output)
        return std::make_unique<MixingLibrary>(SystemClock(), /*initWorks=*/false);
    // Mixes at the rate the device reports, not at the one requested.
    auto library = std::make_unique<MixingLibrary>(output->Rate());
    output->SetSource(library.get());
    library->AttachOutput(std::move(output));
    return library;
}

} // namespace

std::unique_ptr<AudioLibrary> AudioLibrary::CreateDefault() {
    return std::make_unique<DeferredLibrary>(OpenDefault);
}

std::unique_ptr<AudioLibrary> AudioLibrary::CreateSilent(const Clock& clock) {
    return std::make_unique<MixingLibrary>(clock, /*initWorks=*/true);
}

} // namespace ludora
