// One playing channel of the mixer: a sample playback, a stream or a module, with its volume, pan,
// rate, attribute slides and effects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_library.h"
#include "audio/backend/compressor.h"
#include "audio/backend/module_source.h"
#include "audio/backend/pcm_decoder.h"

namespace velmora {

// The attributes a channel can slide, in slot order.
enum class SlideSlot : int { Frequency, Volume, Pan, Bpm, Count };

struct AttributeSlide {
    bool active = false;
    float from = 0, to = 0;
    uint64_t totalFrames = 0, doneFrames = 0; // output frames
};

struct ChannelEffect {
    AudioHandle handle = 0;
    int priority = 0;
    std::unique_ptr<Compressor> compressor;
};

class Voice {
public:
    // pcm or module (both owned elsewhere and outliving the voice); sourceRate is the default frequency.
    // A fresh channel: stopped at the start, full volume, centred, at the source's rate.
    Voice(AudioHandle handle, const DecodedPcm* pcm, ModuleSource* module, int sourceRate, bool loop);

    AudioHandle Handle() const { return handle_; }
    const DecodedPcm* Pcm() const { return pcm_; }
    ModuleSource* Module() const { return module_; }
    int SourceRate() const { return sourceRate_; }

    ChannelActivity state = ChannelActivity::Stopped;
    uint64_t playedFrames = 0; // output frames played since the last start from the beginning

    void Rewind();                   // back to the start of the source
    bool AtEnd() const;              // a non-looping source played to its end
    uint64_t PositionFrames() const; // source frames (PCM) or frames at the source rate (modules)
    bool SetPositionFrames(uint64_t frame);
    uint64_t LengthFrames() const;

    static int SlotOf(int attribute);              // -1 for an unknown attribute
    bool SetAttribute(int attribute, float value); // ends a slide of that attribute
    bool GetAttribute(int attribute, float& value) const;
    bool StartSlide(int attribute, float target, uint64_t frames);
    bool IsSliding(int attribute) const; // attribute 0: any

    // The frames until the earliest running slide ends (or `limit`).
    uint64_t FramesUntilSlideEnd(uint64_t limit) const;
    // Moves every running slide on by `frames`; returns how many slides ended.
    int AdvanceSlides(uint64_t frames);

    // Renders up to `frames` stereo frames of the source at the current rate; fewer when it ended.
    size_t RenderSource(float* out, size_t frames, int outputRate);

    float Volume() const { return values_[static_cast<int>(SlideSlot::Volume)]; }
    float Pan() const { return values_[static_cast<int>(SlideSlot::Pan)]; }

    std::vector<ChannelEffect> effects; // applied in order: highest priority first

private:
    float Clamped(int slot, float value) const;
    void Apply(int slot, float value);
    size_t RenderPcm(float* out, size_t frames, int outputRate);

    AudioHandle handle_;
    const DecodedPcm* pcm_;
    ModuleSource* module_;
    int sourceRate_;
    bool loop_;
    double position_ = 0; // PCM source frames, fractional while resampling
    std::array<float, static_cast<int>(SlideSlot::Count)> values_{};
    std::array<AttributeSlide, static_cast<int>(SlideSlot::Count)> slides_{};
};

} // namespace velmora
