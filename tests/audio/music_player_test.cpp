/*
 * Tests MusicPlayer on the audio fixture. It covers building the playlist from music.hmp and the
 * player's music folder, stepping and wrapping through tracks, and the flags, volume and
 * compressor each load gets. It also covers loading paused when music is off, the timer that moves
 * on, stopping on unplayable lists, bank jingles and interludes, fade-out and tag titles. Most
 * tests call WriteMusic before Start, giving a 14-entry list: 12 folder files sorted by name, then
 * the two Data entries. Tracks are numbered from 1 in game.settings.currentSong.
 */
#include "audio/music_player.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace velmora {
namespace {

class MusicPlayerTest : public testing::AudioTest {
protected:
    MusicPlayer& music = sound.Music();
    // Data and Mine join folder and name with "/" to build the entry strings the tests expect.
    std::string Data(const std::string& name) { return (root / "Data").string() + "/" + name; }
    std::string Mine(const std::string& name) { return game.folders.musicFolder.string() + "/" + name; }
    // Data/music.hmp with two pieces, and one file of every ending in the player's music folder.
    void WriteMusic() {
        WriteFile(root / "Data" / "music.hmp", "; Velmora\nLobby.xm\nTerrasse.ogg\n");
        WriteFile(root / "Data" / "Lobby.xm", "x");
        WriteFile(root / "Data" / "Terrasse.ogg", "x");
        // One file per music ending; the letter prefixes fix the sort order. notes.txt has no
        // music ending and must stay out.
        for (const char* name : {"c.it", "b.MO3", "k.mod", "f.mp1", "g.mp2", "h.mp3", "i.mtm", "d.ogg", "j.s3m",
                                 "a.umx", "e.wav", "l.xm", "notes.txt"})
            WriteFile(game.folders.musicFolder / name, "x");
    }
    // Looks up the channel for the current kind. The result is null when nothing is loaded.
    const FakeAudioLibrary::Object* Playing() {
        return library.Find(music.musicKind() == MusicKind::Module ? music.ModuleChannel() : music.StreamChannel());
    }
};

TEST_F(MusicPlayerTest, PlaylistGathersListsAndEveryMusicEndingSorted) {
    WriteMusic();
    Start();
    music.BuildPlaylist();
    EXPECT_TRUE(music.playlist().built());
    // Folder files come first, sorted by name with case ignored (b.MO3 sits between a and c), then
    // the list's entries in list order.
    EXPECT_EQ(music.playlist().Entries(),
              (std::vector<std::string>{Mine("a.umx"), Mine("b.MO3"), Mine("c.it"), Mine("d.ogg"), Mine("e.wav"),
                                        Mine("f.mp1"), Mine("g.mp2"), Mine("h.mp3"), Mine("i.mtm"), Mine("j.s3m"),
                                        Mine("k.mod"), Mine("l.xm"), Data("Lobby.xm"), Data("Terrasse.ogg")}));
    // The last startup line names the list file that was read.
    EXPECT_EQ(startupLines.back(), "> music.hmp");
}

TEST_F(MusicPlayerTest, WithoutSoundTheListIsBuiltEmptyAndNothingPlays) {
    WriteMusic();
    // When the library fails to start, the list still counts as built but stays empty, and neither
    // stepping nor the timer loads anything.
    library.initSucceeds = false;
    Start();
    music.BuildPlaylist();
    EXPECT_TRUE(music.playlist().built());
    EXPECT_EQ(music.playlist().size(), 0);
    music.NextTrack();
    music.MusicTimerTick();
    EXPECT_EQ(music.musicKind(), MusicKind::None);
}

TEST_F(MusicPlayerTest, NextTrackWrapsAndPlaysModulesAndStreamsWithTheirFlags) {
    WriteMusic();
    Start();
    // Entry 13 of 14 steps to 14, Terrasse.ogg, loaded as a stream at half volume. The next step
    // wraps to 1, a.umx, loaded with the module flags.
    game.settings.currentSong = 13; // of 14
    music.NextTrack();
    EXPECT_EQ(game.settings.currentSong, 14);
    ASSERT_EQ(music.musicKind(), MusicKind::Stream);
    EXPECT_EQ(Playing()->file, Data("Terrasse.ogg"));
    EXPECT_EQ(Playing()->flags, kAudioEffectsAllowed | kAudioUnicodePath);
    EXPECT_FLOAT_EQ(Playing()->volume, 0.5f);

    music.NextTrack();
    EXPECT_EQ(game.settings.currentSong, 1);
    ASSERT_EQ(music.musicKind(), MusicKind::Module);
    EXPECT_EQ(Playing()->file, Mine("a.umx"));
    EXPECT_EQ(Playing()->flags, kAudioModuleStopBack | kAudioModulePrescan | kAudioModulePosReset |
                                    kAudioEffectsAllowed | kAudioUnicodePath);
    // Only one object remains, so loading the module freed the stream.
    EXPECT_EQ(library.objects.size(), 1u); // the stream was freed
}

TEST_F(MusicPlayerTest, PlayTrackBelowOneTakesTheLastAndBeyondTheEndTheFirst) {
    WriteMusic();
    Start();
    // Track 0 wraps to the last entry (14), and 99 wraps to the first.
    music.PlayTrack(0);
    EXPECT_EQ(game.settings.currentSong, 14);
    music.PlayTrack(99);
    EXPECT_EQ(game.settings.currentSong, 1);
    EXPECT_EQ(Playing()->file, Mine("a.umx"));
}

TEST_F(MusicPlayerTest, CompressorFollowsTheSettingAndTheModulesOwnWord) {
    WriteMusic();
    Start();
    // l.xm's message carries the compressed mark, which keeps the compressor off it even when its
    // bit is set.
    library.tagsByFile["l.xm"] = {"title: Abendlicht\rhmcompressed:true"};
    struct Case {
        int16_t compressMusic;
        int32_t song; // the entry before the one that plays
        bool compressed;
    };
    // 1 a.umx (module), 4 d.ogg (stream), 12 l.xm (module marked as compressed already)
    for (const Case& c :
         {Case{1, 0, true}, {1, 3, false}, {2, 0, false}, {2, 3, true}, {3, 11, false}, {0, 3, false}}) {
        // NextTrack plays song+1. With setting 1 only the module a.umx is compressed, and with 2
        // only the stream d.ogg. With 3, l.xm stays plain because of its mark, and 0 compresses
        // nothing.
        game.settings.compressMusic = c.compressMusic;
        game.settings.currentSong = c.song;
        music.NextTrack();
        const auto* playing = Playing();
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->fx != 0, c.compressed) << c.compressMusic << " " << c.song;
        if (c.compressed) {
            // Every compressed piece gets these same compressor parameters.
            EXPECT_FLOAT_EQ(playing->fxParameters.threshold, -15.0f);
            EXPECT_FLOAT_EQ(playing->fxParameters.ratio, 3.0f);
            EXPECT_FLOAT_EQ(playing->fxParameters.attack, 10.0f);
            EXPECT_FLOAT_EQ(playing->fxParameters.release, 200.0f);
            EXPECT_FLOAT_EQ(playing->fxParameters.predelay, 3.0f);
            EXPECT_FLOAT_EQ(playing->fxParameters.gain, 0.0f);
        }
    }
    // Switching the option off takes the compressor off the playing piece at once.
    game.settings.compressMusic = 1;
    game.settings.currentSong = 0;
    music.NextTrack();
    ASSERT_NE(Playing()->fx, 0u);
    game.settings.compressMusic = 0;
    // ApplyCompressor reads the setting again and takes the effect off the playing module without
    // reloading it.
    music.ApplyCompressor(MusicKind::Module);
    EXPECT_EQ(Playing()->fx, 0u);
}

