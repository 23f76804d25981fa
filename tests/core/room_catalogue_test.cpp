// The room catalogue: build-menu captions, tags and visibility from a small rooms.cfg.
#include "core/room_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/cp1252.h"
#include "hotel/build_mode.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder with a random name and a Data subfolder, removed again
// afterwards. The error_code overload keeps a failed removal from throwing.
class RoomCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("velmora_catalogue_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_ / "Data");
        file_ = folder_ / "Data" / "rooms.cfg";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Writes the catalogue as the game ships it: Windows-1252 with CR LF.
    void WriteCatalogue(const std::string& utf8Lines) const {
        std::string bytes;
        // The text is converted to Windows-1252 first so that "ü" becomes one byte. Then a CR is
        // inserted before each LF byte.
        for (char ch : Utf8ToCp1252(utf8Lines)) {
            if (ch == '\n') bytes += '\r';
            bytes += ch;
        }
        // Binary mode writes the CR LF pairs as built, with no further newline translation.
        std::ofstream(file_, std::ios::binary) << bytes;
    }

    fs::path folder_;
    fs::path file_;
};

// Three rooms: a cold store with every key, a free shell built at once, and a name without any other key.
constexpr const char* kThreeRooms = "[Velmora]\n"
                                    "r1=Kühlraum\np1=1002\ns1=0\ng1=14|24\nl1=-2|0\nz1=1|1\nt1=1\n"
                                    "r2=Leerer Raum\np2=0\ns2=0\ng2=15|25\nl2=-2|100\nz2=1|1\nt2=0\n"
                                    "r3=Kino\n";

// A tag holds the price, s, the g pair, the l pair, the z pair and the build time in ticks. One
// day of t is 1440 at difficulty 1, 1584 (×1.1) at 2 and 1800 (×1.25) at 3. The price scales by 1,
// 1.25 and 1.75.
TEST_F(RoomCatalogueTest, PricesAndBuildTimesFollowTheDifficulty) {
    WriteCatalogue(kThreeRooms);
    struct Case {
        int difficulty;
        const char* caption;
        const char* tag;
    };
    // 1002 × 1.25 = 1252.5 and 1002 × 1.75 = 1753.5: both round to the even neighbour.
    const Case cases[] = {
        {1, "Kühlraum ($ 1.002)", "1002|0|14|24|-2|0|1|1|1440"},
        {2, "Kühlraum ($ 1.252)", "1252|0|14|24|-2|0|1|1|1584"},
        {3, "Kühlraum ($ 1.754)", "1754|0|14|24|-2|0|1|1|1800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The five entries are the hidden placeholder, the three rooms and the closing separator.
        const auto menu = ReadBuildMenu(file_, c.difficulty, 0);
        ASSERT_EQ(menu.size(), 5u);
        EXPECT_EQ(menu[1].caption, c.caption);
        EXPECT_EQ(menu[1].tag, c.tag);
        // A price of 0 shows the bare name; a build time of 0 days still takes one tick.
        EXPECT_EQ(menu[2].caption, "Leerer Raum");
        EXPECT_EQ(menu[2].tag, "0|0|15|25|-2|100|1|1|2");
        // Missing keys take their defaults.
        EXPECT_EQ(menu[3].caption, "Kino");
        EXPECT_EQ(menu[3].tag, "0|0|0|0|-2|100|1|1|2");
    }
}

// The price is exactly 1000 × 1.25 = 1250 with no rounding, and the build time is 1440 × 1.1 =
// 1584.
TEST_F(RoomCatalogueTest, MediumDifficultyScalesAThousandToTwelveFifty) {
    WriteCatalogue("[Velmora]\nr1=Suite\np1=1000\ns1=4\ng1=8|14\nl1=1|100\nz1=1|1\nt1=1\n");
    const auto menu = ReadBuildMenu(file_, 2, 0);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].caption, "Suite ($ 1.250)");
    EXPECT_EQ(menu[1].tag, "1250|4|8|14|1|100|1|1|1584");
}

TEST_F(RoomCatalogueTest, MenuFramesTheRoomsWithAHiddenPlaceholderAndASeparator) {
    WriteCatalogue(kThreeRooms);
    const auto menu = ReadBuildMenu(file_, 1, 0);
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_FALSE(menu[0].visible);
    EXPECT_EQ(menu[4].caption, "-");
    EXPECT_TRUE(menu[4].visible);
}

// The empty r2 ends reading, so Casino in r3 is never reached and only Kiosk sits between
// placeholder and separator.
TEST_F(RoomCatalogueTest, ReadingStopsAtTheFirstMissingName) {
    WriteCatalogue("[Velmora]\nr1=Kiosk\nr2=\nr3=Casino\n");
    const auto menu = ReadBuildMenu(file_, 1, 0);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].caption, "Kiosk");
    EXPECT_EQ(menu[2].caption, "-");
}

