// One channel of the mixer.
#include "audio/backend/voice.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// These bound the frequency and BPM attributes. A frequency of exactly 0 bypasses them and means
// the source rate (see Clamped).
constexpr float kMinFrequency = 100.0f, kMaxFrequency = 384000.0f;
constexpr float kMinBpm = 1.0f, kMaxBpm = 1000.0f;

} // namespace

// A voice starts at the source's own rate, full volume and centre pan. A module voice also takes
// the module's current BPM; sound files get 0 and refuse that attribute. Rewinding here sends a
// module to order 0, row 0.
Voice::Voice(AudioHandle handle, const DecodedPcm* pcm, ModuleSource* module, int sourceRate, bool loop)
    : handle_(handle), pcm_(pcm), module_(module), sourceRate_(sourceRate), loop_(loop) {
    values_[static_cast<int>(SlideSlot::Frequency)] = static_cast<float>(sourceRate_);
    values_[static_cast<int>(SlideSlot::Volume)] = 1.0f;
    values_[static_cast<int>(SlideSlot::Pan)] = 0.0f;
    values_[static_cast<int>(SlideSlot::Bpm)] = module_ ? static_cast<float>(module_->Bpm()) : 0.0f;
    Rewind();
}

void Voice::Rewind() {
    position_ = 0;
    playedFrames = 0;
    if (module_) module_->SetOrderRow(0, 0);
}

bool Voice::AtEnd() const {
    if (module_) return module_->Ended();
    // A looping sound file never ends. A non-looping one ends once the fractional play position
    // reaches the frame count.
    return !loop_ && position_ >= static_cast<double>(pcm_->FrameCount());
}

uint64_t Voice::PositionFrames() const {
    // A module has no frame cursor, so its position in seconds is scaled by the source rate and
    // rounded: 1.5 s at 44100 Hz gives frame 66150.
    if (module_) return static_cast<uint64_t>(std::llround(module_->PositionSeconds() * sourceRate_));
    // The last step can carry the position past the end by a fraction, so it is capped at the
    // frame count.
    return std::min(static_cast<uint64_t>(position_), static_cast<uint64_t>(pcm_->FrameCount()));
}

bool Voice::SetPositionFrames(uint64_t frame) {
    // Any frame up to and including the length is accepted. Setting exactly the length puts a
    // non-looping sound file at its end.
    if (frame > LengthFrames()) return false;
    if (module_)
        module_->SetSeconds(static_cast<double>(frame) / sourceRate_);
    else
        position_ = static_cast<double>(frame);
    return true;
}

uint64_t Voice::LengthFrames() const {
    if (module_) return static_cast<uint64_t>(std::llround(module_->LengthSeconds() * sourceRate_));
    return pcm_->FrameCount();
}

int Voice::SlotOf(int attribute) {
    switch (attribute) {
    case kAttribFrequency:
        return static_cast<int>(SlideSlot::Frequency);
    case kAttribVolume:
        return static_cast<int>(SlideSlot::Volume);
    case kAttribPan:
        return static_cast<int>(SlideSlot::Pan);
    case kAttribModuleBpm:
        return static_cast<int>(SlideSlot::Bpm);
    default:
        return -1;
    }
}

float Voice::Clamped(int slot, float value) const {
    switch (static_cast<SlideSlot>(slot)) {
    case SlideSlot::Frequency: // 0 means the source's own rate
        // 0 restores the source rate; any other value is clamped, so 50 becomes 100 and 500000
        // becomes 384000.
        return value == 0.0f ? static_cast<float>(sourceRate_) : std::clamp(value, kMinFrequency, kMaxFrequency);
    case SlideSlot::Volume:
        return std::clamp(value, 0.0f, 1.0f);
    case SlideSlot::Pan:
        return std::clamp(value, -1.0f, 1.0f);
    default:
        return std::clamp(value, kMinBpm, kMaxBpm);
    }
}

void Voice::Apply(int slot, float value) {
    values_[slot] = value;
    // Every value change goes through Apply, so each slide step on the BPM slot also reaches the
    // module as a tempo factor. Callers refuse the BPM slot when there is no module.
    if (slot == static_cast<int>(SlideSlot::Bpm)) module_->SetBpm(value);
}

bool Voice::SetAttribute(int attribute, float value) {
    const int slot = SlotOf(attribute);
    if (slot < 0 || std::isnan(value) || (slot == static_cast<int>(SlideSlot::Bpm) && !module_)) return false;
    // A direct set cancels a running slide of the same attribute; otherwise the slide would
    // overwrite it on the next advance.
    slides_[slot].active = false;
    Apply(slot, Clamped(slot, value));
    return true;
}

