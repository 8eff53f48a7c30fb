#pragma once
// The link between the mixing library and a sound device: the device pulls
// mixed frames, the library tells it when nothing plays so it can rest.

namespace ludora {

class MixSource {
public:
    virtual ~MixSource() = default;
    // Fills `frames` interleaved stereo frames at the output's rate. Called on
    // the device's own thread.
    virtual void Mix(float* stereo, int frames) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int Rate() const = 0;
    // Called on the caller's thread, never from inside Mix.
    virtual void SetActive(bool active) = 0;
};

} // namespace ludora
