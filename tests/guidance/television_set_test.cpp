/*
 * Exercises TelevisionSet, which plays a hiss while switched on and rolls for the moment a
 * programme comes on. It unpacks a programme file into its scratch folder, steps through the
 * frames, then cleans up and brings the hiss back. The fixture gives each test a fresh scratch
 * root, a test game whose sound log records what was played and which slot calls were made, and a
 * set built on that game. Further tests cover the static picture, the even choice between
 * programmes, how long the static lasts and how programme files are listed.
 */
#include "guidance/television_set.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

#include "core/random.h"
#include "guidance/tv_test_programmes.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::FolderNames;
using testing::ScratchRoot;
using testing::TestGame;
using testing::VidBytes;
using testing::VidEntry;
using testing::WriteFile;

// One roll per 0.04 seconds, that is 25 per second; the timing test adds this for each roll that
// brings no programme.
constexpr double kStaticFrameSeconds = 0.04;

class TelevisionSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.game.folders.dataFolder = root.path() / "data";
        fs::create_directories(t.game.folders.dataFolder);
    }
    // Builds a programme file with VidBytes in the scratch root, outside the set's scratch folder,
    // and returns its path.
    fs::path Programme(const std::string& file, const std::vector<VidEntry>& entries) {
        WriteFile(root.path() / file, VidBytes(entries));
        return root.path() / file;
    }
    fs::path Show() {
        return Programme(
            "Show.vid",
            {{"Show.ini", ">title Abendshow\r\n>speed 40\r\n1\r\n2\r\n"}, {"Show1.png", "one"}, {"Show2.png", "two"}});
    }
    int Played(const std::string& sound) const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), sound));
    }
    std::vector<std::string> Scratch() const { return FolderNames(set.ScratchFolder()); }

    // Declared before set so that t already exists when set is built from t.game, since members
    // are initialised in declaration order.
    ScratchRoot root;
    TestGame t;
    TelevisionSet set{t.game, 7};
};

// Only the first switch-off plays the click and stops the hiss slot; a later SwitchOff on a set
// that is already off adds no slot call.
TEST_F(TelevisionSetTest, HissesWhileOnAndClicksOffWithThePowerButton) {
    set.SwitchOn();
    EXPECT_TRUE(t.sound.SlotIsPlaying(kLongSoundSlot));
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"rauschen.ogg"});
    set.PowerButton();
    EXPECT_FALSE(set.On());
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"rauschen.ogg", "Fomp.ogg"}));
    EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"stop:3"});
    set.SwitchOff();
    EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"stop:3"});
}

// Tuning in fades the hiss slot and unpacks all three entries into the scratch folder. The loop
// runs until NextStep returns nothing and collects each frame, or "-" for a step without one.
TEST_F(TelevisionSetTest, PlaysAProgrammeToItsEndAndLeavesNothingBehind) {
    set.SwitchOn();
    ASSERT_TRUE(set.TuneIn(Show())) << set.Problem();
    EXPECT_TRUE(set.Playing());
    EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"fade:3:333"});
    EXPECT_EQ(Scratch(), (std::vector<std::string>{"Show.ini", "Show1.png", "Show2.png"}));

    std::vector<std::string> frames;
    while (const auto step = set.NextStep()) {
        frames.push_back(step->frame.value_or("-"));
        EXPECT_EQ(step->delay, 40);
        EXPECT_EQ(set.Caption(), "Derzeitiges Programm: Abendshow");
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"Show1.png", "Show2.png"}));
    EXPECT_FALSE(set.Playing());
    EXPECT_EQ(set.Caption(), "");
    EXPECT_TRUE(Scratch().empty());
    // The hiss comes back after the programme.
    EXPECT_EQ(Played("rauschen.ogg"), 2);
    EXPECT_TRUE(t.sound.SlotIsPlaying(kLongSoundSlot));
}

// Unlike a programme that ends, switching off does not bring the hiss back, so it is played only
// once and its slot stays silent.
TEST_F(TelevisionSetTest, SwitchingOffDuringAProgrammeStopsItAndEmptiesTheScratchFolder) {
    set.SwitchOn();
    ASSERT_TRUE(set.TuneIn(Show()));
    ASSERT_TRUE(set.NextStep());
    set.PowerButton();
    EXPECT_FALSE(set.Playing());
    EXPECT_FALSE(set.NextStep());
    EXPECT_TRUE(Scratch().empty());
    EXPECT_EQ(Played("rauschen.ogg"), 1);
    EXPECT_FALSE(t.sound.SlotIsPlaying(kLongSoundSlot));
}

