// The interface pictures beside the program: every file the game loads exists with its format and
// the size its place on screen fixes, colour-keyed pictures carry the key exactly where the game
// cuts them out, the landscape sets are complete and their strips tile, and every cursor's hot spot
// lies on its drawing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/picture_files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::PictureFormat;
using test::ReadPictureHeader;
using test::ReadPngPixels;
using test::Rgba;

// The root for every picture path; cursors.ini and the Rooms sets are also found below kImages.
const fs::path kProgram = fs::path(VELMORA_PROGRAM_DIR);
const fs::path kImages = kProgram / "Data" / "Images";
// The colour key is exact, opaque magenta; Probe::Key compares against all four channels.
constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// How the game loads a picture: with the magenta colour key, or as it is.
enum class Key { None, Magenta };

// One row per picture the game loads. The key defaults to None, so only the pictures marked
// Magenta are checked for the key.
struct Expected {
    std::string file; // under Data/Images
    PictureFormat format;
    std::uint32_t width;
    std::uint32_t height;
    Key key = Key::None;
};

// The fixed table is extended by loops. These add six minimap icons and four cursors, twelve
// button GIFs each with a "b" twin, ten log icons and five personal icons.
std::vector<Expected> ExpectedPictures() {
    const auto png = PictureFormat::Png;
    std::vector<Expected> list = {
        // info bar: 187 wide, top and bottom pieces 50 high; the middle piece is stretched
        {"alpha1.png", png, 187, 50},
        {"alpha2.png", png, 187, 16},
        {"alpha3.png", png, 187, 50},
        {"arrow1.png", png, 12, 12, Key::Magenta},
        {"arrow2.png", png, 12, 12, Key::Magenta},
        {"star1.png", png, 20, 20},
        {"star2.png", png, 20, 20},
        {"warn1.png", png, 32, 32},
        {"warn2.png", png, 32, 32},
        {"check1.png", png, 14, 14},
        {"check2.png", png, 14, 14},
        {"bminimap1.png", png, 165, 31, Key::Magenta},
        {"bminimap2.png", png, 165, 31, Key::Magenta},
        {"stoppuhr1.png", png, 28, 28, Key::Magenta},
        {"stoppuhr2.png", png, 28, 28, Key::Magenta},
        {"tutorial.png", png, 24, 20},
        {"mapframe.png", png, 104, 127, Key::Magenta},
        {"clock.png", png, 34, 34},
        {"gameover.png", png, 420, 220},
        {"nomap.png", png, 100, 103},
        // manager and television
        {"ManagerNeutral.png", png, 160, 160},
        {"ManagerHappy.png", png, 160, 160},
        {"ManagerSad.png", png, 160, 160},
        {"manager.png", png, 700, 200},
        {"tv.png", png, 290, 180},
        // image lists of the windows
        {"MsgBox/critical.png", png, 32, 32},
        {"MsgBox/question.png", png, 32, 32},
        {"MsgBox/exclamation.png", png, 32, 32},
        {"MsgBox/information.png", png, 32, 32},
        {"Food/drinks.png", png, 32, 32},
        {"Food/meals.png", png, 32, 32},
        {"Food/bakery.png", png, 32, 32},
        {"Food/fruit.png", png, 32, 32},
        {"Misc/star_lit.png", png, 24, 24},
        {"Misc/star_unlit.png", png, 24, 24},
        {"Misc/chain1.png", png, 120, 90},
        {"Misc/chain2.png", png, 120, 90},
        {"Misc/chain3.png", png, 120, 90},
        {"Misc/status_info.png", png, 16, 16},
        {"Misc/sound_on.png", png, 16, 16},
        {"Misc/sound_off.png", png, 16, 16},
        {"Music/module.png", png, 16, 16},
        {"Music/stream.png", png, 16, 16},
        {"Music/pause.png", png, 24, 24},
        {"Music/play.png", png, 24, 24},
        {"Music/previous.png", png, 24, 24},
        {"Music/next.png", png, 24, 24},
        {"Savegame/valid.png", png, 32, 32},
        {"Savegame/invalid.png", png, 32, 32},
        {"Savegame/older.png", png, 32, 32},
        {"Options/general.png", png, 16, 16},
        {"Options/saving.png", png, 16, 16},
        {"Options/graphics.png", png, 16, 16},
    };
    for (const char* room : {"lounge", "casino", "kiosk", "pool", "cinema", "sports_hall"})
        list.push_back({std::string("Minimap/") + room + ".png", png, 16, 16});
    for (const char* cursor : {"normal", "build", "demolish", "hand"})
        list.push_back({std::string("Cursors/") + cursor + ".png", png, 32, 32});
    for (int n = 1; n <= 12; ++n) {
        list.push_back({"btn/" + std::to_string(n) + ".gif", PictureFormat::Gif, 32, 32});
        list.push_back({"btn/" + std::to_string(n) + "b.gif", PictureFormat::Gif, 32, 32});
    }
    for (int n = 1; n <= 10; ++n)
        list.push_back({"logs/" + std::to_string(n) + ".gif", PictureFormat::Gif, 16, 16});
    for (int n = 1; n <= 5; ++n)
        list.push_back({"personal/" + std::to_string(n) + ".gif", PictureFormat::Gif, 16, 16});
    return list;
}