TEST_F(MusicPlayerTest, MusicOffOrSilentLoadsTheTrackPaused) {
    WriteMusic();
    Start();
    // With music off the track still loads, but paused. With music on and stream volume 0, entry 4
    // (the stream d.ogg) also loads paused.
    game.settings.musicState = false;
    music.NextTrack();
    ASSERT_NE(Playing(), nullptr);
    EXPECT_TRUE(Playing()->paused);
    game.settings.musicState = true;
    game.settings.volumeStreams = 0;
    game.settings.currentSong = 3;
    music.NextTrack();
    EXPECT_TRUE(Playing()->paused);
    EXPECT_EQ(library.ChannelIsActive(music.StreamChannel()), ChannelActivity::Paused);
}

TEST_F(MusicPlayerTest, TimerMovesOnOnlyWhenNothingIsActive) {
    WriteMusic();
    Start();
    music.NextTrack();
    // The module is still playing, so the tick keeps entry 1.
    music.MusicTimerTick();
    EXPECT_EQ(game.settings.currentSong, 1);
    library.ChannelPause(music.ModuleChannel());
    music.MusicTimerTick(); // paused counts as active
    EXPECT_EQ(game.settings.currentSong, 1);
    // Ending the channel makes it inactive, so the next tick steps on to entry 2.
    library.End(music.ModuleChannel());
    music.MusicTimerTick();
    EXPECT_EQ(game.settings.currentSong, 2);
}

