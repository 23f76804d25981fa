/*
 * Checks that IniRead and IniWrite with an empty file argument use settings.ini in the data
 * folder, match key and section whatever their case, and return the given default for a key
 * missing from the file.
 */
#include "shell/game_ini.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

TEST(GameIni, EmptyFileNameMeansTheSettingsFile) {
    Folders folders;
    const testing::ScratchFolder scratch("velmora-game-ini-test-");
    folders.dataFolder = scratch.path();
    EXPECT_EQ(IniReadInt(folders, "PauseDialogs", 1), 1);
    ASSERT_TRUE(IniWriteInt(folders, "PauseDialogs", -1));
    ASSERT_TRUE(IniWrite(folders, "Volume.Modules", "70", {}, "Sound"));
    EXPECT_TRUE(std::filesystem::exists(folders.dataFolder / "settings.ini"));
    EXPECT_EQ(IniReadInt(folders, "pausedialogs", 1), -1);
    EXPECT_EQ(IniRead(folders, "Volume.Modules", "50", {}, "SOUND"), "70");
    const auto other = folders.dataFolder / "other.ini";
    EXPECT_EQ(IniRead(folders, "PauseDialogs", "x", other), "x");
}

} // namespace
} // namespace velmora
