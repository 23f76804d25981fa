// The mixer: renders every channel into one float stereo buffer at the output rate.
// Single-threaded code: the owner serialises calls (see MixingAudioLibrary for the threading model).
// Render never allocates, never reads files and never frees: voices are added and removed by the owner.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "audio/backend/voice.h"

namespace velmora {

class Mixer {
public:
    explicit Mixer(int outputRate);

    int OutputRate() const { return outputRate_; }

    Voice& Add(std::unique_ptr<Voice> voice);
    Voice* Find(AudioHandle handle);
    void Remove(AudioHandle handle);

    // Writes `frames` interleaved stereo frames, clipped to [-1, 1].
    void Render(float* out, size_t frames);

    // The channels whose attribute slides ended since the last call, one entry per ended slide,
    // oldest first. Up to kMaxSlideEnds are kept between calls; more are dropped.
    static constexpr size_t kMaxSlideEnds = 256;
    size_t TakeSlideEnds(std::array<AudioHandle, kMaxSlideEnds>& ends);
    bool HasSlideEnds() const { return slideEndCount_ > 0; }

private:
    void RenderVoice(Voice& voice, float* out, size_t frames);
    void MixChunk(const Voice& voice, const float* source, size_t frames, float startVolume, float startPan,
                  float* out);

    int outputRate_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> scratch_;
    std::array<AudioHandle, kMaxSlideEnds> slideEnds_{};
    size_t slideEndCount_ = 0;
};

} // namespace velmora
