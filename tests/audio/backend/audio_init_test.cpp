// Starting the mixing AudioLibrary with and without a sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "audio/backend/test_sounds.h"

namespace velmora::testing {
namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnvironment {
public:
    // Only the name pointer is kept, so the name must outlive the object; the old value is copied
    // before setenv replaces it.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An earlier value is put back; a variable that was unset before is removed again.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Every call of a library that is not running fails and changes nothing.
void ExpectEverythingFails(MixingAudioLibrary& audio, const std::filesystem::path& tone) {
    EXPECT_FALSE(audio.Start());
    EXPECT_FALSE(audio.Stop());
    EXPECT_EQ(audio.SampleLoad(tone, 0, 0, 2, 0), 0u);
    EXPECT_EQ(audio.StreamCreateFile(tone, 0, 0, 0), 0u);
    EXPECT_EQ(audio.MusicLoad(tone, 0, 0, 0, 0), 0u);
    EXPECT_EQ(audio.SampleGetChannel(1), 0u);
    EXPECT_FALSE(audio.ChannelPlay(1, true));
    EXPECT_EQ(audio.ChannelIsActive(1), ChannelActivity::Stopped);
    EXPECT_FALSE(audio.ChannelSlideAttribute(1, kAttribVolume, 0, 10));
    EXPECT_EQ(audio.ChannelGetLength(1, kPosByte), kAudioError);
    EXPECT_EQ(audio.ChannelSetFX(1, kFxCompressor, 0), 0u);
    EXPECT_TRUE(audio.ChannelGetTags(1, kTagComments).empty());
    audio.DispatchNotifications();
    // The frames start at 1.0, so the check sees Render overwrite all 64 stereo frames with
    // silence even when nothing is running.
    std::vector<float> frames(2 * 64, 1.0f);
    audio.Render(frames.data(), 64);
    EXPECT_EQ(frames, std::vector<float>(2 * 64, 0.0f));
}

class AudioBackendInit : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path tone = folder / "tone.wav";
    void SetUp() override { WriteTone(tone, {}); }
};

TEST_F(AudioBackendInit, VersionCarriesTheExpectedMajorVersion) {
    MixingAudioLibrary audio;
    // The major version sits above the low 16 bits of GetVersion.
    EXPECT_EQ(audio.GetVersion() >> 16, kAudioLibraryVersion);
}

TEST_F(AudioBackendInit, CallsBeforeInitAndAfterFreeFail) {
    MixingAudioLibrary audio;
    ExpectEverythingFails(audio, tone);
    ASSERT_TRUE(audio.InitOffline(kMixRate));
    EXPECT_FALSE(audio.InitOffline(kMixRate)); // once
    // A stream is still alive when Free runs, which checks that freeing drops it too: afterwards
    // StreamCreateFile and the rest fail again.
    ASSERT_NE(audio.StreamCreateFile(tone, 0, 0, 0), 0u);
    ASSERT_TRUE(audio.Free());
    EXPECT_FALSE(audio.Free());
    ExpectEverythingFails(audio, tone);
}

TEST_F(AudioBackendInit, MissingAudioDriverFailsCleanly) {
    // An unknown SDL audio driver name makes opening a device fail, and the library must stay in
    // its not-running state.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "nonexistent");
    MixingAudioLibrary audio;
    EXPECT_FALSE(audio.Init(-1, kMixRate, 0)); // a hang would meet the test run's time limit
    ExpectEverythingFails(audio, tone);
}

TEST_F(AudioBackendInit, DummyDriverPlaysOrFailsCleanly) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    MixingAudioLibrary audio;
    // The dummy driver may not be available here, so either a full start or a clean failure
    // passes.
    if (!audio.Init(-1, kMixRate, 0)) {
        ExpectEverythingFails(audio, tone);
        return;
    }
    const AudioHandle stream = audio.StreamCreateFile(tone, 0, 0, 0);
    ASSERT_NE(stream, 0u);
    EXPECT_TRUE(audio.ChannelPlay(stream, true));
    EXPECT_TRUE(audio.Stop());
    EXPECT_TRUE(audio.Start());
    EXPECT_TRUE(audio.Free());
    ExpectEverythingFails(audio, tone);
}

TEST_F(AudioBackendInit, NoSoundDeviceMixesOffline) {
    MixingAudioLibrary audio;
    // Device 0 asks for no sound card: Init still succeeds, and sound comes only from Render.
    ASSERT_TRUE(audio.Init(0, kMixRate, 0));
    const AudioHandle stream = audio.StreamCreateFile(tone, 0, 0, 0);
    audio.ChannelPlay(stream, true);
    std::vector<float> frames(2 * 4410);
    audio.Render(frames.data(), 4410);
    // 20 * log10(0.5) is about -6.02 dB, a peak of half full scale, the level expected of the
    // default tone written in SetUp.
    EXPECT_NEAR(PeakDb({frames, 0}), 20 * std::log10(0.5), 0.1);
}

} // namespace
} // namespace velmora::testing
