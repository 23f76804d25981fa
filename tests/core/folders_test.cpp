#include "core/folders.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Folders, CommandLineWordsAnywhereInAnyCase) {
    const CommandLineWords words = ParseCommandLineWords("--x NOSOUND NoCheck reset");
    EXPECT_TRUE(words.noSound);
    EXPECT_TRUE(words.noCheck);
    EXPECT_TRUE(words.reset);
    EXPECT_FALSE(words.portable);
    EXPECT_FALSE(words.update);
}

TEST(Folders, DataFolderChoice) {
    const std::filesystem::path program = "/opt/velmora";
    const Folders normal = ChooseFolders(program, "/home/a/.local/share", "/home/a/Dokumente", {});
    EXPECT_EQ(normal.dataFolder, "/home/a/.local/share/Velmora");
    EXPECT_EQ(normal.saveFolder, "/home/a/.local/share/Velmora/Save");
    EXPECT_EQ(normal.musicFolder, "/home/a/.local/share/Velmora/Meine Musik");
    EXPECT_EQ(ChooseFolders(program, "", "/home/a/Dokumente", {}).dataFolder, "/home/a/Dokumente/Velmora");
    EXPECT_EQ(ChooseFolders(program, "", "", {}).dataFolder, program);

    const Folders portable = ChooseFolders(program, "/x", "/y", ParseCommandLineWords("PORTABLE"));
    EXPECT_EQ(portable.dataFolder, program / "portable-settings");
    EXPECT_TRUE(portable.portableMode);
    EXPECT_FALSE(portable.linuxMode);
    const Folders linuxMode = ChooseFolders(program, "/x", "/y", ParseCommandLineWords("linux"));
    EXPECT_EQ(linuxMode.dataFolder, program / "portable-settings");
    EXPECT_TRUE(linuxMode.linuxMode);
}

} // namespace
} // namespace velmora
