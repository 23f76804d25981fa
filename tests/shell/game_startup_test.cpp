// The start-up steps the window and the simulator share, and the hotel the game starts with.
#include "shell/game_startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "business/speed.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder named after it as data folder, with a Save folder below,
// and removes it afterwards; startup log lines are collected in lines.
class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("velmora_startup_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        Folders& folders = t.game.folders;
        folders.dataFolder = folder_;
        folders.saveFolder = folder_ / "Save";
        fs::create_directories(folders.saveFolder);
        t.game.startupLog.SetWindowSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { fs::remove_all(folder_); }

    testing::TestGame t;
    fs::path folder_;
    std::vector<std::string> lines;
};

// PrepareGame reads settings.ini, so KillLog=0 holds, rebuilds the grid, turning the kiosk at
// floor 0 back into empty air over untouched ground, and moves the view to the smallest floor and
// column, logging three steps.
TEST_F(GameStartupTest, SettingsTablesAndAnEmptyGridWithNoHotelLoaded) {
    std::ofstream(folder_ / "settings.ini") << "[Velmora]\r\nKillLog=0\r\n";
    t.game.grid.roomGrid(0, 5) = kKiosk;
    t.game.viewFloor = 40;
    ASSERT_TRUE(PrepareGame(t.game, {}, 3000).ok);
    EXPECT_EQ(t.game.settings.killLog, 0);
    EXPECT_TRUE(NoGameLoaded(t.game.state));
    EXPECT_TRUE(t.game.tables.decorationsReady);
    EXPECT_EQ(t.game.grid.roomGrid(0, 5), kEmptyAir);
    EXPECT_EQ(t.game.grid.roomGrid(-1, 5), kUntouchedGround);
    EXPECT_EQ(t.game.viewFloor, kMinFloor);
    EXPECT_EQ(t.game.viewColumn, kMinColumn);
    EXPECT_EQ(lines, (std::vector<std::string>{"Einstellungen laden...", "Deklariere Spielvariablen...",
                                               "Initialisiere Spielfeld..."}));

    lines.clear();
    // With reset the reset message comes first and the Linux note second; the reset stores killLog
    // 0 and pauseDialogs -1.
    PrepareGame(t.game, {.linuxCompat = true, .reset = true}, 3000);
    EXPECT_EQ(t.game.settings.killLog, 0) << "a reset switches trimming off too";
    EXPECT_EQ(t.game.settings.pauseDialogs, -1);
    EXPECT_TRUE(t.game.folders.linuxMode);
    EXPECT_EQ(lines.front(), "Alle Einstellungen werden zurückgesetzt.");
    EXPECT_EQ(lines[1], "Linux-Kompatibilitätsmodus aktiviert.");
}

TEST_F(GameStartupTest, TheAutomaticSavegameIsRestored) {
    // A hotel saved to the automatic savegame path is loaded by a second game sharing the folders,
    // which then counts as loaded and enables the game commands.
    t.Found(2, 1, "Letzte Nacht");
    ASSERT_TRUE(SaveGame(t.game, AutomaticSavegamePath(t.game.folders)));
    testing::TestGame fresh;
    fresh.game.folders = t.game.folders;
    PrepareGame(fresh.game, {}, 3000);
    EXPECT_TRUE(RestoreLastHotel(fresh.game));
    EXPECT_EQ(Trim(fresh.game.state.hotelName), "Letzte Nacht");
    EXPECT_FALSE(NoGameLoaded(fresh.game.state));
    EXPECT_TRUE(fresh.frontend.gameCommandsEnabled);
}

TEST_F(GameStartupTest, WithoutASavegameAHiddenHotelMarksNoGameLoaded) {
    const fs::path automatic = AutomaticSavegamePath(t.game.folders);
    // RestoreLastHotel deletes an empty automatic savegame and builds the placeholder hotel "Kein
    // Hotel geladen" with landscape "standard" and an entrance at floor 0, column 2.
    std::ofstream(automatic).close(); // empty: deleted
    PrepareGame(t.game, {}, 3000);
    EXPECT_FALSE(RestoreLastHotel(t.game));
    EXPECT_FALSE(fs::exists(automatic));
    EXPECT_TRUE(NoGameLoaded(t.game.state));
    EXPECT_FALSE(t.frontend.gameCommandsEnabled);
    EXPECT_EQ(Trim(t.game.state.hotelName), "Kein Hotel geladen");
    EXPECT_EQ(t.game.state.landscapeSet, "standard");
    EXPECT_EQ(t.game.grid.roomGrid(0, 2), kEntrance) << "every variable holds a valid value";

    // With autoSave 0 the restore line appears only once over both calls, so the second call skips
    // that step.
    t.game.settings.autoSave = 0;
    EXPECT_FALSE(RestoreLastHotel(t.game));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Letzten Spielstand wiederherstellen..."), 1);
}

} // namespace
} // namespace velmora
