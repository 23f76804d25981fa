// The sound system and the music player on the real audio library and the game's own sound data:
// rendered offline, so the test hears what the player would hear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "audio/backend/mixing_audio_library.h"
#include "audio/sound_system.h"
#include "core/game.h"
#include "guidance/credits.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The real library, mixing into memory instead of a sound card.
class OfflineLibrary final : public MixingAudioLibrary {
public:
    // Init ignores the device and flags arguments and forwards only the frequency to InitOffline,
    // so InitAudio succeeds without a sound card and output only comes from Render calls.
    bool Init(int, int frequency, uint32_t) override { return InitOffline(frequency); }
};

// Members are built in declaration order. The library exists before the SoundSystem that is given
// it, and every port exists before the Game that takes them, so reordering these fields would hand
// over unconstructed objects.
class GameAudioTest : public ::testing::Test {
protected:
    OfflineLibrary library;
    SoundSystem sound{library};
    RecordingFrontend frontend;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    // A fixed seed makes every run pick the same random values.
    SeededRandom random{42};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    fs::path user;

    void SetUp() override {
        // The random suffix keeps concurrent test runs from sharing or deleting each other's user
        // folder.
        user = fs::temp_directory_path() / ("velmora_game_audio_" + std::to_string(std::random_device{}()));
        fs::create_directories(user / "Meine Musik");
        game.folders.programFolder = VELMORA_PROGRAM_DIR;
        game.folders.dataFolder = user;
        game.folders.musicFolder = user / "Meine Musik";
        // The folders are filled in before Attach, LoadSoundConfig and InitAudio, so whatever
        // those calls read from the game sees the test paths rather than defaults.
        sound.Attach(game);
        sound.LoadSoundConfig();
        sound.InitAudio();
        // An ASSERT in SetUp skips the test body, so no test runs against a disabled sound system.
        ASSERT_TRUE(sound.soundEnabled());
    }
    void TearDown() override {
        sound.FreeAudio();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(user, ignored);
    }
    // The loudest sample of the next `seconds` of output.
    float Peak(double seconds) {
        // The buffer holds 4410 interleaved two-channel frames, and the loop counts each render as
        // 0.1 s. For example, Peak(0.3) renders three blocks, at done = 0, 0.1 and 0.2.
        std::vector<float> buffer(2 * 4410);
        float peak = 0;
        for (double done = 0; done < seconds; done += 0.1) {
            library.Render(buffer.data(), 4410);
            for (float v : buffer)
                peak = std::max(peak, std::abs(v));
        }
        // Notifications raised while rendering are delivered before returning, so the state the
        // test checks next reflects what happened during the render.
        library.DispatchNotifications();
        return peak;
    }
};

TEST_F(GameAudioTest, EveryEffectOfTheBankPlays) {
    ASSERT_GE(sound.Bank().Entries().size(), 29u);
    for (const SoundBankEntry& entry : sound.Bank().Entries()) {
        // Module files in the bank are skipped; only the remaining entries are played as effects.
        if (entry.name.ends_with(".mo3") || entry.name.ends_with(".xm")) continue; // modules, not effects
        const int slot = sound.PlaySound(entry.name, 0, 0, true);
        // A channel of 0 means the slot got nothing to play.
        ASSERT_NE(sound.Slot(slot).channel, 0u) << entry.name;
        const float peak = Peak(0.3);
        EXPECT_GT(peak, 0.001f) << entry.name;
        // A peak below 1.0 shows the effect does not clip at full scale.
        EXPECT_LT(peak, 1.0f) << entry.name;
        // Each effect is stopped before the next starts, so one peak never includes two effects.
        sound.StopSlot(slot);
    }
}

TEST_F(GameAudioTest, AmbienceStaysInTheSectionItWasSentTo) {
    sound.LoadAmbience();
    ASSERT_NE(sound.AmbienceModule(), 0u);
    // The order 2, 3, 1 makes each check follow a switch away from a different section.
    for (int section : {2, 3, 1}) {
        sound.SetAmbiencePattern(section);
        EXPECT_GT(Peak(20.0), 0.001f) << section; // longer than a section: it has looped by now
        // Only the low 16 bits of the order position are compared with the section number.
        EXPECT_EQ(library.ChannelGetPosition(sound.AmbienceModule(), kPosOrder) & 0xFFFF,
                  static_cast<uint64_t>(section));
    }
}

