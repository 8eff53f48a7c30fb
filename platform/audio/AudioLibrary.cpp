#include "platform/audio/AudioLibrary.h"

#include "platform/Clock.h"
#include "platform/audio/MixingLibrary.h"
#include "platform/audio/SdlOutput.h"

namespace ludora {

std::unique_ptr<AudioLibrary> AudioLibrary::CreateDefault() {
    std::unique_ptr<SdlOutput> output = SdlOutput::Open(44100);
    if (!output)
        return std::make_unique<MixingLibrary>(SystemClock(), /*initWorks=*/false);
    auto library = std::make_unique<MixingLibrary>(output->Rate());
    output->SetSource(library.get());
    library->AttachOutput(std::move(output));
    return library;
}

std::unique_ptr<AudioLibrary> AudioLibrary::CreateSilent(const Clock& clock) {
    return std::make_unique<MixingLibrary>(clock, /*initWorks=*/true);
}

} // namespace ludora