// ASSERT stops at the first missing file, while a wrong format or size is reported for every
// picture.
TEST(UiFiles, EveryPictureHasItsFormatAndSize) {
    for (const auto& expected : ExpectedPictures()) {
        const fs::path file = kImages / expected.file;
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const auto header = ReadPictureHeader(file);
        EXPECT_EQ(header.format, expected.format) << expected.file;
        EXPECT_EQ(header.width, expected.width) << expected.file;
        EXPECT_EQ(header.height, expected.height) << expected.file;
    }
}

// The game cuts out only opaque pixels of exactly the key colour: a keyed picture must be fully
// opaque and hold the key, or its see-through parts would show as pink.
TEST(UiFiles, KeyedPicturesAreOpaqueAndHoldTheKey) {
    for (const auto& expected : ExpectedPictures()) {
        // Only magenta-keyed pictures are checked; pictures loaded as they are may use alpha
        // freely.
        if (expected.key != Key::Magenta) continue;
        const auto picture = ReadPngPixels(kImages / expected.file);
        int keyed = 0, seeThrough = 0;
        for (const auto& pixel : picture.pixels) {
            // Each comparison adds 0 or 1, so keyed counts exact key pixels and seeThrough counts
            // pixels that are not fully opaque.
            keyed += pixel == kMagenta;
            seeThrough += pixel.a != 255;
        }
        EXPECT_GT(keyed, 0) << expected.file;
        EXPECT_EQ(seeThrough, 0) << expected.file;
    }
}

// Key means exact magenta and Black means exact opaque black. Clear means alpha 0 in any colour,
// and Solid means opaque but neither key nor black.
enum class Probe { Key, Black, Clear, Solid };

