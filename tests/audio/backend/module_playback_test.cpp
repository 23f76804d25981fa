// Modules through the mixing AudioLibrary: order jumps, the stop at a backwards jump, tempo and tags.
#include <gtest/gtest.h>

#include "audio/backend/test_sounds.h"
#include "audio/backend/tiny_xm.h"

namespace velmora::testing {
namespace {

class AudioBackendModules : public ::testing::Test {
protected:
    TempFolder folder;
    OfflineMix mix;
    MixingAudioLibrary& audio = mix.audio;

    // Rewrites tiny.xm on each call, so every load in a test gets the same song.
    AudioHandle LoadTinyXm(uint32_t flags) {
        WriteTinyXm(folder / "tiny.xm");
        return audio.MusicLoad(folder / "tiny.xm", 0, 0, flags, 0);
    }
    // The order number is in the low 16 bits; the upper bits carry a second value that
    // ChannelSetPosition takes and returns unchanged.
    uint64_t Order(AudioHandle music) { return audio.ChannelGetPosition(music, kPosOrder) & 0xFFFF; }
    // The pitch heard in the middle of the rendered stretch.
    double HeardHz(const std::vector<float>& frames) {
        // frames.size() / 4 is the middle frame of interleaved stereo; the pitch is measured over
        // 4410 frames on either side of it.
        const size_t middle = frames.size() / 4;
        return ToneHz({frames, 0, middle - 4410, middle + 4410});
    }
};

// The length of one pattern in seconds: its row count times 0.12 s per row.
constexpr double kPatternSeconds = kTinyXmRowsPerPattern * 0.12;

TEST_F(AudioBackendModules, JumpsToTheOrderAskedFor) {
    const AudioHandle music = LoadTinyXm(kAudioModuleRamp);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(audio.ChannelGetLength(music, kPosOrder), static_cast<uint64_t>(kTinyXmOrders));
    ASSERT_TRUE(audio.ChannelPlay(music, true));
    // Orders are visited out of sequence, and each is recognised by its own tone within 3 %.
    for (const int order : {2, 0, 3, 1}) {
        ASSERT_TRUE(audio.ChannelSetPosition(music, static_cast<uint64_t>(order), kPosOrder));
        const auto frames = mix.Render(0.5);
        EXPECT_EQ(Order(music), static_cast<uint64_t>(order));
        EXPECT_NEAR(HeardHz(frames), TinyXmToneHz(order), TinyXmToneHz(order) * 0.03) << "order " << order;
    }
    // A position that combines order 2 with 8 in the upper 16 bits reads back unchanged.
    ASSERT_TRUE(audio.ChannelSetPosition(music, 2 | (8u << 16), kPosOrder));
    EXPECT_EQ(audio.ChannelGetPosition(music, kPosOrder), 2 | (8u << 16));
    // kTinyXmOrders is one past the last order and is refused.
    EXPECT_FALSE(audio.ChannelSetPosition(music, kTinyXmOrders, kPosOrder));
}

TEST_F(AudioBackendModules, StopBackStopsAtTheBackwardsJumpOtherwiseItLoops) {
    for (const bool stopBack : {true, false}) {
        const AudioHandle music = LoadTinyXm(stopBack ? kAudioModuleStopBack : 0);
        audio.ChannelPlay(music, true);
        // Starts at the last order, whose end jumps backwards to kTinyXmJumpTarget.
        audio.ChannelSetPosition(music, kTinyXmOrders - 1, kPosOrder);
        // Rendering stops 0.1 s short of the last pattern's end, before the jump.
        const auto lastPattern = mix.Render(kPatternSeconds - 0.1);
        EXPECT_EQ(audio.ChannelIsActive(music), ChannelActivity::Playing);
        EXPECT_GT(PeakDb({lastPattern, 0}), -20);
        // One more second crosses the jump: with StopBack the song stops there; otherwise it loops
        // to the jump target and plays that order's tone.
        const auto after = mix.Render(1.0);
        if (stopBack) {
            EXPECT_EQ(audio.ChannelIsActive(music), ChannelActivity::Stopped);
            // Silent right after the jump: nothing of the jumped-to pattern is heard.
            EXPECT_LT(PeakDb({after, 0, static_cast<size_t>(0.11 * kMixRate)}), -60);
        } else {
            EXPECT_EQ(audio.ChannelIsActive(music), ChannelActivity::Playing);
            EXPECT_EQ(Order(music), static_cast<uint64_t>(kTinyXmJumpTarget));
            EXPECT_NEAR(HeardHz(after), TinyXmToneHz(kTinyXmJumpTarget), TinyXmToneHz(kTinyXmJumpTarget) * 0.03);
        }
        audio.MusicFree(music);
    }
}

// StopBack reacts only to jumps written in the song; a backwards jump set through
// ChannelSetPosition keeps the music playing.
TEST_F(AudioBackendModules, StopBackIgnoresJumpsThePlayerAsksFor) {
    const AudioHandle music = LoadTinyXm(kAudioModuleStopBack);
    audio.ChannelPlay(music, true);
    audio.ChannelSetPosition(music, 3, kPosOrder);
    mix.Render(0.3);
    audio.ChannelSetPosition(music, 1, kPosOrder); // backwards, but asked for
    mix.Render(0.3);
    EXPECT_EQ(audio.ChannelIsActive(music), ChannelActivity::Playing);
    EXPECT_EQ(Order(music), 1u);
}

TEST_F(AudioBackendModules, BpmAttributeChangesTheTempo) {
    // Order 0 lasts one pattern at the song's tempo; at twice the tempo order 1 starts halfway.
    struct Case {
        float bpm;
        double seconds;
        uint64_t order;
    };
    // 250 bpm halves the pattern, so order 1 has begun by 0.6 of the original length; if 125 bpm
    // is the song's tempo, 145 bpm shortens a pattern to 125 / 145 ≈ 0.86 of it, so order 1 has
    // begun by 0.9.
    for (const Case& c : {Case{125, kPatternSeconds * 0.9, 0}, Case{250, kPatternSeconds * 0.6, 1},
                          Case{145, kPatternSeconds * 0.9, 1}}) {
        const AudioHandle music = LoadTinyXm(0);
        float bpm = 0;
        // The tempo read before any change is the song's own, kTinyXmBpm.
        ASSERT_TRUE(audio.ChannelGetAttribute(music, kAttribModuleBpm, bpm));
        EXPECT_EQ(bpm, static_cast<float>(kTinyXmBpm));
        ASSERT_TRUE(audio.ChannelSetAttribute(music, kAttribModuleBpm, c.bpm));
        audio.ChannelPlay(music, true);
        mix.Render(c.seconds);
        EXPECT_EQ(Order(music), c.order) << c.bpm << " bpm after " << c.seconds << " s";
        audio.MusicFree(music);
    }
}

TEST_F(AudioBackendModules, NameAndMessageTags) {
    const AudioHandle music = LoadTinyXm(0);
    EXPECT_EQ(audio.ChannelGetTags(music, kTagModuleName), std::vector<std::string>{kTinyXmName});
    const auto message = audio.ChannelGetTags(music, kTagModuleMessage);
    ASSERT_EQ(message.size(), 1u);
    // The message holds the instrument names, the first one ended by \r, and no \n anywhere.
    EXPECT_NE(message[0].find(kTinyXmInstrumentNames[0] + "\r"), std::string::npos) << message[0];
    EXPECT_NE(message[0].find(kTinyXmInstrumentNames[1]), std::string::npos);
    EXPECT_EQ(message[0].find('\n'), std::string::npos);
    // A module returns no comment tags.
    EXPECT_TRUE(audio.ChannelGetTags(music, kTagComments).empty());
}

TEST_F(AudioBackendModules, BytePositionAndLengthAtTheLoadFrequency) {
    const AudioHandle music = LoadTinyXm(kAudioModulePrescan);
    const double songSeconds = kTinyXmOrders * kPatternSeconds;
    // The byte length, converted to seconds, is the whole song: kTinyXmOrders patterns of
    // kPatternSeconds each.
    EXPECT_NEAR(audio.ChannelBytes2Seconds(music, audio.ChannelGetLength(music, kPosByte)), songSeconds, 0.01);
    audio.ChannelPlay(music, true);
    mix.Render(1.0);
    EXPECT_NEAR(audio.ChannelBytes2Seconds(music, audio.ChannelGetPosition(music, kPosByte)), 1.0, 0.01);
    // Two patterns' worth of seconds, turned into a byte position, lands in order 2.
    ASSERT_TRUE(audio.ChannelSetPosition(music, static_cast<uint64_t>(kPatternSeconds * 2 * kMixRate) * 4, kPosByte));
    EXPECT_EQ(Order(music), 2u);
}

} // namespace
} // namespace velmora::testing
