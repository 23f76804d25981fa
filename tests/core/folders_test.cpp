/*
 * Tests how the program finds its folders. ParseCommandLineWords picks known words out of the
 * command line in any case and position. ChooseFolders puts the data in a Velmora folder under the
 * first non-empty base it is given, falls back to the program folder, and switches to
 * program/portable-settings for the portable or linux word. ProgramFolderFor and CreateFolders
 * resolve the program folder and report a folder that cannot be made.
 */
#include "core/folders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

TEST(Folders, CommandLineWordsAnywhereInAnyCase) {
    // The unknown "--x" is skipped, and the other words are matched in any case.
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
    // With no first base, the data goes under the second one.
    EXPECT_EQ(ChooseFolders(program, "", "/home/a/Dokumente", {}).dataFolder, "/home/a/Dokumente/Velmora");
    // With both bases empty, the program folder itself holds the data.
    EXPECT_EQ(ChooseFolders(program, "", "", {}).dataFolder, program);

    const Folders portable = ChooseFolders(program, "/x", "/y", ParseCommandLineWords("PORTABLE"));
    EXPECT_EQ(portable.dataFolder, program / "portable-settings");
    EXPECT_TRUE(portable.portableMode);
    EXPECT_FALSE(portable.linuxMode);
    // The linux word gives the same folder as portable but sets linuxMode instead.
    const Folders linuxMode = ChooseFolders(program, "/x", "/y", ParseCommandLineWords("linux"));
    EXPECT_EQ(linuxMode.dataFolder, program / "portable-settings");
    EXPECT_TRUE(linuxMode.linuxMode);
}

TEST(Folders, TheProgramFolderIsBesideTheProgramOrInstalled) {
    namespace fs = std::filesystem;
    const testing::ScratchFolder scratch("velmora folders test ");
    const fs::path root = scratch.path();
    fs::create_directories(root / "build" / "bin" / "Data");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "velmora" / "Data");
    // A Data folder beside the program makes that folder the program folder.
    EXPECT_EQ(ProgramFolderFor(root / "build" / "bin"), root / "build" / "bin");
    // From usr/bin, the installed usr/share/velmora with its Data folder is chosen.
    EXPECT_EQ(ProgramFolderFor(root / "usr" / "bin"), root / "usr" / "share" / "velmora");
    // Where neither layout is found, the given folder is kept.
    EXPECT_EQ(ProgramFolderFor(root / "elsewhere"), root / "elsewhere");
}

TEST(Folders, FoldersThatCannotBeMadeAreReported) {
    namespace fs = std::filesystem;
    const testing::ScratchFolder scratch("velmora-folders-blocked-");
    const fs::path root = scratch.path();
    // A file named like the folder blocks its creation.
    std::ofstream(root / "portable-settings") << "a file where the folder should be";
    const Folders folders = ChooseFolders(root, "", "", ParseCommandLineWords("portable"));
    const auto failure = CreateFolders(folders);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->folder, root / "portable-settings");
    // When every folder can be made, no failure is returned.
    EXPECT_FALSE(CreateFolders(ChooseFolders(root, root / "home", "", {})).has_value());
}

} // namespace
} // namespace velmora
