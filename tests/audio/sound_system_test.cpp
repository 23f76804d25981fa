/*
 * Checks SoundSystem against a fake audio library that records each call and keeps the state of
 * every channel and music module it hands out. Most tests call the fixture's Start(), play effects
 * into numbered slots, then read back the fake's objects (volume, pan, rate, file, offset, length,
 * flags) and the slot table SoundSystem exposes. Effect volumes come from the game settings as
 * percentages and reach the library as fractions, so a setting of 20 becomes 0.2. Order matters
 * for fades: a fade only empties its slot once the fake has finished its slides and then
 * dispatched its notifications.
 */
#include "audio/sound_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_fixture.h"
#include "base/message_style.h"

namespace velmora {
namespace {

using testing::AudioTest;
using SoundSystemTest = AudioTest;

// Each case pairs a library version and the init and start outcomes with the messages expected; an
// empty list means audio comes up. A separate Game is wired to a RecordingFrontend, so the boxes
// shown can be inspected, and it gets the fixture's folders so it finds the same data.
TEST_F(SoundSystemTest, StartFailuresAreToldAndLeaveTheGameSilent) {
    const std::string version = "Die bass.dll-Datei hat die falsche Version.";
    const std::string hardware = "Die Soundhardware kann nicht initialisiert werden.";
    const std::string output = "Die Audioausgabe kann nicht gestartet werden.";
    struct Case {
        uint32_t version;
        bool initOk, startOk;
        std::vector<std::string> texts;
    };
    // The first version is refused with only the version text, a failed init is followed by the
    // output text as well, a failed start gives only the output text, and full success gives
    // nothing.
    for (const Case& c : {Case{0x02030000, true, true, {version}}, Case{0x02040011, false, true, {hardware, output}},
                          Case{0x02040011, true, false, {output}}, Case{0x02040011, true, true, {}}}) {
        FakeAudioLibrary fake;
        fake.version = c.version;
        fake.initSucceeds = c.initOk;
        fake.startSucceeds = c.startOk;
        SoundSystem system(fake);
        RecordingFrontend shown;
        Game other{Ports{shown, system, clock, random, shell}};
        other.folders = game.folders;
        std::vector<std::string> logged;
        // The window sink catches every startup log line, which must carry the same texts as the
        // message boxes.
        other.startupLog.SetWindowSink([&](const std::string& line) { logged.push_back(line); });
        system.Attach(other);
        system.InitAudio();

        // Sound counts as enabled exactly when no message was expected.
        EXPECT_EQ(system.soundEnabled(), c.texts.empty());
        EXPECT_EQ(logged, c.texts);
        ASSERT_EQ(shown.messages.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(shown.messages[i].text, c.texts[i]);
            EXPECT_EQ(shown.messages[i].title, "Audio deaktiviert");
            EXPECT_EQ(shown.messages[i].styleOrMood, kStyleCritical);
        }
        // The wrong version stops before the device is touched.
        EXPECT_EQ(fake.calls.empty(), c.version == 0x02030000);
        // After a failed start, playing must neither fail nor leave a channel in the slot.
        system.PlaySound("Klick.wav", 0, 8, true); // silent, harmless
        if (!c.initOk) {
            EXPECT_EQ(system.Slot(8).channel, 0u);
        }
    }
}

// Slot 0 asks the system to choose: it cycles through slots 1 to 9 and wraps to 1. An explicit
// slot such as 5 is used as given and does not move the counter, so the next automatic choice
// after 1 is 2.
TEST_F(SoundSystemTest, SlotZeroHandsOutTheSlotsInTurn) {
    Start();
    std::vector<int> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back(sound.PlaySound("Bauen.ogg", 0, 0, true));
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(sound.PlaySound("Bauen.ogg", 0, 5, true), 5);
    EXPECT_EQ(sound.PlaySound("Bauen.ogg", 0, 0, true), 2); // the counter is kept across calls
}

// The file name picks the effect class and that class's setting becomes the volume: Klick.wav as
// Click gives 20 / 100 = 0.2, Treff.ogg as Background gives 0.3, and BAUEN.OGG, matched without
// regard to case, as Other gives 0.9. Every effect is read from Data/sound.bnk.
TEST_F(SoundSystemTest, EffectsLoadFromTheBankWithTheirClassVolume) {
    Start();
    game.settings.volumeBackground = 30;
    game.settings.volumeClicks = 20;
    game.settings.volumeOther = 90;
    struct Case {
        const char* name;
        EffectClass effectClass;
        float volume;
    };
    for (const Case& c : {Case{"Klick.wav", EffectClass::Click, 0.2f},
                          {"Treff.ogg", EffectClass::Background, 0.3f},
                          {"BAUEN.OGG", EffectClass::Other, 0.9f}}) {
        // The caller's flag 4 is combined with the sample-over-position and Unicode-path flags the
        // system always adds here.
        sound.PlaySound(c.name, 4, 6, true);
        const EffectSlot& slot = sound.Slot(6);
        EXPECT_EQ(slot.effectClass, c.effectClass) << c.name;
        const auto* channel = library.Find(slot.channel);
        ASSERT_NE(channel, nullptr) << c.name;
        EXPECT_FLOAT_EQ(channel->volume, c.volume) << c.name;
        EXPECT_TRUE(channel->playing);
        EXPECT_EQ(channel->file, root / "Data" / "sound.bnk");
        EXPECT_EQ(channel->flags, 4u | kAudioSampleOverPos | kAudioUnicodePath);
    }
    // The bank entry for the last sound played in slot 6 gives the offset and length the channel
    // must have.
    const auto entry = *sound.Bank().Find("Bauen.ogg");
    EXPECT_EQ(library.calls.back(), "Play sound.bnk restart");
    EXPECT_EQ(library.Find(sound.Slot(6).channel)->offset, static_cast<uint64_t>(entry.offset));
    EXPECT_EQ(library.Find(sound.Slot(6).channel)->length, static_cast<uint64_t>(entry.length));
    EXPECT_EQ(library.objects.size(), 2u); // each new sound freed the slot's old sample
}

// With the click volume at 0, a click into slot 8 still frees the slot's previous sound and
// records the Click class, but opens no channel, so the library holds no objects at all.
TEST_F(SoundSystemTest, ASilentClassEmptiesTheSlot) {
    Start();
    sound.PlaySound("Bauen.ogg", 0, 8, true);
    const AudioHandle old = sound.Slot(8).channel;
    game.settings.volumeClicks = 0;
    sound.PlaySound("Klick.wav", 0, 8, true);
    EXPECT_EQ(library.Find(old), nullptr);
    EXPECT_EQ(sound.Slot(8).channel, 0u);
    EXPECT_EQ(sound.Slot(8).effectClass, EffectClass::Click);
    EXPECT_TRUE(library.objects.empty());
}

// Passing false prepares the channel without starting it, leaving playback to StartSlot.
TEST_F(SoundSystemTest, PreparedSoundWaitsForTheCaller) {
    Start();
    sound.PlaySound("Bauen.ogg", 0, 1, false);
    ASSERT_NE(library.Find(sound.Slot(1).channel), nullptr);
    EXPECT_FALSE(library.Find(sound.Slot(1).channel)->playing);
}

// StartSlot takes the slot, then pan, volume and frequency, and restarts the prepared channel with
// them.
TEST_F(SoundSystemTest, APreparedSoundStartsPannedAtItsVolumeAndRate) {
    Start();
    sound.PlaySound("Bauen.ogg", 0, 3, false);
    sound.StartSlot(3, -0.9, 0.4, 36750);
    const auto* channel = library.Find(sound.Slot(3).channel);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->playing);
    EXPECT_FLOAT_EQ(channel->pan, -0.9f);
    EXPECT_FLOAT_EQ(channel->volume, 0.4f);
    EXPECT_FLOAT_EQ(channel->frequency, 36750.0f);
    EXPECT_EQ(library.calls.back(), "Play sound.bnk restart");
    // Slot 4 was never filled, so no library call is made and the last call stays the same.
    sound.StartSlot(4, 0, 1, 22050); // an empty slot starts nothing
    EXPECT_EQ(library.calls.back(), "Play sound.bnk restart");
}

// LocateSound accepts a bank name in any case, a path with "::offset*length" that may be followed
// by a quoted title and may have a zero length, or a plain path whose case must match the file on
// disk. A missing file or an unknown name gives an empty path with zero offset and length.
TEST_F(SoundSystemTest, LocateSoundForms) {
    Start();
    WriteFile(root / "music" / "big.dat", std::string(100, 'x'));
    WriteFile(root / "music" / "Song.OGG", "OggS");
    const std::string big = (root / "music" / "big.dat").string();
    struct Case {
        std::string name;
        std::filesystem::path file;
        uint64_t offset, length;
    };
    const auto bnk = root / "Data" / "sound.bnk";
    const auto fanfare = *sound.Bank().Find("fanfare.ogg");
    for (const Case& c : {
             Case{"FANFARE.ogg", bnk, uint64_t(fanfare.offset), uint64_t(fanfare.length)},
             Case{big + "::10*20", big, 10, 20},
             Case{big + "::10*20 \"Kleine Nachtmusik\"", big, 10, 20},
             Case{big + "::7*0", big, 7, 0},
             Case{(root / "music" / "Song.OGG").string(), root / "music" / "Song.OGG", 0, 0}, // case kept on disk
             Case{(root / "music" / "song.ogg").string(), "", 0, 0},
             Case{(root / "music" / "gone.dat::10*20").string(), "", 0, 0},
             Case{"Unbekannt.ogg", "", 0, 0},
         }) {
        const SoundLocation location = sound.LocateSound(c.name);
        EXPECT_EQ(location.file, c.file) << c.name;
        EXPECT_EQ(location.offset, c.offset) << c.name;
        EXPECT_EQ(location.length, c.length) << c.name;
    }
}

// Dispatching before the slide has finished must leave the slot alone; only after FinishSlides
// does the notification clear the channel, reset the class to None and free the sample saved
// below.
TEST_F(SoundSystemTest, AFinishedFadeEmptiesItsSlotOnce) {
    Start();
    sound.PlaySound("Treff.ogg", 4, kFireworkSlot, true);
    const AudioHandle sample = sound.Slot(kFireworkSlot).sample;
    EXPECT_TRUE(sound.SlotIsPlaying(kFireworkSlot));
    sound.FadeOutSlot(kFireworkSlot, 500);
    EXPECT_TRUE(sound.SlotIsFading(kFireworkSlot));
    library.DispatchNotifications(); // nothing has ended yet
    EXPECT_NE(sound.Slot(kFireworkSlot).channel, 0u);

    library.FinishSlides();
    library.DispatchNotifications();
    EXPECT_EQ(sound.Slot(kFireworkSlot).channel, 0u);
    EXPECT_EQ(sound.Slot(kFireworkSlot).effectClass, EffectClass::None);
    EXPECT_EQ(library.Find(sample), nullptr);
}

// The fade on slot 3 ends before a new sound is played there, but its notification arrives
// afterwards and must not free the new channel.
TEST_F(SoundSystemTest, AFadeThatEndsAfterANewSoundLeavesTheNewSound) {
    Start();
    sound.PlaySound("Treff.ogg", 4, 3, true);
    sound.FadeOutSlot(3, 200);
    library.FinishSlides();
    sound.PlaySound("Bauen.ogg", 0, 3, true);
    library.DispatchNotifications();
    EXPECT_NE(library.Find(sound.Slot(3).channel), nullptr);
}

// ApplyEffectVolumes reads the settings again for the channels already playing: clicks at 10 give
// 0.10 on slot 8, background at 55 gives 0.55 on slot 7.
TEST_F(SoundSystemTest, VolumeChangesReachPlayingEffects) {
    Start();
    sound.PlaySound("Klick.wav", 0, 8, true);
    sound.PlaySound("Treff.ogg", 4, 7, true);
    game.settings.volumeClicks = 10;
    game.settings.volumeBackground = 55;
    sound.ApplyEffectVolumes();
    EXPECT_FLOAT_EQ(library.Find(sound.Slot(8).channel)->volume, 0.10f);
    EXPECT_FLOAT_EQ(library.Find(sound.Slot(7).channel)->volume, 0.55f);
}

// LoadAmbience opens the module with ramp and surround flags and no section yet (-1), and speed
// level 3 sets 165 BPM. A pattern set while a section is running does not always take over, as the
// step from 3 to 4 shows; after the speed drops to 1, pattern 2 jumps to order 2 at 125 BPM.
// StopAmbience frees the module and resets the section, and a later pattern request loads it
// again.
TEST_F(SoundSystemTest, AmbienceFollowsTheDaySections) {
    Start();
    game.state.speedLevel = 3;
    sound.LoadAmbience();
    const AudioHandle module = sound.AmbienceModule();
    ASSERT_NE(module, 0u);
    EXPECT_EQ(library.Find(module)->flags, kAudioModuleRamp | kAudioModuleSurround | kAudioUnicodePath);
    EXPECT_EQ(sound.AmbienceSection(), -1);
    EXPECT_FLOAT_EQ(library.Find(module)->volume, 0.40f);
    EXPECT_FLOAT_EQ(library.Find(module)->bpm, 165.0f);

    sound.SetAmbiencePattern(3);
    EXPECT_EQ(library.Find(module)->order, 3u);
    sound.SetAmbiencePattern(4); // the morning runs on by itself
    EXPECT_EQ(sound.AmbienceSection(), 3);
    EXPECT_EQ(library.Find(module)->order, 3u);
    game.state.speedLevel = 1;
    sound.SetAmbiencePattern(2);
    EXPECT_EQ(sound.AmbienceSection(), 2);
    EXPECT_EQ(library.Find(module)->order, 2u);
    EXPECT_FLOAT_EQ(library.Find(module)->bpm, 125.0f);
    EXPECT_TRUE(library.Find(module)->playing);

    sound.StopAmbience();
    EXPECT_EQ(sound.AmbienceModule(), 0u);
    EXPECT_EQ(sound.AmbienceSection(), -1);
    sound.SetAmbiencePattern(4); // loads anew when asked
    EXPECT_NE(sound.AmbienceModule(), 0u);
    EXPECT_EQ(sound.AmbienceSection(), 4);
}

// With the background volume at 0, neither a pattern request nor LoadAmbience creates a module.
TEST_F(SoundSystemTest, SilentBackgroundLoadsNoAmbience) {
    Start();
    game.settings.volumeBackground = 0;
    sound.SetAmbiencePattern(4);
    sound.LoadAmbience();
    EXPECT_EQ(sound.AmbienceModule(), 0u);
    EXPECT_TRUE(library.objects.empty());
}

// When the bank cannot be loaded, LoadAmbience and the later SetAmbiencePattern each try once, so
// exactly two MusicLoad calls are made and nothing stays loaded.
TEST_F(SoundSystemTest, AmbienceThatCannotLoadIsGivenUp) {
    Start();
    library.unloadable = {"sound.bnk"};
    sound.LoadAmbience();
    sound.SetAmbiencePattern(4);
    EXPECT_EQ(sound.AmbienceModule(), 0u);
    EXPECT_EQ(sound.AmbienceSection(), -1);
    EXPECT_EQ(std::count(library.calls.begin(), library.calls.end(), "MusicLoad sound.bnk"), 2);
}

// After FreeAudio, sound is disabled and the slots are empty, so a later PlaySound creates no
// library object.
TEST_F(SoundSystemTest, FreeAudioSilencesEverything) {
    Start();
    sound.PlaySound("Bauen.ogg", 0, 1, true);
    sound.LoadAmbience();
    sound.FreeAudio();
    EXPECT_FALSE(sound.soundEnabled());
    EXPECT_EQ(sound.Slot(1).channel, 0u);
    sound.PlaySound("Bauen.ogg", 0, 1, true);
    EXPECT_TRUE(library.objects.empty());
}

} // namespace
} // namespace velmora
