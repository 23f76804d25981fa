// The channel compressor's DSP.
#include "audio/backend/compressor.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Upper bound of the predelay; it sizes the delay line once, so SetParameters can change the
// predelay without allocating.
constexpr float kMaxPredelayMs = 4.0f;
// Decibels through base-2 logarithms and powers, which the maths library works out several times faster
// than base 10 for every frame: 20 log10(x) = kDbPerOctave log2(x), 10^(dB / 20) = 2^(dB kOctavesPerDb).
constexpr float kDbPerOctave = 6.02059991f;
constexpr float kOctavesPerDb = 0.166096404f;

// One-pole smoothing coefficient for a time constant of milliseconds * sampleRate / 1000 frames:
// 10 ms at 44100 Hz gives exp(-1/441) ≈ 0.9977, and longer times give values closer to 1, which
// means slower movement.
float SmoothingCoefficient(float milliseconds, int sampleRate) {
    return std::exp(-1000.0f / (milliseconds * static_cast<float>(sampleRate)));
}

} // namespace

Compressor::Compressor(int sampleRate)
    : sampleRate_(sampleRate),
      delayLine_(2 * (static_cast<size_t>(std::ceil(kMaxPredelayMs * sampleRate / 1000.0f)) + 1), 0.0f) {
    SetParameters(CompressorParameters{});
}

// Clamping keeps the maths defined: an attack of at least 0.01 ms avoids dividing by zero in
// SmoothingCoefficient, and a ratio of at least 1 keeps slope_ in [0, 0.99].
void Compressor::SetParameters(const CompressorParameters& parameters) {
    parameters_.gain = std::clamp(parameters.gain, -60.0f, 60.0f);
    parameters_.attack = std::clamp(parameters.attack, 0.01f, 500.0f);
    parameters_.release = std::clamp(parameters.release, 50.0f, 3000.0f);
    parameters_.threshold = std::clamp(parameters.threshold, -60.0f, 0.0f);
    parameters_.ratio = std::clamp(parameters.ratio, 1.0f, 100.0f);
    parameters_.predelay = std::clamp(parameters.predelay, 0.0f, kMaxPredelayMs);

    attackCoefficient_ = SmoothingCoefficient(parameters_.attack, sampleRate_);
    releaseCoefficient_ = SmoothingCoefficient(parameters_.release, sampleRate_);
    thresholdDb_ = parameters_.threshold;
    thresholdLinear_ = std::pow(10.0f, thresholdDb_ / 20.0f);
    // Ratio 3 gives 2/3: a peak 9 dB over the threshold is reduced by 6 dB, leaving it 3 dB over.
    slope_ = 1.0f - 1.0f / parameters_.ratio;
    makeup_ = std::pow(10.0f, parameters_.gain / 20.0f);
    delayFrames_ = std::min(static_cast<size_t>(std::lround(parameters_.predelay * sampleRate_ / 1000.0f)),
                            delayLine_.size() / 2 - 1);
}

void Compressor::Process(float* samples, size_t frames) {
    const size_t ringFrames = delayLine_.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        float* frame = samples + 2 * i;
        const float level = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        float wanted = 0.0f;
        // Level 0.5 is about -6.02 dB; with threshold -20 and ratio 3, the wanted reduction is
        // 13.98 × 2/3 ≈ 9.32 dB.
        if (level > thresholdLinear_) wanted = (kDbPerOctave * std::log2(level) - thresholdDb_) * slope_;
        // The hold jumps up to a larger wanted reduction at once and decays towards a smaller one
        // at the release rate.
        heldReductionDb_ =
            std::max(wanted, releaseCoefficient_ * heldReductionDb_ + (1 - releaseCoefficient_) * wanted);
        reductionDb_ = attackCoefficient_ * reductionDb_ + (1 - attackCoefficient_) * heldReductionDb_;
        const float gain = reductionDb_ > 1e-4f ? makeup_ * std::exp2(-reductionDb_ * kOctavesPerDb) : makeup_;

        float* slot = delayLine_.data() + 2 * writeFrame_;
        slot[0] = frame[0];
        slot[1] = frame[1];
        // Detection uses the undelayed frame while the output reads delayFrames_ back, so the gain
        // is already down before a transient is heard; a delay of 0 reads the frame just written.
        const float* delayed = delayLine_.data() + 2 * ((writeFrame_ + ringFrames - delayFrames_) % ringFrames);
        frame[0] = delayed[0] * gain;
        frame[1] = delayed[1] * gain;
        writeFrame_ = (writeFrame_ + 1) % ringFrames;
    }
}

} // namespace velmora