TEST_F(GameAudioTest, PlaylistPiecesPlayOneAfterAnother) {
    MusicPlayer& music = sound.Music();
    music.BuildPlaylist();
    ASSERT_GE(music.playlist().size(), 4);
    // The loop calls NextTrack once per playlist entry, and i only labels the failure message.
    for (int32_t i = 1; i <= music.playlist().size(); ++i) {
        music.NextTrack();
        ASSERT_NE(music.musicKind(), MusicKind::None) << music.playlist().Entry(i);
        EXPECT_GT(Peak(2.0), 0.01f) << music.playlist().Entry(i);
        if (music.musicKind() == MusicKind::Stream) {
            // Streamed pieces must report a non-empty title; module pieces are not checked for
            // one.
            EXPECT_NE(music.GetTrackTitle(music.StreamChannel()), "");
        }
    }
    // A 200 ms fade is covered by the 0.3 s render that follows, so the next 0.2 s must be silent.
    music.FadeOutMusic(200);
    Peak(0.3);
    EXPECT_LT(Peak(0.2), 0.0001f);
}

// The credits' own piece plays from the bank and goes on past its end for as long as they run, while the
// playlist's piece rests; afterwards that piece goes on from where it rested.
TEST_F(GameAudioTest, TheCreditsPlayTheirOwnPieceAndTheMusicGoesOnAfterwards) {
    MusicPlayer& music = sound.Music();
    music.NextTrack();
    ASSERT_NE(music.musicKind(), MusicKind::None);
    // The position is read from whichever channel kind is currently playing.
    const AudioHandle piece = music.musicKind() == MusicKind::Stream ? music.StreamChannel() : music.ModuleChannel();
    Peak(1.0);
    const uint64_t rested = library.ChannelGetPosition(piece, kPosByte);

    sound.StartInterlude(kCreditsMusic);
    const AudioHandle credits = music.InterludeChannel();
    ASSERT_NE(credits, 0u);
    EXPECT_GT(Peak(2.0), 0.01f);
    // An unchanged byte position shows the piece rests while the credits play.
    EXPECT_EQ(library.ChannelGetPosition(piece, kPosByte), rested);
    Peak(70.0); // longer than the piece
    // After 70 s, longer than the piece, the credits channel must still be playing, so it goes on
    // past its end.
    EXPECT_EQ(library.ChannelIsActive(credits), ChannelActivity::Playing);
    EXPECT_GT(Peak(2.0), 0.01f);

    sound.EndInterlude();
    EXPECT_EQ(library.ChannelIsActive(piece), ChannelActivity::Playing);
    EXPECT_GT(Peak(1.0), 0.01f);
    // The piece goes on from where it rested, so its position has moved past the saved value.
    EXPECT_GT(library.ChannelGetPosition(piece, kPosByte), rested);
}

TEST_F(GameAudioTest, FadedFireworksLeaveTheirSlot) {
    // The loop flag means only the fade can end this sound.
    sound.PlaySound("firework.ogg", kAudioSampleLoop, kFireworkSlot, true);
    EXPECT_GT(Peak(0.5), 0.001f);
    ASSERT_TRUE(sound.SlotIsPlaying(kFireworkSlot));
    sound.FadeOutSlot(kFireworkSlot, 500);
    EXPECT_TRUE(sound.SlotIsFading(kFireworkSlot));
    // A 0.6 s render outlasts the 500 ms fade, after which the slot's channel must be cleared to
    // 0.
    Peak(0.6);
    EXPECT_EQ(sound.Slot(kFireworkSlot).channel, 0u);
    EXPECT_LT(Peak(0.2), 0.0001f);
}

// Without a sound card the player learns it once, and the game runs on in silence.
TEST(GameAudioWithoutDevice, InitFailsCleanlyAndEverythingStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    // An unknown driver name makes the library fail to open any device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The plain library is used here, not the offline one, so the real device path is exercised.
    MixingAudioLibrary library;
    SoundSystem sound(library);
    RecordingFrontend frontend;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{42};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    game.folders.programFolder = VELMORA_PROGRAM_DIR;
    sound.Attach(game);
    sound.InitAudio();
    // The variable is restored right after InitAudio, before any assertion can end the test early
    // and leave it changed.
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }

    EXPECT_FALSE(sound.soundEnabled());
    // Exactly two messages are expected, one for each failing step.
    ASSERT_EQ(frontend.messages.size(), 2u);
    EXPECT_EQ(frontend.messages[0].text, "Die Soundhardware kann nicht initialisiert werden.");
    EXPECT_EQ(frontend.messages[1].text, "Die Audioausgabe kann nicht gestartet werden.");
    // Each of these calls must do nothing while sound is disabled.
    sound.PlaySound("Klick.wav", 0, 8, true);
    sound.SetAmbiencePattern(4);
    sound.Music().NextTrack();
    sound.Music().MusicTimerTick();
    EXPECT_EQ(sound.Slot(8).channel, 0u);
    EXPECT_EQ(sound.AmbienceModule(), 0u);
    EXPECT_EQ(sound.Music().musicKind(), MusicKind::None);
}

} // namespace
} // namespace velmora
