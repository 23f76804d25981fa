#include "shell/game_ini.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace velmora {
namespace {

TEST(GameIni, EmptyFileNameMeansTheSettingsFile) {
    Folders folders;
    folders.dataFolder = std::filesystem::temp_directory_path() / "velmora-game-ini-test";
    std::filesystem::remove_all(folders.dataFolder);
    std::filesystem::create_directories(folders.dataFolder);
    EXPECT_EQ(IniReadInt(folders, "PauseDialogs", 1), 1);
    ASSERT_TRUE(IniWriteInt(folders, "PauseDialogs", -1));
    ASSERT_TRUE(IniWrite(folders, "Volume.Modules", "70", {}, "Sound"));
    EXPECT_TRUE(std::filesystem::exists(folders.dataFolder / "settings.ini"));
    EXPECT_EQ(IniReadInt(folders, "pausedialogs", 1), -1);
    EXPECT_EQ(IniRead(folders, "Volume.Modules", "50", {}, "SOUND"), "70");
    const auto other = folders.dataFolder / "other.ini";
    EXPECT_EQ(IniRead(folders, "PauseDialogs", "x", other), "x");
    std::filesystem::remove_all(folders.dataFolder);
}

} // namespace
} // namespace velmora
