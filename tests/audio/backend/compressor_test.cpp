// The channel compressor on steady tones, through a channel's effect and on its own.
#include "audio/backend/compressor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/backend/test_sounds.h"

namespace velmora::testing {
namespace {

// Fills interleaved stereo with the same sample on both sides; peakDb becomes a linear amplitude,
// so -3 dB gives about 0.708.
std::vector<float> Sine(double peakDb, double seconds, double hz = 441) {
    std::vector<float> frames(2 * static_cast<size_t>(seconds * kMixRate));
    const double amplitude = std::pow(10.0, peakDb / 20);
    for (size_t i = 0; i < frames.size() / 2; ++i)
        frames[2 * i] = frames[2 * i + 1] =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kMixRate));
    return frames;
}

// Peak of the second half, after the attack has settled.
double SettledPeakDb(const std::vector<float>& frames) {
    // frames.size() counts floats, two per frame, so a quarter of it is the frame in the middle.
    return PeakDb({frames, 0, frames.size() / 4});
}

TEST(AudioBackendCompressor, LowersALoudToneByTheRatioAboveTheThreshold) {
    struct Case {
        double inputDb;
        CompressorParameters parameters;
        double outputDb;
    };
    // The settled output is threshold + (input - threshold) / ratio, plus gain: -15 + 12 / 3 =
    // -11, -20 + 14 / 2 = -13, and with gain 5, -11 + 5 = -6.
    const Case cases[] = {
        {-3, {.threshold = -15, .ratio = 3}, -11},              // 12 dB over: 4 dB left
        {-3, {.attack = 1, .threshold = -15, .ratio = 3}, -11}, // attack time does not change the level
        {-6, {.threshold = -20, .ratio = 2}, -13},              // 14 dB over: 7 dB left
        {-3, {.gain = 5, .threshold = -15, .ratio = 3}, -6},    // make-up gain
        {-20, {.threshold = -15, .ratio = 3}, -20},             // below the threshold: untouched
        {-3, {.threshold = -15, .ratio = 1}, -3},               // ratio 1: no compression
    };
    for (const Case& c : cases) {
        // A new compressor for each case, so no gain reduction carries over from the previous
        // tone.
        Compressor compressor(kMixRate);
        compressor.SetParameters(c.parameters);
        auto frames = Sine(c.inputDb, 1.0);
        compressor.Process(frames.data(), frames.size() / 2);
        EXPECT_NEAR(SettledPeakDb(frames), c.outputDb, 0.5)
            << c.inputDb << " dB into threshold " << c.parameters.threshold << " ratio " << c.parameters.ratio;
        // The right channel must settle at the same level as the left.
        EXPECT_NEAR(PeakDb({frames, 1, frames.size() / 4}), c.outputDb, 0.5);
    }
}

TEST(AudioBackendCompressor, AttackTimeShapesTheOnset) {
    // 10 ms attack: after 1 ms the reduction has barely begun, after 100 ms it is complete.
    Compressor compressor(kMixRate);
    compressor.SetParameters({.attack = 10, .threshold = -15, .ratio = 3, .predelay = 0});
    auto frames = Sine(-3, 0.2);
    compressor.Process(frames.data(), frames.size() / 2);
    // Frames per millisecond; the first 2 ms stay within 1 dB of the -3 dB input, and the 100 to
    // 110 ms window sits at the settled -11 dB.
    const size_t ms = kMixRate / 1000;
    EXPECT_GT(PeakDb({frames, 0, 0, 2 * ms}), -4);
    EXPECT_NEAR(PeakDb({frames, 0, 100 * ms, 110 * ms}), -11, 0.5);
}

TEST(AudioBackendCompressor, PredelayDelaysTheSignal) {
    Compressor compressor(kMixRate);
    // Threshold 0 and ratio 1 leave the level alone, so only the 4 ms delay shows.
    compressor.SetParameters({.threshold = 0, .ratio = 1, .predelay = 4});
    std::vector<float> frames(2 * 400, 0.0f);
    frames[0] = frames[1] = 0.5f;
    compressor.Process(frames.data(), 400);
    // The delay in frames, rounded; the impulse written at frame 0 must reappear at that frame,
    // whose left sample is at index 2 * delay.
    const size_t delay = static_cast<size_t>(std::lround(0.004 * kMixRate));
    EXPECT_EQ(frames[0], 0.0f);
    EXPECT_FLOAT_EQ(frames[2 * delay], 0.5f);
}

TEST(AudioBackendCompressor, ChannelEffectCompressesUntilRemoved) {
    TempFolder folder;
    OfflineMix mix;
    WriteTone(folder / "loud.wav", {.seconds = 1, .amplitude = std::pow(10.0, -3.0 / 20)});
    const AudioHandle stream = mix.audio.StreamCreateFile(folder / "loud.wav", 0, 0, kAudioSampleLoop);
    const AudioHandle fx = mix.audio.ChannelSetFX(stream, kFxCompressor, 1);
    ASSERT_NE(fx, 0u);
    // The same -3 dB input and settings as the table's first case, so -11 dB is expected once the
    // level settles.
    ASSERT_TRUE(mix.audio.FXSetParameters(fx, {.threshold = -15, .ratio = 3}));
    mix.audio.ChannelPlay(stream, true);
    EXPECT_NEAR(SettledPeakDb(mix.Render(1.0)), -11, 1.0);
    ASSERT_TRUE(mix.audio.ChannelRemoveFX(stream, fx));
    // With the effect gone the tone is back at -3 dB, hence the tighter tolerance.
    EXPECT_NEAR(PeakDb({mix.Render(0.2), 0}), -3, 0.1);
    // The removed effect's handle is no longer accepted.
    EXPECT_FALSE(mix.audio.FXSetParameters(fx, {}));
    EXPECT_EQ(mix.audio.ChannelSetFX(stream, 99, 1), 0u);
}

TEST(AudioBackendCompressor, DefaultParametersApplyWithoutFXSetParameters) {
    // Defaults: threshold -20 dB, ratio 3: a -5 dBFS tone comes out 10 dB lower.
    TempFolder folder;
    OfflineMix mix;
    WriteTone(folder / "tone.wav", {.seconds = 1, .amplitude = std::pow(10.0, -5.0 / 20)});
    const AudioHandle stream = mix.audio.StreamCreateFile(folder / "tone.wav", 0, 0, 0);
    ASSERT_NE(mix.audio.ChannelSetFX(stream, kFxCompressor, 0), 0u);
    mix.audio.ChannelPlay(stream, true);
    // The tone is 15 dB over the -20 dB default threshold; divided by 3 that leaves 5 dB over, so
    // -15 dB.
    EXPECT_NEAR(SettledPeakDb(mix.Render(1.0)), -15, 1.0);
}

} // namespace
} // namespace velmora::testing