TEST(UiFiles, PixelsWhereTheGameCutsOutOrDrawsOver) {
    struct Case {
        const char* file;
        std::uint32_t x, y;
        Probe expected;
    } cases[] = {
        {"mapframe.png", 52, 53, Probe::Key},    // the small map shows through the frame
        {"mapframe.png", 2, 2, Probe::Key},      // ... from its first pixel at (42, 201) - (40, 199)
        {"mapframe.png", 101, 104, Probe::Key},  // ... to its last
        {"mapframe.png", 1, 50, Probe::Solid},   // the frame itself
        {"mapframe.png", 48, 117, Probe::Solid}, // the caption tab that opens the minimap window
        {"mapframe.png", 0, 126, Probe::Key},
        {"arrow1.png", 0, 0, Probe::Key},
        {"arrow1.png", 6, 6, Probe::Solid},
        {"arrow2.png", 11, 0, Probe::Key},
        {"arrow2.png", 5, 6, Probe::Solid},
        {"stoppuhr1.png", 0, 0, Probe::Key},
        {"stoppuhr1.png", 14, 15, Probe::Solid},
        {"bminimap1.png", 0, 0, Probe::Key},
        {"bminimap1.png", 82, 15, Probe::Solid},
        {"clock.png", 17, 17, Probe::Solid},
        {"clock.png", 0, 0, Probe::Clear},
        {"manager.png", 0, 0, Probe::Clear},
        {"manager.png", 699, 0, Probe::Clear},
        {"manager.png", 100, 100, Probe::Solid},
        {"manager.png", 400, 100, Probe::Solid},
        {"tv.png", 0, 0, Probe::Clear},
        {"tv.png", 92, 83, Probe::Solid},  // the screen
        {"tv.png", 43, 148, Probe::Solid}, // the power button
        {"Rooms/tal.png", 0, 0, Probe::Black},
        {"Rooms/standard.png", 0, 0, Probe::Clear},
        {"Cursors/normal.png", 31, 0, Probe::Clear},
    };
    for (const auto& c : cases) {
        const auto picture = ReadPngPixels(kImages / c.file);
        // The coordinates are checked against the real size before At is called, so a resized
        // picture fails here instead of reading out of range.
        ASSERT_LT(c.x, picture.width) << c.file;
        ASSERT_LT(c.y, picture.height) << c.file;
        const Rgba pixel = picture.At(c.x, c.y);
        const std::string where = std::string(c.file) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
        switch (c.expected) {
        case Probe::Key:
            EXPECT_EQ(pixel, kMagenta) << where;
            break;
        case Probe::Black:
            EXPECT_EQ(pixel, kBlack) << where;
            break;
        // Only alpha is compared, since the colour under a fully transparent pixel does not
        // matter.
        case Probe::Clear:
            EXPECT_EQ(pixel.a, 0) << where;
            break;
        // An opaque pixel could still be cut out as key or read as the mask colour, so Solid
        // excludes both.
        case Probe::Solid:
            EXPECT_EQ(pixel.a, 255) << where;
            EXPECT_NE(pixel, kMagenta) << where;
            EXPECT_NE(pixel, kBlack) << where;
            break;
        }
    }
}

// The keys of one section of a small INI file, names in lower case.
std::map<std::string, std::string> ReadIniSection(const fs::path& path, const std::string& section) {
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, std::string> keys;
    std::string line, current;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    auto lower = [](std::string s) {
        for (auto& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // The section name is the text between '[' and the first ']', lower-cased, so section
            // matching ignores case. Without ']', npos makes substr take the rest of the line.
            current = lower(line.substr(1, line.find(']') - 1));
        } else if (const auto eq = line.find('='); eq != std::string::npos && current == lower(section)) {
            keys[lower(line.substr(0, eq))] = line.substr(eq + 1);
        }
    }
    return keys;
}

// Every .ini file in Rooms counts as a landscape set. The extension match is case-sensitive, and
// the order follows the directory listing.
std::vector<fs::path> LandscapeSets() {
    std::vector<fs::path> sets;
    for (const auto& entry : fs::directory_iterator(kImages / "Rooms"))
        if (entry.path().extension() == ".ini") sets.push_back(entry.path());
    return sets;
}

TEST(UiFiles, LandscapeSetsAreComplete) {
    const auto sets = LandscapeSets();
    EXPECT_GE(sets.size(), 3u);
    EXPECT_TRUE(fs::is_regular_file(kImages / "Rooms" / "standard.ini")) << "the set a new game starts with";
    for (const auto& set : sets) {
        const auto keys = ReadIniSection(set, "Velmora");
        // The keys are written in lower case because ReadIniSection lower-cases every name it
        // stores.
        for (const char* key : {"backgroundtitle", "width", "height", "usemask", "foreground", "file", "info"})
            ASSERT_TRUE(keys.count(key)) << set.filename() << " lacks " << key;
        EXPECT_FALSE(keys.at("backgroundtitle").empty()) << set.filename();
        // atoi gives 0 for text that is not a number, so a malformed width or height fails the
        // ASSERT_GT below.
        const int columns = std::atoi(keys.at("width").c_str()), floors = std::atoi(keys.at("height").c_str());
        ASSERT_GT(columns, 0) << set.filename();
        ASSERT_GT(floors, 0) << set.filename();

        const auto strip = ReadPictureHeader(kImages / "Rooms" / keys.at("file"));
        EXPECT_EQ(strip.format, PictureFormat::Png) << keys.at("file");
        // The strip holds one 120 × 40 cell per column and floor. For example, width=10 and
        // height=5 require a 1200 × 200 picture.
        EXPECT_EQ(strip.width, std::uint32_t(columns * 120)) << keys.at("file");
        EXPECT_EQ(strip.height, std::uint32_t(floors * 40)) << keys.at("file");
        const auto info = ReadPictureHeader(kImages / "Rooms" / keys.at("info"));
        EXPECT_EQ(info.format, PictureFormat::Png) << keys.at("info");
        EXPECT_EQ(info.width, 120u) << keys.at("info");
        EXPECT_EQ(info.height, 40u) << keys.at("info");
    }
}