// Each case must fail with a problem text and leave nothing playing. After all four, the scratch
// folder holds only the link that the fourth case made, and no fade was ever asked for, so the
// hiss from SwitchOn keeps playing.
TEST_F(TelevisionSetTest, AProgrammeThatCannotPlayLeavesTheStaticAndNoFiles) {
    set.SwitchOn();
    struct Case {
        const char* what;
        fs::path file;
    };
    const Case cases[] = {
        {"missing", root.path() / "Nothing.vid"},
        {"wrong signature",
         [&] {
             WriteFile(root.path() / "Wrong.vid", VidBytes({{"Wrong.ini", "1\n"}}, "XY"));
             return root.path() / "Wrong.vid";
         }()},
        {"no script", Programme("Mute.vid", {{"Mute1.png", "one"}, {"Other.ini", "1\n"}})},
        {"script only reached through a link",
         [&] {
             // The programme has no Linked.ini entry of its own; its only script is a link planted
             // beforehand in the scratch folder that points out of it, and the set must not play
             // from that link.
             WriteFile(root.path() / "outside.ini", "1\n");
             fs::create_directories(set.ScratchFolder());
             fs::create_symlink(root.path() / "outside.ini", set.ScratchFolder() / "Linked.ini");
             return Programme("Linked.vid", {{"Linked1.png", "one"}});
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(set.TuneIn(c.file));
        EXPECT_NE(set.Problem(), "");
        EXPECT_FALSE(set.Playing());
        EXPECT_FALSE(set.NextStep());
    }
    EXPECT_EQ(Scratch(), std::vector<std::string>{"Linked.ini"});
    EXPECT_TRUE(t.sound.slotCalls.empty());
    EXPECT_TRUE(t.sound.SlotIsPlaying(kLongSoundSlot));
}

// The scratch folder is made a link to another folder before the set is switched on; tuning in
// must fail and leave that folder empty.
TEST_F(TelevisionSetTest, AScratchFolderThatLinksElsewhereIsNotUsed) {
    fs::create_directories(root.path() / "elsewhere");
    fs::create_directory_symlink(root.path() / "elsewhere", set.ScratchFolder());
    set.SwitchOn();
    EXPECT_FALSE(set.TuneIn(Show()));
    EXPECT_TRUE(FolderNames(root.path() / "elsewhere").empty());
}

// Covers tuning in while the set is off, a second programme while one is playing, and a roll of
// 1e9 seconds while one is playing.
TEST_F(TelevisionSetTest, OnlyOneProgrammePlaysAtATimeAndOnlyWhileTheSetIsOn) {
    EXPECT_FALSE(set.TuneIn(Show()));
    set.SwitchOn();
    ASSERT_TRUE(set.TuneIn(Show()));
    EXPECT_FALSE(set.TuneIn(Show()));
    EXPECT_FALSE(set.RollTuneIn(1e9));
}

// The override of 1 replaces the script's speed of 40 as the frame delay.
TEST_F(TelevisionSetTest, TheDelayOverrideSpeedsUpEveryFrame) {
    set.SwitchOn();
    set.SetDelayOverride(1);
    ASSERT_TRUE(set.TuneIn(Show()));
    const auto step = set.NextStep();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->delay, 1);
}

// Two calls to Activated before Deactivated must still restore speed 2, so the second call must
// not remember the already-paused speed; switching off while the player watches restores it as
// well.
TEST_F(TelevisionSetTest, TheGamePausesWhileThePlayerWatchesAndRunsOnAfterwards) {
    t.Found();
    set.SwitchOn();
    set.Activated();
    EXPECT_EQ(t.game.state.speedLevel, 0);
    set.Activated();
    set.Deactivated();
    EXPECT_EQ(t.game.state.speedLevel, 2);
    set.Activated();
    set.PowerButton();
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// The set draws from its own generator. The game's generator must still give the same numbers as a
// fresh SeededRandom seeded with 42, which compares equal only as long as nothing has advanced it.
TEST_F(TelevisionSetTest, TheSetNeverDrawsFromTheGamesGenerator) {
    set.SwitchOn();
    for (int k = 0; k < 100; ++k) {
        (void)set.Static();
        (void)set.RollTuneIn(kStaticFrameSeconds);
    }
    SeededRandom untouched{42};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(t.game.random.Next(), untouched.Next());
}

// The brightest even-row pixel is 255 and the brightest odd-row pixel is 85, a third of it. The
// ratio of the row sums must lie within 0.02 of one third, and a second picture from the same
// generator must differ.
TEST(TelevisionStatic, OddRowsAreAThirdAsBrightAsEvenRows) {
    TvRandom random(3);
    const std::vector<uint8_t> grey = StaticPicture(random);
    ASSERT_EQ(grey.size(), static_cast<std::size_t>(kTvScreenWidth * kTvScreenHeight));
    double sum[2] = {0, 0};
    int brightest[2] = {0, 0};
    for (int y = 0; y < kTvScreenHeight; ++y)
        for (int x = 0; x < kTvScreenWidth; ++x) {
            const int g = grey[static_cast<std::size_t>(y * kTvScreenWidth + x)];
            sum[y % 2] += g;
            brightest[y % 2] = std::max(brightest[y % 2], g);
        }
    EXPECT_NEAR(sum[1] / sum[0], 1.0 / 3.0, 0.02);
    EXPECT_EQ(brightest[0], 255);
    EXPECT_EQ(brightest[1], 85);
    EXPECT_NE(StaticPicture(random), grey);
}

// 3000 picks among three programmes should give about 1000 each, with 300 allowed either way; with
// a single programme the choice is always index 0.
TEST(TelevisionChoice, EveryProgrammeComesOnAboutAsOften) {
    TvRandom random(11);
    constexpr int kTrials = 3000;
    std::vector<int> chosen(3);
    for (int k = 0; k < kTrials; ++k)
        ++chosen.at(ChooseProgramme(chosen.size(), random));
    for (int count : chosen)
        EXPECT_NEAR(count, kTrials / 3, kTrials / 10);
    EXPECT_EQ(ChooseProgramme(1, random), 0u);
}

// The files are written under the data folder's Images folder, and only the two .vid files come
// on, not tv.png. Seconds grow only on rolls that bring nothing, so dividing by 200 gives the mean
// wait. That mean must lie within 20 percent of kTvMeanSecondsOfStatic, and each programme must
// come on more than 50 times.
TEST_F(TelevisionSetTest, AProgrammeComesOnAboutEveryMinuteAndAHalf) {
    t.game.folders.programFolder = root.path() / "program";
    const fs::path images = t.game.folders.DataFile("Images");
    fs::create_directories(images);
    for (const char* name : {"Nachrichten.vid", "Wetter.vid", "tv.png"})
        WriteFile(images / name, "VP");
    set.SwitchOn();
    constexpr int kProgrammes = 200;
    double seconds = 0;
    std::vector<std::string> names;
    for (int k = 0; k < kProgrammes; ++k) {
        std::optional<fs::path> file;
        // Each roll that brings nothing advances the clock by one frame; the loop ends on the roll
        // that returns a programme path.
        while (!(file = set.RollTuneIn(kStaticFrameSeconds)))
            seconds += kStaticFrameSeconds;
        names.push_back(file->filename().string());
    }
    EXPECT_NEAR(seconds / kProgrammes, kTvMeanSecondsOfStatic, kTvMeanSecondsOfStatic * 0.2);
    EXPECT_GT(std::count(names.begin(), names.end(), "Nachrichten.vid"), kProgrammes / 4);
    EXPECT_GT(std::count(names.begin(), names.end(), "Wetter.vid"), kProgrammes / 4);
}

// With no Images folder and a program folder that does not exist, even a roll of a thousand times
// the mean wait brings nothing.
TEST_F(TelevisionSetTest, WithoutProgrammesTheSetOnlyEverShowsStatic) {
    t.game.folders.programFolder = root.path() / "empty";
    set.SwitchOn();
    EXPECT_FALSE(set.RollTuneIn(kTvMeanSecondsOfStatic * 1000));
}

// Only regular files whose extension is .vid, in any case, are listed: c.vid.txt, notes.ini and
// the folder folder.vid are left out. The order ignores case, so A.VID comes before b.vid and
// C.vid after it, and a missing folder gives an empty list.
TEST(TelevisionListing, ListsTheProgrammeFilesSortedWithoutRegardToCase) {
    ScratchRoot root;
    for (const char* name : {"b.vid", "A.VID", "c.vid.txt", "notes.ini", "C.vid"})
        WriteFile(root.path() / name, "VP");
    fs::create_directories(root.path() / "folder.vid");
    std::vector<std::string> names;
    for (const fs::path& file : ListProgrammes(root.path()))
        names.push_back(file.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"A.VID", "b.vid", "C.vid"}));
    EXPECT_TRUE(ListProgrammes(root.path() / "missing").empty());
}

} // namespace
} // namespace velmora