// Reading starts at r1, so both a missing file and a file without r1 give just the placeholder and
// the separator; r2 is never looked at.
TEST_F(RoomCatalogueTest, WithoutRoomsOnlyTheSeparatorRemains) {
    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists);
        if (fileExists) WriteCatalogue("[Velmora]\nr2=Kiosk\np2=100\n");
        const auto menu = ReadBuildMenu(file_, 1, 0);
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_FALSE(menu[0].visible);
        EXPECT_EQ(menu[1].caption, "-");
        EXPECT_TRUE(menu[1].visible);
    }
}

// Found(1, 2) yields difficulty 2, as 9000 × 1.25 = 11.250 in the caption shows. With the founding
// star level, only the s=0 room shows. ValidateMenu reads Data/rooms.cfg under the program folder
// and rebuilds the whole menu, so the size stays 5.
TEST_F(RoomCatalogueTest, RoomsNeedingMoreStarsAreHiddenUntilTheStarsRise) {
    WriteCatalogue("[Velmora]\nr1=Kiosk\np1=2500\ns1=0\nr2=Tiefgarage\np2=9000\ns2=1\nr3=Casino\np3=40000\ns3=2\n");
    velmora::testing::TestGame t;
    t.Found(1, 2);
    t.game.folders.programFolder = folder_;
    ValidateMenu(t.game);
    ASSERT_EQ(t.game.buildMenu.size(), 5u);
    EXPECT_TRUE(t.game.buildMenu[1].visible);
    EXPECT_FALSE(t.game.buildMenu[2].visible);
    EXPECT_FALSE(t.game.buildMenu[3].visible);
    // The menu carries the game's difficulty.
    EXPECT_EQ(t.game.buildMenu[2].caption, "Tiefgarage ($ 11.250)");

    // Raising stars to 1 and validating again reveals the s=1 room; the s=2 room stays hidden.
    t.game.state.stars = 1;
    ValidateMenu(t.game);
    ASSERT_EQ(t.game.buildMenu.size(), 5u);
    EXPECT_TRUE(t.game.buildMenu[2].visible);
    EXPECT_FALSE(t.game.buildMenu[3].visible);
}

// Sizes outside 1 .. 100 would overflow the placement arithmetic; the catalogue keeps them on the grid.
TEST_F(RoomCatalogueTest, RoomSizesAreKeptWithinTheGrid) {
    // Width and height clamp to 1..100: 99999999999 becomes 100, -5 and 0 become 1, and 2147483647
    // becomes 100.
    WriteCatalogue("[Velmora]\nr1=Riesensaal\nz1=99999999999|-5\nr2=Turm\nz2=0|2147483647\nr3=Kiosk\nz3=2|1\n");
    const auto menu = ReadBuildMenu(file_, 1, 0);
    ASSERT_EQ(menu.size(), 5u);
    const std::pair<int, int> expected[] = {{100, 1}, {1, 100}, {2, 1}};
    for (int n = 1; n <= 3; ++n) {
        // DescriptionFromTag parses a menu tag back into a room description; an empty optional
        // would mean the tag was unreadable.
        const auto room = DescriptionFromTag(menu[n].tag);
        ASSERT_TRUE(room.has_value()) << n;
        EXPECT_EQ(room->width, expected[n - 1].first) << n;
        EXPECT_EQ(room->height, expected[n - 1].second) << n;
    }
}

// This checks the real catalogue loaded by Found(). Every entry between the placeholder and the
// separator must carry a code RoomName knows, and its caption must start with the first four bytes
// of that name. Its size must be at least 1×1, and its floor range must be ordered and within
// kMinFloor..kMaxFloor.
TEST(ShippedCatalogue, EveryRoomIsAKnownTypeThatFitsTheGrid) {
    velmora::testing::TestGame t;
    t.Found();
    ASSERT_GT(t.game.buildMenu.size(), 2u);
    for (std::size_t n = 1; n + 1 < t.game.buildMenu.size(); ++n) {
        const BuildMenuEntry& entry = t.game.buildMenu[n];
        SCOPED_TRACE(entry.caption);
        const auto room = DescriptionFromTag(entry.tag);
        ASSERT_TRUE(room.has_value());
        EXPECT_NE(RoomName(room->code), "Unbekannt");
        EXPECT_EQ(entry.caption.rfind(RoomName(room->code).substr(0, 4), 0), 0u) << "menu name and room code differ";
        EXPECT_GE(room->width, 1);
        EXPECT_GE(room->height, 1);
        EXPECT_LE(room->lowest, room->highest);
        EXPECT_GE(room->lowest, kMinFloor);
        EXPECT_LE(room->highest, kMaxFloor);
    }
}

} // namespace
} // namespace velmora
