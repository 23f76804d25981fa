// The channel compressor: a feed-forward dynamics compressor with look-ahead, our own DSP.
//
// Detector: the louder side's instantaneous peak, in dB. Gain computer: above the threshold the output
// rises 1/ratio dB per dB of input (hard knee). The wanted gain reduction is smoothed by a "decoupled"
// peak follower: an instant-attack, release-time hold, followed by the attack-time smoother; on steady
// tones this keeps the reduction free of ripple, so a sine is not distorted. The audio path is delayed
// by the predelay (look-ahead), so the gain is already down when a transient arrives. The gain (dB)
// is applied last as make-up gain.
#pragma once

#include <cstddef>
#include <vector>

#include "audio/audio_library.h"

namespace velmora {

class Compressor {
public:
    explicit Compressor(int sampleRate); // allocates the look-ahead line for the longest predelay
    void SetParameters(const CompressorParameters& parameters); // values are clamped to their ranges
    const CompressorParameters& Parameters() const { return parameters_; }
    void Process(float* interleavedStereo, size_t frames); // in place; never allocates

private:
    int sampleRate_;
    CompressorParameters parameters_;
    float attackCoefficient_ = 0, releaseCoefficient_ = 0;
    float thresholdDb_ = 0, thresholdLinear_ = 0, slope_ = 0, makeup_ = 1;
    std::vector<float> delayLine_; // interleaved stereo ring
    size_t delayFrames_ = 0, writeFrame_ = 0;
    float heldReductionDb_ = 0, reductionDb_ = 0;
};

} // namespace velmora