TEST_F(MusicPlayerTest, UnplayableListStopsAfterOnePass) {
    WriteFile(root / "Data" / "music.hmp", "a.xm\nb.ogg\nc.mod\nreadme.txt\n");
    for (const char* name : {"a.xm", "b.ogg", "c.mod", "readme.txt"})
        WriteFile(root / "Data" / name, "x");
    // The library refuses these three by file name; readme.txt has no music ending at all.
    library.unloadable = {"a.xm", "b.ogg", "c.mod"};
    Start();
    music.NextTrack();
    for (int tick = 0; tick < 20; ++tick)
        music.MusicTimerTick();
    // Each music entry is tried once over the first step and twenty ticks, three load or create
    // calls in all. After that the player rests with nothing loaded.
    EXPECT_EQ(std::count_if(library.calls.begin(), library.calls.end(),
                            [](const std::string& call) {
                                return call.find("Load") != std::string::npos ||
                                       call.find("Create") != std::string::npos;
                            }),
              3);
    EXPECT_EQ(music.musicKind(), MusicKind::None);

    // PlayTrack starts a new pass, so entry 2 loads once the library accepts it.
    library.unloadable.clear(); // choosing a track starts over
    music.PlayTrack(2);
    EXPECT_EQ(music.musicKind(), MusicKind::Stream);
}

TEST_F(MusicPlayerTest, ListWithoutMusicNeverLoops) {
    // Neither entry has a music ending, so stepping, choosing and ticking load nothing, and the
    // list keeps both entries.
    WriteFile(root / "Data" / "music.hmp", "readme.txt\nnotes.txt\n");
    for (const char* name : {"readme.txt", "notes.txt"})
        WriteFile(root / "Data" / name, "x");
    Start();
    music.NextTrack();
    music.PlayTrack(1);
    music.MusicTimerTick();
    EXPECT_EQ(music.musicKind(), MusicKind::None);
    EXPECT_EQ(music.playlist().size(), 2);
}

TEST_F(MusicPlayerTest, JinglesComeFromTheBank) {
    Start();
    // The jingle streams from the bank file, starting at that entry's offset.
    sound.PlayJingle("fanfare.ogg", true, 0);
    ASSERT_EQ(music.musicKind(), MusicKind::Stream);
    EXPECT_EQ(Playing()->file, root / "Data" / "sound.bnk");
    EXPECT_EQ(Playing()->offset, static_cast<uint64_t>(sound.Bank().Find("fanfare.ogg")->offset));
    // A name that is not in the bank leaves nothing playing.
    sound.PlayJingle("Loose.mo3", false, 0x80000); // not in this bank: nothing plays, nothing breaks
    EXPECT_EQ(music.musicKind(), MusicKind::None);
}

