// The mixer.
#include "audio/backend/mixer.h"

#include <algorithm>

namespace velmora {
namespace {

// Channels are rendered in chunks of at most this many frames; volume and pan ramp linearly inside a
// chunk, rate and tempo change between chunks, and chunks end exactly where a slide ends.
constexpr size_t kChunkFrames = 256;

// Balance pan: the far side fades linearly to silence, the near side stays at full level, so a
// centred channel plays unchanged.
void PanGains(float volume, float pan, float& left, float& right) {
    left = volume * std::min(1.0f, 1.0f - pan);
    right = volume * std::min(1.0f, 1.0f + pan);
}

} // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate), scratch_(2 * kChunkFrames) {
    voices_.reserve(64);
}

Voice& Mixer::Add(std::unique_ptr<Voice> voice) {
    voices_.push_back(std::move(voice));
    return *voices_.back();
}

Voice* Mixer::Find(AudioHandle handle) {
    for (auto& voice : voices_)
        if (voice->Handle() == handle) return voice.get();
    return nullptr;
}

void Mixer::Remove(AudioHandle handle) {
    std::erase_if(voices_, [handle](const std::unique_ptr<Voice>& voice) { return voice->Handle() == handle; });
}

void Mixer::Render(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& voice : voices_)
        RenderVoice(*voice, out, frames);
    for (size_t i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Slides run in output time whether or not the channel plays.
void Mixer::RenderVoice(Voice& voice, float* out, size_t frames) {
    for (size_t done = 0; done < frames;) {
        const size_t chunk = voice.FramesUntilSlideEnd(std::min(kChunkFrames, frames - done));
        const float startVolume = voice.Volume(), startPan = voice.Pan();
        if (voice.state == ChannelActivity::Playing) {
            const size_t rendered = voice.RenderSource(scratch_.data(), chunk, outputRate_);
            for (auto& effect : voice.effects)
                effect.compressor->Process(scratch_.data(), rendered);
            voice.playedFrames += rendered;
            const int ended = voice.AdvanceSlides(chunk);
            MixChunk(voice, scratch_.data(), rendered, startVolume, startPan, out + 2 * done);
            if (rendered < chunk) voice.state = ChannelActivity::Stopped;
            for (int i = 0; i < ended && slideEndCount_ < kMaxSlideEnds; ++i)
                slideEnds_[slideEndCount_++] = voice.Handle();
        } else {
            for (int i = voice.AdvanceSlides(chunk); i > 0 && slideEndCount_ < kMaxSlideEnds; --i)
                slideEnds_[slideEndCount_++] = voice.Handle();
        }
        done += chunk;
    }
}

void Mixer::MixChunk(const Voice& voice, const float* source, size_t frames, float startVolume, float startPan,
                     float* out) {
    if (frames == 0) return;
    float left, right, endLeft, endRight;
    PanGains(startVolume, startPan, left, right);
    PanGains(voice.Volume(), voice.Pan(), endLeft, endRight);
    const float stepLeft = (endLeft - left) / static_cast<float>(frames);
    const float stepRight = (endRight - right) / static_cast<float>(frames);
    for (size_t i = 0; i < frames; ++i) {
        left += stepLeft;
        right += stepRight;
        out[2 * i] += source[2 * i] * left;
        out[2 * i + 1] += source[2 * i + 1] * right;
    }
}

size_t Mixer::TakeSlideEnds(std::array<AudioHandle, kMaxSlideEnds>& ends) {
    const size_t count = slideEndCount_;
    std::copy_n(slideEnds_.begin(), count, ends.begin());
    slideEndCount_ = 0;
    return count;
}

} // namespace velmora
