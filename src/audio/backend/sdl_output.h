// The sound card: an SDL2 audio device whose callback pulls float stereo frames from a render function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace velmora {

class SdlOutput {
public:
    using RenderFunction = std::function<void(float* interleavedStereo, size_t frames)>;

    // device: -1 the default output, n >= 1 the n-th output SDL lists. Nothing when SDL has no audio
    // driver or the device does not open. The device starts paused.
    static std::unique_ptr<SdlOutput> Open(int device, int frequency, RenderFunction render);
    ~SdlOutput(); // closes the device (waiting for a running callback) and SDL's audio subsystem
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    void SetPaused(bool paused);

private:
    SdlOutput() = default;
    static void Callback(void* user, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    RenderFunction render_;
};

} // namespace velmora