// The sky must let the game's sky and clouds through (alpha, or black with "usemask"), the ground
// floor row must be solid where the hotel stands, and the strip's two ends must meet when the
// game puts copies side by side.
TEST(UiFiles, LandscapeStripsShowTheSkyAndTileWithoutASeam) {
    for (const auto& set : LandscapeSets()) {
        const auto keys = ReadIniSection(set, "Velmora");
        const auto strip = ReadPngPixels(kImages / "Rooms" / keys.at("file"));
        const bool masked = std::atoi(keys.at("usemask").c_str()) != 0;
        // The sky is sampled at the top row's middle. A masked set must show opaque black there,
        // and an unmasked one must show alpha 0.
        const Rgba sky = strip.At(strip.width / 2, 0);
        if (masked)
            EXPECT_EQ(sky, kBlack) << set.filename();
        else
            EXPECT_EQ(sky.a, 0) << set.filename();
        // Every pixel of the bottom row must be opaque and not black, so no part of the ground
        // floor is cut out or masked.
        for (std::uint32_t x = 0; x < strip.width; ++x) {
            const Rgba ground = strip.At(x, strip.height - 1);
            ASSERT_EQ(ground.a, 255) << set.filename() << " column " << x;
            ASSERT_NE(ground, kBlack) << set.filename() << " column " << x;
        }
        // For each row, the channel differences between the first and last column are summed, then
        // averaged per row. For a 200-row strip, a total of 6000 averages 30 and passes.
        long difference = 0;
        for (std::uint32_t y = 0; y < strip.height; ++y) {
            const Rgba a = strip.At(0, y), b = strip.At(strip.width - 1, y);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
        }
        // Integer division: an average of 39.9 truncates to 39 and passes.
        EXPECT_LT(difference / long(strip.height), 40) << set.filename() << ": its ends do not meet";
    }
}

TEST(UiFiles, CursorHotSpotsLieOnTheirDrawing) {
    const fs::path ini = kImages / "cursors.ini";
    ASSERT_TRUE(fs::is_regular_file(ini));
    for (const char* cursor : {"normal", "build", "demolish", "hand"}) {
        // Each cursor has its own INI section, named as in the loop, holding its file and hot
        // spot.
        const auto keys = ReadIniSection(ini, cursor);
        ASSERT_TRUE(keys.count("file") && keys.count("hotx") && keys.count("hoty")) << cursor;
        const auto picture = ReadPngPixels(kImages / keys.at("file"));
        const int x = std::atoi(keys.at("hotx").c_str()), y = std::atoi(keys.at("hoty").c_str());
        // A negative hot spot is rejected before the casts, which would otherwise turn it into a
        // huge unsigned coordinate.
        ASSERT_TRUE(x >= 0 && y >= 0 && std::uint32_t(x) < picture.width && std::uint32_t(y) < picture.height)
            << cursor;
        // An alpha of at least 64 counts as part of the drawing, so a hot spot on a nearly
        // transparent pixel fails.
        EXPECT_GE(picture.At(std::uint32_t(x), std::uint32_t(y)).a, 64) << cursor << " points at nothing";
    }
}

} // namespace
} // namespace velmora
