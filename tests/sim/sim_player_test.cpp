// The simulator's player: the main loop's passes on the virtual clock, the console as its boxes take it,
// the play field's clicks and the minimap's locks.
#include "sim/sim_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/minimap_palette.h"
#include "graphics/scene_layout.h"
#include "hotel/room_locks.h"
#include "sim/sim_script.h"
#include "support/scratch_folder.h"

namespace velmora::sim {
namespace {

namespace fs = std::filesystem;

Options Founding(int chain = 1) {
    Options options;
    options.chain = chain;
    options.difficulty = 1;
    options.hotelName = "Probe";
    options.seed = 3;
    options.dataDir = VELMORA_PROGRAM_DIR;
    options.autoOrder = AutoOrder::kSmart;
    return options;
}

TEST(SimPlayer, RunsThroughTheMainLoopWithItsMusicAndFireworks) {
    Options options = Founding(3); // a star to lose at the year's inspection, not the game
    options.start = {2025, 12, 1};
    Player player(options);
    player.Found(options);
    player.RunUntil({2026, 1, 1}, 9 * 60 + 30);
    ASSERT_FALSE(player.game().state.gameLost);
    const RecordingSound& sound = static_cast<const RecordingSound&>(player.game().sound);
    EXPECT_NE(std::find(sound.played.begin(), sound.played.end(), "jingle:xmas.mo3"), sound.played.end());
    EXPECT_NE(std::find(sound.played.begin(), sound.played.end(), "firework.ogg"), sound.played.end());
    EXPECT_NE(std::find(sound.slotCalls.begin(), sound.slotCalls.end(), "fade:9:500"), sound.slotCalls.end());
    EXPECT_GT(sound.audioEventDeliveries, 0);
}

TEST(SimPlayer, TheConsoleTakesWhatItsBoxesTake) {
    Options options = Founding();
    Player player(options);
    player.Found(options);
    player.Console("date", "40.13.2025");
    player.Console("time", "30:07");
    const GameState& s = player.game().state;
    EXPECT_EQ(s.gameDay, 40);
    EXPECT_EQ(s.gameMonth, 13);
    EXPECT_EQ(s.gameHour, 30);
    EXPECT_EQ(s.gameMinute, 6);
    player.Console("money", std::string(30, '9'));
    EXPECT_EQ(s.money, kMoneyCap);
    player.Console("mishaps", "-2");
    EXPECT_EQ(s.mishapCount, 2) << "only digits reach the box";
    player.Console("stars", "7");
    EXPECT_EQ(s.stars, 5) << "the slider ends at five";
    EXPECT_THROW(player.Console("date", "1.1"), std::runtime_error);
    EXPECT_THROW(player.Console("difficulty", "4"), std::runtime_error);
}

TEST(SimPlayer, InfoOpensOnlyWhereAClickWould) {
    Options options = Founding();
    Player player(options);
    player.Found(options);
    auto infos = [&] {
        const auto& messages = player.frontend().messages;
        return std::count_if(messages.begin(), messages.end(), [](const ShownMessage& m) { return m.kind == "info"; });
    };
    player.Info({5, 5});  // empty air
    player.Info({-1, 4}); // untouched ground
    EXPECT_EQ(infos(), 0);
    player.Info({0, 10}); // the fence
    player.Info({1, 2});
    EXPECT_EQ(infos(), 2);
    EXPECT_EQ(player.frontend().messages.back().title, "Normales Einzelzimmer");
}

TEST(SimPlayer, LockingEndsLikeTheMinimapsDragAndWritesItsPictureIntoTheUserFolder) {
    const testing::ScratchFolder scratch("velmora_sim_player_user_");
    const fs::path user = scratch.path();
    Options options = Founding();
    options.userDir = user;
    Player player(options);
    player.Found(options);
    HotelGrid& grid = player.game().grid;
    grid.SetRoomCode(3, 6, kConstructionSite);
    grid.lockedGrid(3, 6) = kUnlock; // a site that lost its lock (an old savegame)
    player.Lock({1, 2}, {1, 3}, true);
    EXPECT_EQ(grid.lockedGrid(1, 2), kLock);
    EXPECT_EQ(grid.lockedGrid(3, 6), kLock) << "the minimap's picture locks every site";
    EXPECT_TRUE(fs::exists(user / "minimap.bmp"));

    Options quiet = Founding();
    Player withoutFolder(quiet);
    withoutFolder.Found(quiet);
    withoutFolder.Lock({1, 2}, {1, 3}, true);
    EXPECT_FALSE(fs::exists("minimap.bmp"));
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A palette entry of "minimap.bmp": blue, green, red and a zero byte each, from byte 54 on.
Rgb PaletteEntry(const std::string& bitmap, int index) {
    const auto at = [&](int k) {
        return static_cast<uint8_t>(bitmap.at(static_cast<std::size_t>(54 + 4 * index + k)));
    };
    return {at(2), at(1), at(0)};
}

uint8_t PixelOf(const std::string& bitmap, Cell cell) {
    return static_cast<uint8_t>(bitmap.at(static_cast<std::size_t>(1078 + (cell.floor + 2) * 100 + cell.column - 1)));
}

// The simulator's minimap picture has the game's colours: the small map's palette follows every grid change,
// and the minimap window, where locking happens, builds it whatever the SmallMap setting.
class SimPlayerMinimapTest : public ::testing::TestWithParam<bool> {};

TEST_P(SimPlayerMinimapTest, ThePictureHasTheGamesColours) {
    const bool smallMap = GetParam();
    // Both parameters may run at the same time, so each has a folder of its own.
    const testing::ScratchFolder scratch("velmora_sim_player_palette_");
    const fs::path user = scratch.path();
    if (!smallMap) std::ofstream(user / "settings.ini") << "[Velmora]\r\nSmallMap=0\r\n";
    Options options = Founding();
    options.userDir = user;
    Player player(options);
    player.Found(options);
    EXPECT_EQ(fs::exists(user / "minimap.bmp"), smallMap) << "the small map is drawn after the founding";

    player.Lock({1, 2}, {1, 2}, true);
    const std::string bitmap = FileText(user / "minimap.bmp");
    ASSERT_EQ(bitmap.size(), 11378u);
    EXPECT_EQ(PaletteEntry(bitmap, kClassBackground), kPlayFieldSky);
    EXPECT_EQ(PaletteEntry(bitmap, kClassFreeRoom), (Rgb{0, 255, 0}));
    EXPECT_EQ(PaletteEntry(bitmap, kClassGround), (Rgb{120, 50, 20}));
    EXPECT_EQ(PixelOf(bitmap, {1, 2}), kClassFreeRoom + kModLocked);
    EXPECT_EQ(PaletteEntry(bitmap, kClassFreeRoom + kModLocked), (Rgb{0, 128, 0}));
}

INSTANTIATE_TEST_SUITE_P(SmallMapOnAndOff, SimPlayerMinimapTest, ::testing::Bool());

// The script clicks the manager's buttons as a player could: a locked "Weiter" or a hidden window is an error
// of the script, not a click that does nothing.
TEST(SimPlayer, TutorialLinesClickTheManagersButtons) {
    Options options = Founding();
    Player player(options);
    player.Found(options);
    const int16_t& step = player.game().tutorialStep;
    RunScriptLine(player, "tutorial start");
    EXPECT_EQ(step, 1);
    RunScriptLine(player, "tutorial next");
    EXPECT_EQ(step, 2);
    EXPECT_THROW(RunScriptLine(player, "tutorial next"), std::runtime_error); // locked until a new hotel
    RunScriptLine(player, "new 2 3  Haus am See ");
    EXPECT_EQ(step, 3);
    EXPECT_EQ(player.game().state.hotelChain, 2);
    EXPECT_EQ(player.game().state.difficulty, 3);
    EXPECT_EQ(player.game().state.hotelName.rfind("Haus am See ", 0), 0u);
    RunScriptLine(player, "tutorial exit");
    EXPECT_EQ(step, 0);
    EXPECT_EQ(player.frontend().messages.back().text, "Soll das Tutorial wirklich beendet werden?");
    for (const char* line : {"tutorial next", "tutorial exit", "tutorial", "tutorial stop", "new 1 1"})
        EXPECT_THROW(RunScriptLine(player, line), std::runtime_error) << line;
}

} // namespace
} // namespace velmora::sim
