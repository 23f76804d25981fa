/*
 * Tests the music window's text helpers and MusicControls. The free functions for row texts,
 * positions, titles and seek values are checked first with fixed inputs. The fixture tests then
 * drive the controls against the fixture's library and read back settings and channel state. Each
 * fixture test starts with a two-entry list, module a.xm then stream b.ogg, and track 1 playing.
 */
#include "audio/music_controls.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace velmora {
namespace {

TEST(MusicWindowTexts, RowsPositionsAndTitles) {
    // Row text drops the folder and the ending and turns underscores into spaces.
    EXPECT_EQ(TrackRowText("/home/a/Meine Musik/Abend_an_der_Bar.ogg"), "Abend an der Bar");
    EXPECT_EQ(TrackRowText("C:\\Musik\\lobby.v2.xm"), "lobby.v2");
    // For a bank region entry, only the name after the quote is used.
    EXPECT_EQ(TrackRowText("/x/sound.bnk::10*20 \"Lobby_Jazz"), "Lobby Jazz");
    // The literal is split so the hex escape ends at 1F and does not swallow the following D. The
    // part after the \x1F separator is kept, without its ending.
    EXPECT_EQ(TrackRowText("/x/sound.bnk::10*20 \"Alben/Zwei\x1F"
                           "Drei.mp3"),
              "Drei");

    // The zero-based order index is shown one-based, padded to two digits, against the total.
    EXPECT_EQ(ModulePositionText(0, 5), "Order 01 / 05");
    EXPECT_EQ(ModulePositionText(11, 12), "Order 12 / 12");
    // 125.6 s rounds to 126 s, which is 2 minutes and 6 seconds.
    EXPECT_EQ(StreamPositionText(125.6), "02:06");
    EXPECT_EQ(StreamPositionText(59.5), "01:00"); // rounded to whole seconds before splitting
    EXPECT_EQ(StreamPositionText(0.5), "00:00");  // halves to even

    EXPECT_EQ(ModuleTitle("lobby", ""), "lobby");
    // Title and Author lines are read from the message, trimmed and joined with " - ", and later
    // lines are ignored. The key match ignores case, as the next line shows.
    EXPECT_EQ(ModuleTitle("lobby", "Title:  Abendlicht \rAuthor: Velmora\rmore"), "Abendlicht - Velmora");
    EXPECT_EQ(ModuleTitle("lobby", "title: Nur Titel"), "Nur Titel");
    // Without a name or a title line, the fixed fallback text is returned.
    EXPECT_EQ(ModuleTitle("", "just a message"), "Kein Titel");
    EXPECT_EQ(StreamTitle("Velmora - Terrasse", "/x/y.ogg"), "Velmora - Terrasse");
    // Without a tag title, the file name is used without its folder and ending, with underscores
    // as spaces. An empty stem gives the fallback.
    EXPECT_EQ(StreamTitle("", "/x/Sommer_Nacht.ogg"), "Sommer Nacht");
    EXPECT_EQ(StreamTitle("", "/x/.ogg"), "Kein Titel");

    // Maps a slider position of the given width onto 0..max: 50 of 200 with max 1000 gives 250.
    // Positions outside the slider clamp to 0 or to max.
    EXPECT_EQ(SeekValue(50, 200, 1000), 250u);
    EXPECT_EQ(SeekValue(-5, 200, 1000), 0u);
    EXPECT_EQ(SeekValue(500, 200, 1000), 1000u);
    EXPECT_EQ(SeekValue(1, 4, 2), 0u); // 0.5 to even
    EXPECT_EQ(SeekValue(3, 4, 2), 2u); // 1.5 to even
    // A zero width gives 0 rather than a division by zero.
    EXPECT_EQ(SeekValue(3, 0, 2), 0u);
}

class MusicControlsTest : public testing::AudioTest {
protected:
    // Entry 1 is a module and entry 2 a stream. Start runs only after the files exist so the list
    // sees them.
    void SetUp() override {
        AudioTest::SetUp();
        WriteFile(root / "Data" / "music.hmp", "a.xm\nb.ogg\n");
        WriteFile(root / "Data" / "a.xm", "x");
        WriteFile(root / "Data" / "b.ogg", "x");
        Start();
        sound.Music().PlayTrack(1);
    }
    // Activity of the current module channel as the library reports it.
    ChannelActivity Module() { return library.ChannelIsActive(sound.Music().ModuleChannel()); }
};

TEST_F(MusicControlsTest, ModuleSliderToZeroPausesAndBackPlays) {
    MusicControls controls(sound);
    // Value 0 pauses the module and clears musicState. A non-zero value resumes it, sets
    // musicState and becomes the channel volume as value/100, so 20 gives 0.2.
    controls.SetVolume(VolumeSlider::Modules, 0, false);
    EXPECT_EQ(Module(), ChannelActivity::Paused);
    EXPECT_FALSE(game.settings.musicState);
    controls.SetVolume(VolumeSlider::Modules, 20, false);
    EXPECT_EQ(Module(), ChannelActivity::Playing);
    EXPECT_TRUE(game.settings.musicState);
    EXPECT_FLOAT_EQ(library.Find(sound.Music().ModuleChannel())->volume, 0.2f);
    controls.SetVolume(VolumeSlider::Streams, 0, false); // a stream slider leaves the module alone
    EXPECT_EQ(Module(), ChannelActivity::Playing);
}

TEST_F(MusicControlsTest, EffectSlidersMoveTogetherWhenAsked) {
    MusicControls controls(sound);
    sound.LoadAmbience();
    // With the last argument true, moving Clicks to 30 also moves the last three effect sliders,
    // and the first two stay at 50. The returned vector holds all five values, and the ambience
    // module volume follows as 0.3.
    EXPECT_EQ(controls.SetVolume(VolumeSlider::Clicks, 30, true), (std::vector<int16_t>{50, 50, 30, 30, 30}));
    EXPECT_FLOAT_EQ(library.Find(sound.AmbienceModule())->volume, 0.3f);
    EXPECT_EQ(controls.SetVolume(VolumeSlider::Other, 80, false), (std::vector<int16_t>{50, 50, 30, 30, 80}));
}

TEST_F(MusicControlsTest, ButtonsPauseResumeAndStep) {
    MusicControls controls(sound);
    controls.Pause();
    EXPECT_EQ(Module(), ChannelActivity::Paused);
    controls.Play();
    EXPECT_EQ(Module(), ChannelActivity::Playing);
    // Stepping back from entry 1 wraps to entry 2, the stream, and stepping forward wraps to 1
    // again.
    controls.Previous(); // from entry 1 to the last
    EXPECT_EQ(game.settings.currentSong, 2);
    EXPECT_EQ(sound.Music().musicKind(), MusicKind::Stream);
    controls.Next();
    EXPECT_EQ(game.settings.currentSong, 1);
}

TEST_F(MusicControlsTest, CompressionBoxesToggleTheirBitAndTheEffect) {
    MusicControls controls(sound);
    // Bit 0 of compressMusic covers modules. Bit 1 is toggled twice, so it ends where it began.
    // PlayTrack runs again so the load picks up the setting.
    game.settings.compressMusic = 1;
    sound.Music().PlayTrack(1);
    ASSERT_NE(sound.Music().ModuleEffect(), 0u);
    controls.ToggleCompression(0);
    EXPECT_EQ(game.settings.compressMusic, 0);
    EXPECT_EQ(sound.Music().ModuleEffect(), 0u);
    controls.ToggleCompression(1);
    controls.ToggleCompression(1);
    controls.ToggleCompression(0);
    EXPECT_EQ(game.settings.compressMusic, 1);
    EXPECT_NE(sound.Music().ModuleEffect(), 0u);
}

TEST_F(MusicControlsTest, StatusOfTheLoadedTrack) {
    MusicControls controls(sound);
    // Tags are set before PlayTrack so the module loads with its message. Length matches the order
    // total in the position text.
    library.tagsByFile["a.xm"] = {"Title: Abendlicht\rAuthor: Velmora"};
    sound.Music().PlayTrack(1);
    EXPECT_EQ(controls.PositionText(), "Order 01 / 05");
    EXPECT_EQ(controls.Title(), "Abendlicht - Velmora");
    EXPECT_EQ(controls.Length(), 5u);

    controls.Next();
    ASSERT_EQ(sound.Music().musicKind(), MusicKind::Stream);
    EXPECT_EQ(controls.PositionText(), "00:00");
    // Without tags the stream title falls back to the file name. Tags added later show on the next
    // call, so the title is read each time.
    EXPECT_EQ(controls.Title(), "b");
    library.tagsByFile["b.ogg"] = {"title=Terrasse", "artist=Velmora"};
    EXPECT_EQ(controls.Title(), "Velmora - Terrasse");

    // After StopMusic nothing is loaded, so the position text is empty, the position is 0 and the
    // title falls back.
    sound.Music().StopMusic();
    EXPECT_EQ(controls.PositionText(), "");
    EXPECT_EQ(controls.Position(), 0u);
    EXPECT_EQ(controls.Title(), "Kein Titel");
    // The test only needs this call to return without failing.
    controls.Seek(3); // nothing loaded: nothing to move
}

} // namespace
} // namespace velmora