// A window's own piece (the credits) loops from the bank while the playlist's piece rests where it is; that
// piece goes on afterwards, one the player paused stays paused, and with the music off nothing plays.
TEST_F(MusicPlayerTest, AnInterludeLetsThePlayingPieceRestAndGoOnAfterwards) {
    WriteMusic();
    WriteBank({{"Klick.wav", "RIFF-click"}, {"Credits.xm", "module-credits"}});
    Start();
    music.NextTrack();
    // The handle is kept to check that the same channel resumes later instead of a fresh load.
    const AudioHandle piece = music.ModuleChannel();
    sound.StartInterlude("Credits.xm");
    const AudioHandle interlude = music.InterludeChannel();
    ASSERT_NE(library.Find(interlude), nullptr);
    EXPECT_EQ(library.Find(interlude)->file, root / "Data" / "sound.bnk");
    EXPECT_EQ(library.Find(interlude)->offset, static_cast<uint64_t>(sound.Bank().Find("Credits.xm")->offset));
    // The interlude loops as a sample, lacks the module stop flag and plays at 0.5.
    EXPECT_EQ(library.Find(interlude)->flags & (kAudioSampleLoop | kAudioModuleStopBack), kAudioSampleLoop);
    EXPECT_FLOAT_EQ(library.Find(interlude)->volume, 0.5f);
    EXPECT_EQ(library.ChannelIsActive(interlude), ChannelActivity::Playing);
    EXPECT_EQ(library.ChannelIsActive(piece), ChannelActivity::Paused);

    sound.EndInterlude();
    // Ending the interlude frees its channel, and the piece keeps its handle.
    EXPECT_EQ(library.Find(interlude), nullptr);
    EXPECT_EQ(music.ModuleChannel(), piece);
    EXPECT_EQ(library.ChannelIsActive(piece), ChannelActivity::Playing);
    EXPECT_EQ(library.calls.back(), "Play a.umx") << "on from where it rested, not from its start";

    // A piece paused before the interlude stays paused after it.
    library.ChannelPause(piece);
    sound.StartInterlude("Credits.xm");
    sound.EndInterlude();
    EXPECT_EQ(library.ChannelIsActive(piece), ChannelActivity::Paused);
    library.ChannelPlay(piece, false);
    sound.StartInterlude("Credits.xm");
    // A fade during the interlude marks the piece as going quiet, so ending the interlude does not
    // resume it.
    music.FadeOutMusic(500); // the goodbye while the credits are open
    sound.EndInterlude();
    EXPECT_EQ(library.ChannelIsActive(piece), ChannelActivity::Paused) << "the goodbye stays quiet";

    music.StopMusic();
    sound.StartInterlude("Credits.xm");
    // With nothing playing, the timer does not start the playlist while an interlude runs.
    music.MusicTimerTick();
    EXPECT_EQ(music.musicKind(), MusicKind::None) << "the playlist waits for the interlude";
    sound.EndInterlude();
    // With music off, no interlude channel is made and the handle stays 0.
    game.settings.musicState = false;
    sound.StartInterlude("Credits.xm");
    EXPECT_EQ(music.InterludeChannel(), 0u);
}

TEST_F(MusicPlayerTest, FadeOutSlidesThePlayingPieceToSilence) {
    WriteMusic();
    Start();
    music.NextTrack();
    music.FadeOutMusic(500);
    // The library records the slide with the file and the length in milliseconds, and the volume
    // attribute reports as sliding.
    EXPECT_EQ(library.calls.back(), "Slide a.umx 500");
    EXPECT_TRUE(library.ChannelIsSliding(music.ModuleChannel(), kAttribVolume));
}

TEST_F(MusicPlayerTest, TrackTitleFromStreamTags) {
    Start();
    WriteFile(root / "Data" / "t.ogg", "x");
    // ARTIST and TITLE are matched with case ignored and joined as artist - title, while DATE is
    // ignored. Changed tags show on the next call, a lone title stands alone, and handle 0 gives
    // an empty string.
    library.tagsByFile["t.ogg"] = {"ARTIST=Velmora", "TITLE=Abend an der Bar", "DATE=2026"};
    music.PlayStream(Data("t.ogg"));
    EXPECT_EQ(music.GetTrackTitle(music.StreamChannel()), "Velmora - Abend an der Bar");
    library.tagsByFile["t.ogg"] = {"title=Nur der Titel"};
    EXPECT_EQ(music.GetTrackTitle(music.StreamChannel()), "Nur der Titel");
    EXPECT_EQ(music.GetTrackTitle(0), "");
}

} // namespace
} // namespace velmora
