/*
 * Checks the graphics file readers: the room picture list in graphics.ini, one background set's
 * settings read from its own ini file, and how many strip copies cover the field. Each test gets
 * its own folder under the system temp directory. SetUp makes it, TearDown removes it with
 * everything in it, and Write puts a file there byte for byte.
 */
#include "graphics/graphics_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class GraphicsFilesTest : public ::testing::Test {
protected:
    // The random suffix keeps overlapping runs from sharing, or deleting, each other's folder.
    fs::path folder = fs::temp_directory_path() / ("velmora_graphics_" + std::to_string(std::random_device{}()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the \r\n endings exactly as written, so the reader's own line handling
        // is what gets tested.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
};

TEST_F(GraphicsFilesTest, RoomPicturesAreReadInOrderUntilTheFirstEmptyName) {
    // CRLF and LF are mixed, one name is padded, and a name has its numbers on separate lines; the
    // empty first field of ",0,0" ends the list, so "never" is never read.
    const auto file = Write("graphics.ini", " lobby ,120,40\r\nkitchen,240,40\nsuite\r\n80\n40\n,0,0\nnever,1,1\n");
    EXPECT_EQ(ReadGraphicsIni(file), (std::vector<std::string>{"lobby", "kitchen", "suite"}));
    EXPECT_TRUE(ReadGraphicsIni(folder / "missing.ini").empty());
}

TEST_F(GraphicsFilesTest, ABackgroundSetTakesItsKeysAndTheDefaultsForTheRest) {
    Write("ufer.ini", "[Velmora]\nbackgroundtitle=Am Ufer\nwidth=10.5\nheight=5\nusemask=1\nfile=ufer.png\n");
    const BackgroundSetSettings set = ReadBackgroundSet(folder, "ufer");
    EXPECT_EQ(set.tileColumns, 10); // halves to even
    EXPECT_EQ(set.height, 5);
    EXPECT_TRUE(set.useMask);
    EXPECT_TRUE(set.foreground);
    EXPECT_EQ(set.file, "ufer.png");
    // The file has no info key, so the default comes back.
    EXPECT_EQ(set.info, "standardinfo.png");
}

TEST(BackgroundStrip, EnoughCopiesCoverTheField) {
    EXPECT_EQ(BackgroundStripCopies(10), 12);
    EXPECT_EQ(BackgroundStripCopies(200), 1);
    EXPECT_EQ(BackgroundStripCopies(0), 1); // a set without a width does not divide by zero
}

} // namespace
} // namespace velmora