bool Voice::GetAttribute(int attribute, float& value) const {
    const int slot = SlotOf(attribute);
    if (slot < 0 || (slot == static_cast<int>(SlideSlot::Bpm) && !module_)) return false;
    value = values_[slot];
    return true;
}

bool Voice::StartSlide(int attribute, float target, uint64_t frames) {
    const int slot = SlotOf(attribute);
    if (slot < 0 || std::isnan(target) || (slot == static_cast<int>(SlideSlot::Bpm) && !module_)) return false;
    // The slide starts from the current value, and its target is clamped up front, so a frequency
    // target of 0 becomes the source rate. Zero frames become one.
    slides_[slot] = {true, values_[slot], Clamped(slot, target), std::max<uint64_t>(frames, 1), 0};
    return true;
}

bool Voice::IsSliding(int attribute) const {
    // Attribute 0 asks whether any attribute is sliding.
    if (attribute == 0)
        return std::any_of(slides_.begin(), slides_.end(), [](const AttributeSlide& s) { return s.active; });
    const int slot = SlotOf(attribute);
    return slot >= 0 && slides_[slot].active;
}

// The caller can split a block where the nearest slide ends: with limit 1024 and a slide 300
// frames from its end, this returns 300.
uint64_t Voice::FramesUntilSlideEnd(uint64_t limit) const {
    for (const auto& slide : slides_)
        if (slide.active) limit = std::min(limit, slide.totalFrames - slide.doneFrames);
    return limit;
}

int Voice::AdvanceSlides(uint64_t frames) {
    int ended = 0;
    for (int slot = 0; slot < static_cast<int>(SlideSlot::Count); ++slot) {
        auto& slide = slides_[slot];
        if (!slide.active) continue;
        // Capping at the total lets an oversized step land exactly on the target.
        slide.doneFrames = std::min(slide.totalFrames, slide.doneFrames + frames);
        // Values move linearly: a volume slide from 1.0 to 0.0 over 1000 frames is 0.75 after 250
        // frames.
        const double progress = static_cast<double>(slide.doneFrames) / static_cast<double>(slide.totalFrames);
        Apply(slot, static_cast<float>(slide.from + (slide.to - slide.from) * progress));
        if (slide.doneFrames == slide.totalFrames) {
            slide.active = false;
            ++ended;
        }
    }
    return ended;
}

size_t Voice::RenderSource(float* out, size_t frames, int outputRate) {
    const float frequency = values_[static_cast<int>(SlideSlot::Frequency)];
    if (module_) {
        // A module is rendered by libopenmpt itself at the rate that makes it play at `frequency`.
        const double renderRate = static_cast<double>(outputRate) * sourceRate_ / frequency;
        // The render rate is clamped to 1000–192000 Hz, so frequencies that would go beyond that
        // no longer change speed.
        return module_->Render(out, frames, static_cast<int>(std::lround(std::clamp(renderRate, 1000.0, 192000.0))));
    }
    return RenderPcm(out, frames, outputRate);
}

// Linear interpolation between source frames; a looping source wraps to its start.
size_t Voice::RenderPcm(float* out, size_t frames, int outputRate) {
    const size_t count = pcm_->FrameCount();
    const float* source = pcm_->frames.data();
    // This is the number of source frames advanced per output frame: a 22050 Hz source into 44100
    // Hz output steps 0.5.
    const double step = values_[static_cast<int>(SlideSlot::Frequency)] / outputRate;
    for (size_t i = 0; i < frames; ++i) {
        if (position_ >= static_cast<double>(count)) {
            // A non-looping source returns the count filled so far; the rest of the buffer is not
            // written.
            if (!loop_) return i;
            // fmod keeps the overshoot so the loop stays in phase: with 1000 frames, position
            // 1000.4 becomes 0.4.
            position_ = std::fmod(position_, static_cast<double>(count));
        }
        const size_t index = static_cast<size_t>(position_);
        const float t = static_cast<float>(position_ - static_cast<double>(index));
        // The last frame interpolates towards frame 0 when looping, and towards itself when not,
        // which holds its value.
        const size_t next = index + 1 < count ? index + 1 : (loop_ ? 0 : index);
        out[2 * i] = source[2 * index] + (source[2 * next] - source[2 * index]) * t;
        out[2 * i + 1] = source[2 * index + 1] + (source[2 * next + 1] - source[2 * index + 1]) * t;
        position_ += step;
    }
    return frames;
}

} // namespace velmora
