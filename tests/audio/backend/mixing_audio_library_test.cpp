// The mixing AudioLibrary's channels, rendered offline: slides, pan, rate, playback limits, loops.
#include "audio/backend/mixing_audio_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/backend/test_sounds.h"

namespace velmora::testing {
namespace {

// Each test gets its own temp folder and offline mix, so channels and handles from one test never
// reach another.
class AudioBackendChannels : public ::testing::Test {
protected:
    TempFolder folder;
    OfflineMix mix;
    MixingAudioLibrary& audio = mix.audio;

    AudioHandle LoadTone(const Tone& tone, int maxPlaybacks = 2, uint32_t flags = 0) {
        // A counter gives every tone its own file name: tone1.wav, tone2.wav and so on.
        const auto file = folder / ("tone" + std::to_string(++files_) + ".wav");
        WriteTone(file, tone);
        // Offset 0 and length 0 load the whole file; maxPlaybacks caps how many channels the
        // sample hands out at once.
        return audio.SampleLoad(file, 0, 0, maxPlaybacks, flags);
    }
    AudioHandle PlayTone(const Tone& tone, uint32_t flags = kAudioSampleLoop) {
        // Loops by default, so the tone keeps sounding through renders longer than the tone
        // itself.
        const AudioHandle channel = audio.SampleGetChannel(LoadTone(tone, 2, flags));
        EXPECT_TRUE(audio.ChannelPlay(channel, true));
        return channel;
    }

private:
    int files_ = 0;
};

TEST_F(AudioBackendChannels, VolumeSlideReachesSilenceAndNotifiesOnceOnTheCallingThread) {
    const AudioHandle channel = PlayTone({.amplitude = 0.5});
    int calls = 0;
    AudioHandle calledChannel = 0;
    uint32_t calledUser = 0;
    const AudioHandle sync = audio.ChannelSetSync(
        channel, kSyncSlideEnd, 0,
        [&](AudioHandle, AudioHandle ch, uint32_t user) {
            ++calls;
            calledChannel = ch;
            calledUser = user;
        },
        77);
    ASSERT_NE(sync, 0u);
    ASSERT_TRUE(audio.ChannelSlideAttribute(channel, kAttribVolume, 0.0f, 500));
    EXPECT_TRUE(audio.ChannelIsSliding(channel, kAttribVolume));
    EXPECT_FALSE(audio.ChannelIsSliding(channel, kAttribPan));

    const auto during = mix.Render(0.25);
    EXPECT_EQ(calls, 0);
    // After 0.25 s the slide is half done: volume 0.5 times amplitude 0.5 gives 0.25, about -12
    // dB, measured around frame 11025.
    EXPECT_NEAR(PeakDb({during, 0, 10975, 11075}), 20 * std::log10(0.25), 0.2); // halfway down
    const auto after = mix.Render(0.5);
    // The slide ends inside this second render, so the callback has run exactly once, with the
    // channel and the user value 77.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledChannel, channel);
    EXPECT_EQ(calledUser, 77u);
    EXPECT_FALSE(audio.ChannelIsSliding(channel, kAttribVolume));
    // This render began 0.25 s in, so from frame 11025 on, the 0.5 s mark, the channel is silent.
    EXPECT_LT(PeakDb({after, 0, 11025}), -120);
    float volume = 1;
    EXPECT_TRUE(audio.ChannelGetAttribute(channel, kAttribVolume, volume));
    EXPECT_EQ(volume, 0.0f);
    mix.Render(0.5);
    EXPECT_EQ(calls, 1); // once per slide end
}

TEST_F(AudioBackendChannels, SettingAnAttributeEndsItsSlideWithoutNotification) {
    const AudioHandle channel = PlayTone({});
    int calls = 0;
    audio.ChannelSetSync(
        channel, kSyncSlideEnd, 0, [&](AudioHandle, AudioHandle, uint32_t) { ++calls; }, 0);
    audio.ChannelSlideAttribute(channel, kAttribVolume, 0.0f, 100);
    // Setting the volume cancels the running slide: the level stays 0.5 × 0.5 = 0.25 for the whole
    // render, and no slide-end report comes.
    audio.ChannelSetAttribute(channel, kAttribVolume, 0.5f);
    const auto frames = mix.Render(0.3);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(PeakDb({frames, 0}), 20 * std::log10(0.25), 0.1);
}

// A paused game sleeps until something happens: an ended slide wakes the thread that takes the reports, once
// until it took them.
TEST_F(AudioBackendChannels, AnEndedSlideWakesTheDispatchingThreadOnce) {
    int wakes = 0;
    audio.SetNotificationWaker([&] { ++wakes; });
    const AudioHandle channel = PlayTone({});
    int calls = 0;
    audio.ChannelSetSync(
        channel, kSyncSlideEnd, 0, [&](AudioHandle, AudioHandle, uint32_t) { ++calls; }, 0);
    std::vector<float> block(2 * 1024);
    // After one 1024-frame block the 2205-frame slide is still running.
    ASSERT_TRUE(audio.ChannelSlideAttribute(channel, kAttribVolume, 0.5f, 50)); // 2205 frames
    audio.Render(block.data(), 1024);
    EXPECT_EQ(wakes, 0) << "still sliding";
    // Four more blocks bring the total to 5120 frames, past the slide's end.
    for (int i = 0; i < 4; ++i)
        audio.Render(block.data(), 1024);
    // One wake, and the callback waits: reports run only inside DispatchNotifications, on the
    // caller's thread.
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(calls, 0) << "the report waits for the dispatching thread";
    audio.DispatchNotifications();
    EXPECT_EQ(calls, 1);

    // A 10 ms slide ends inside one block; because the last report was taken, this end wakes the
    // thread again.
    ASSERT_TRUE(audio.ChannelSlideAttribute(channel, kAttribVolume, 0.0f, 10));
    audio.Render(block.data(), 1024);
    EXPECT_EQ(wakes, 2) << "woken again for the next report";
    audio.DispatchNotifications();
    // With the waker cleared, the next slide end wakes nobody but is still reported by dispatch,
    // which makes three calls.
    audio.SetNotificationWaker(nullptr);
    ASSERT_TRUE(audio.ChannelSlideAttribute(channel, kAttribVolume, 1.0f, 10));
    audio.Render(block.data(), 1024);
    EXPECT_EQ(wakes, 2);
    audio.DispatchNotifications();
    EXPECT_EQ(calls, 3);
}

// Balance: the side the pan points to keeps the tone's 0.5 peak, and the other side is scaled by 1
// - |pan|, so pan 0.5 leaves the left at 0.25.
TEST_F(AudioBackendChannels, PanIsABalanceThatKeepsTheNearSideAtFullLevel) {
    struct Case {
        float pan;
        double left, right; // expected peaks, linear
    };
    for (const Case& c :
         {Case{-1, 0.5, 0}, Case{1, 0, 0.5}, Case{0, 0.5, 0.5}, Case{0.5f, 0.25, 0.5}, Case{-0.5f, 0.5, 0.25}}) {
        const AudioHandle channel = PlayTone({.amplitude = 0.5});
        ASSERT_TRUE(audio.ChannelSetAttribute(channel, kAttribPan, c.pan));
        const auto frames = mix.Render(0.1);
        EXPECT_NEAR(std::pow(10, PeakDb({frames, 0}) / 20), c.left, 0.005) << "pan " << c.pan;
        EXPECT_NEAR(std::pow(10, PeakDb({frames, 1}) / 20), c.right, 0.005) << "pan " << c.pan;
        audio.ChannelStop(channel);
    }
}

TEST_F(AudioBackendChannels, FrequencyAttributeChangesTheRate) {
    struct Case {
        int sourceRate;
        float frequency; // 0: the source's own rate
        double hz;
    };
    for (const Case& c :
         {Case{44100, 0, 441}, Case{44100, 22050, 220.5}, Case{22050, 0, 441}, Case{22050, 44100, 882}}) {
        const AudioHandle channel = PlayTone({.hz = 441, .rate = c.sourceRate});
        ASSERT_TRUE(audio.ChannelSetAttribute(channel, kAttribFrequency, c.frequency));
        const auto frames = mix.Render(1.0);
        EXPECT_NEAR(ToneHz({frames, 0}), c.hz, 2) << c.sourceRate << " at " << c.frequency;
        float frequency = 0;
        audio.ChannelGetAttribute(channel, kAttribFrequency, frequency);
        // After 0 is set, reading the attribute back gives the source rate, not 0.
        EXPECT_EQ(frequency, c.frequency == 0 ? c.sourceRate : c.frequency);
        audio.ChannelStop(channel);
    }
}

TEST_F(AudioBackendChannels, BusyPlaybacksRestartTheLongestPlayingOnlyWithOverPos) {
    for (const uint32_t flags : {kAudioSampleOverPos, 0u}) {
        const AudioHandle sample = LoadTone({.seconds = 2}, 2, flags);
        const AudioHandle first = audio.SampleGetChannel(sample);
        audio.ChannelPlay(first, false);
        mix.Render(0.2);
        // Both playbacks are now busy, the first for 0.3 s and the second for 0.1 s.
        const AudioHandle second = audio.SampleGetChannel(sample);
        audio.ChannelPlay(second, false);
        mix.Render(0.1);
        ASSERT_NE(first, 0u);
        ASSERT_NE(second, 0u);
        EXPECT_NE(first, second);

        // With OverPos the longest-playing channel, the first, is handed out again from position 0
        // while the second plays on; without it no channel is given and the first keeps playing.
        const AudioHandle third = audio.SampleGetChannel(sample);
        if (flags) {
            EXPECT_EQ(third, first);
            EXPECT_EQ(audio.ChannelGetPosition(third, kPosByte), 0u);
            EXPECT_EQ(audio.ChannelIsActive(second), ChannelActivity::Playing);
        } else {
            EXPECT_EQ(third, 0u);
            EXPECT_EQ(audio.ChannelIsActive(first), ChannelActivity::Playing);
        }
        audio.SampleFree(sample);
    }
}

TEST_F(AudioBackendChannels, AStoppedPlaybackIsHandedOutAgain) {
    // One playback of a 0.1 s tone, so the sample stays busy until the render plays the tone out.
    const AudioHandle sample = LoadTone({.seconds = 0.1}, 1);
    const AudioHandle channel = audio.SampleGetChannel(sample);
    audio.ChannelPlay(channel, false);
    EXPECT_EQ(audio.SampleGetChannel(sample), 0u); // busy
    mix.Render(0.2);                               // played to its end
    EXPECT_EQ(audio.SampleGetChannel(sample), channel);
}

TEST_F(AudioBackendChannels, LoopingSampleKeepsPlayingAndOthersEnd) {
    for (const bool loop : {true, false}) {
        const AudioHandle channel = PlayTone({.seconds = 0.2}, loop ? kAudioSampleLoop : 0);
        const auto frames = mix.Render(0.5);
        EXPECT_EQ(audio.ChannelIsActive(channel), loop ? ChannelActivity::Playing : ChannelActivity::Stopped);
        // The tail from 0.3 s on lies past the 0.2 s tone: only a looping channel still sounds
        // there, at the tone's -6 dB.
        const double tail = PeakDb({frames, 0, static_cast<size_t>(0.3 * kMixRate)});
        if (loop)
            EXPECT_NEAR(tail, 20 * std::log10(0.5), 0.1);
        else
            EXPECT_LT(tail, -120);
        audio.ChannelStop(channel);
    }
}

TEST_F(AudioBackendChannels, PauseHoldsThePositionAndPlayResumes) {
    const AudioHandle channel = PlayTone({.seconds = 2}, 0);
    mix.Render(0.5);
    ASSERT_TRUE(audio.ChannelPause(channel));
    EXPECT_EQ(audio.ChannelIsActive(channel), ChannelActivity::Paused);
    const uint64_t paused = audio.ChannelGetPosition(channel, kPosByte);
    // The pause comes after 0.5 s of rendering: the byte position is those frames times bytes per
    // frame.
    EXPECT_EQ(paused, static_cast<uint64_t>(0.5 * kMixRate) * kAudioBytesPerFrame);
    // While paused the mix is silent and the position does not move.
    EXPECT_LT(PeakDb({mix.Render(0.2), 0}), -120);
    EXPECT_EQ(audio.ChannelGetPosition(channel, kPosByte), paused);
    // Play without restart resumes from the held position; with restart the position goes back to
    // 0.
    audio.ChannelPlay(channel, false);
    mix.Render(0.1);
    EXPECT_EQ(audio.ChannelGetPosition(channel, kPosByte), paused + static_cast<uint64_t>(0.1 * kMixRate) * 4);
    audio.ChannelPlay(channel, true);
    EXPECT_EQ(audio.ChannelGetPosition(channel, kPosByte), 0u);
}

TEST_F(AudioBackendChannels, StoppedLibraryRendersSilenceUntilStarted) {
    PlayTone({});
    ASSERT_TRUE(audio.Stop());
    EXPECT_LT(PeakDb({mix.Render(0.1), 0}), -120);
    ASSERT_TRUE(audio.Start());
    // -7 dB leaves room for the tone's peak of about -6 dB.
    EXPECT_GT(PeakDb({mix.Render(0.1), 0}), -7);
}

TEST_F(AudioBackendChannels, FreedSampleSilencesItsChannels) {
    const AudioHandle sample = LoadTone({});
    const AudioHandle channel = audio.SampleGetChannel(sample);
    audio.ChannelPlay(channel, true);
    // Freeing a sample ends its channels: their handles no longer play, no new channel is given,
    // and the mix is silent.
    ASSERT_TRUE(audio.SampleFree(sample));
    EXPECT_FALSE(audio.ChannelPlay(channel, true));
    EXPECT_EQ(audio.SampleGetChannel(sample), 0u);
    EXPECT_LT(PeakDb({mix.Render(0.1), 0}), -120);
}

} // namespace
} // namespace velmora::testing
