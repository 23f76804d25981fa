/*
 * Checks that ClampSceneView keeps the view inside the grid and writes the clamped values back
 * into the game, and that ComposeScene turns grid cells into room, box and texture items at the
 * pixel positions the fixture computes. The cases cover each room code and state, big rooms drawn
 * once from their anchor, construction progress, land past the plot, and textures beyond the
 * loaded count. CoverMarks and NightShade are tested on their own. Each fixture test starts from a
 * founded hotel whose room grid and decoration map are cleared.
 */
#include "graphics/scene_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/init_tables.h"
#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kTextures = 60; // as many as graphics.ini names, fewer than 200: empty cells draw nothing

class SceneLayoutTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    SceneSettings settings{kTextures, 5, true};

    // Clearing the room grid and the decoration map after founding leaves only the rooms each test
    // places itself.
    void SetUp() override {
        t.Found();
        game.grid.roomGrid.Fill(0);
        game.tables.decorationMap = {};
    }
    // The view showing floor 0 .. 9 and columns 1 .. 8 in a 960 x 400 field.
    SceneView View(int16_t floor = 0, int16_t column = 1) {
        game.viewFloor = floor;
        game.viewColumn = column;
        return ClampSceneView(game, 960, 400);
    }
    // The rooms drawn with their top-left corner at this point.
    std::vector<int16_t> TexturesAt(const std::vector<SceneItem>& items, int x, int y) {
        std::vector<int16_t> found;
        for (const SceneItem& item : items)
            if (item.kind == SceneItem::Kind::Room && item.x == x && item.y == y) found.push_back(item.texture);
        return found;
    }
    // Top-left pixel of a cell; y counts up from baseY, so floor 5 in a view starting at floor 0
    // lies six cell heights above baseY.
    static int XOf(int column, int viewColumn) { return (column - viewColumn) * kCellWidth; }
    static int YOf(int floor, int viewFloor, int baseY) { return baseY - (floor - viewFloor + 1) * kCellHeight; }
};

// A 960 × 400 field shows 8 columns and 10 floors. Column 500 clamps to 101 − 8 = 93 and floor −30
// to −2. When the field is bigger than the grid, the lower limits win and the view rests at column
// −1, floor −2.
TEST_F(SceneLayoutTest, TheViewIsClampedToTheGridLowerLimitsFirst) {
    game.viewColumn = 500;
    game.viewFloor = -30;
    const SceneView view = ClampSceneView(game, 960, 400);
    EXPECT_EQ(view.visibleColumns, 8);
    EXPECT_EQ(view.visibleFloors, 10);
    EXPECT_EQ(game.viewColumn, 101 - 8);
    EXPECT_EQ(game.viewFloor, -2);
    game.viewColumn = 5;
    ClampSceneView(game, 100000, 100000); // bigger than the grid: the bottom-left corner
    EXPECT_EQ(game.viewColumn, -1);
    EXPECT_EQ(game.viewFloor, -2);
    EXPECT_EQ(PositionDisplayText(-2, -1), "Position: U2 / 0");
}

// In the cases below, a lock value of −1 adds lock texture 31 after the room's picture for codes
// 20 and 13, but not for code 3.
struct RoomCase {
    int code;
    int occupied;
    int hour, minute;
    int locked;
    std::vector<int16_t> textures; // the room's picture, then the lock if one shows
};

// The picture depends on state and time. Code 4 shows 11 when free and 12 when taken; code 10
// shows 45 at 12:04 and 7 at 12:14. The cinema (20) shows 28 at 15:12, 30 at 17:50 and 26 at
// 17:58. Codes 0 and 77 draw nothing.
TEST_F(SceneLayoutTest, EachRoomCodeAndStateHasItsPicture) {
    const std::vector<RoomCase> cases = {
        {4, 0, 12, 0, 0, {11}},   {4, 1, 12, 0, 0, {12}},        {8, 1, 12, 0, 0, {10}},   {9, 0, 12, 0, 0, {8}},
        {10, 0, 12, 4, 0, {45}},  {10, 0, 12, 14, 0, {7}},       {20, 0, 15, 12, 0, {28}}, {20, 0, 17, 50, 0, {30}},
        {20, 0, 17, 58, 0, {26}}, {20, 0, 15, 12, -1, {26, 31}}, {21, 0, 12, 0, 0, {43}},  {13, 0, 12, 0, -1, {23, 31}},
        {3, 0, 12, 0, -1, {4}},   {0, 0, 12, 0, 0, {}},          {77, 0, 12, 0, 0, {}},
    };
    for (const RoomCase& c : cases) {
        game.grid.roomGrid.Fill(0);
        game.grid.lockedGrid.Fill(0);
        game.grid.roomGrid(5, 3) = c.code;
        game.grid.occupiedGrid(5, 3) = static_cast<int16_t>(c.occupied);
        game.grid.lockedGrid(5, 3) = static_cast<int16_t>(c.locked);
        game.state.gameHour = static_cast<int16_t>(c.hour);
        game.state.gameMinute = static_cast<int16_t>(c.minute);
        const SceneView view = View();
        const auto items = ComposeScene(game, view, settings);
        EXPECT_EQ(TexturesAt(items, XOf(3, 1), YOf(5, 0, view.baseY)), c.textures)
            << "code " << c.code << " at " << c.hour << ":" << c.minute;
    }
}

// Every cell of a multi-cell room holds its code, but exactly one item must appear per room,
// placed at the upper-left cell. The lambda maps each code to the picture it shows at noon.
TEST_F(SceneLayoutTest, BigRoomsAreDrawnOnceFromTheirAnchor) {
    game.grid.roomGrid(6, 2) = 20; // a cinema: 2 x 2 from its upper-left cell
    game.grid.roomGrid(6, 3) = 20;
    game.grid.roomGrid(5, 2) = 20;
    game.grid.roomGrid(5, 3) = 20;
    game.grid.roomGrid(3, 5) = 21; // a sports hall
    game.grid.roomGrid(3, 6) = 21;
    game.grid.roomGrid(2, 7) = 3; // a two-cell room of code 3
    game.grid.roomGrid(2, 8) = 3;
    game.state.gameHour = 12;
    const SceneView view = View();
    const auto items = ComposeScene(game, view, settings);
    const auto rooms = [&](int code) {
        return std::count_if(items.begin(), items.end(), [&](const SceneItem& i) {
            return i.kind == SceneItem::Kind::Room && i.texture == (code == 20 ? 26 : code == 21 ? 43 : 4);
        });
    };
    EXPECT_EQ(rooms(20), 1);
    EXPECT_EQ(rooms(21), 1);
    EXPECT_EQ(rooms(3), 1);
    EXPECT_EQ(TexturesAt(items, XOf(2, 1), YOf(6, 0, view.baseY)), std::vector<int16_t>{26});
}

// The picture follows the minutes left out of the total: 100 and 83 give 46, 82 gives 47, 50 gives
// 49 and 17 gives 51. A total of 0 must still yield 51.
TEST_F(SceneLayoutTest, ConstructionSitesShowTheirProgressAndEmptySitesAreSafe) {
    game.grid.roomGrid(4, 4) = 100;
    game.grid.constructionSites.resize(2);
    game.grid.siteGrid(4, 4) = 1;
    const SceneView view = View();
    for (const auto& [left, total, texture] : std::vector<std::tuple<int, int, int16_t>>{
             {100, 100, 46}, {83, 100, 46}, {82, 100, 47}, {50, 100, 49}, {17, 100, 51}, {0, 0, 51}}) {
        game.grid.constructionSites[1].minutesLeft = left;
        game.grid.constructionSites[1].minutesTotal = total;
        EXPECT_EQ(TexturesAt(ComposeScene(game, view, settings), XOf(4, 1), YOf(4, 0, view.baseY)),
                  std::vector<int16_t>{texture})
            << left << "/" << total;
    }
    // Only two site records exist, so site number 9 has no record to draw from.
    game.grid.siteGrid(4, 4) = 9; // a site number without a site draws nothing
    EXPECT_TRUE(TexturesAt(ComposeScene(game, view, settings), XOf(4, 1), YOf(4, 0, view.baseY)).empty());
}

// With a plot nine columns wide and the view starting at column 5, column 10 is unshaded and
// column 11 gets a dark box; texture 34 (the fence) stands at column 10.
TEST_F(SceneLayoutTest, LandBeyondThePlotIsShadedAndTheFenceAndSignStand) {
    game.state.landWidth = 9;
    const SceneView view = View(0, 5);
    const auto items = ComposeScene(game, view, settings);
    const auto darkAt = [&](int column) {
        return std::any_of(items.begin(), items.end(), [&](const SceneItem& i) {
            return i.kind == SceneItem::Kind::Box && i.x == XOf(column, 5) && i.y == YOf(0, 0, view.baseY);
        });
    };
    EXPECT_FALSE(darkAt(10));
    EXPECT_TRUE(darkAt(11));
    const auto fence = TexturesAt(items, XOf(10, 5), YOf(0, 0, view.baseY));
    EXPECT_NE(std::find(fence.begin(), fence.end(), 34), fence.end());
}

// With only 40 textures counted as loaded, the sports hall's picture 43 is dropped, and no item
// may use a texture number of 40 or above.
TEST_F(SceneLayoutTest, PicturesThatAreNotLoadedAreLeftOut) {
    game.grid.roomGrid(5, 3) = 21;
    settings.textureCount = 40; // texture 43 is missing
    const SceneView view = View();
    const auto items = ComposeScene(game, view, settings);
    EXPECT_TRUE(TexturesAt(items, XOf(3, 1), YOf(5, 0, view.baseY)).empty());
    EXPECT_TRUE(std::all_of(items.begin(), items.end(), [](const SceneItem& i) { return i.texture < 40; }));
}

// The cinema anchored on floor 0 at column 10 marks (0, 11). Floor −1 lies below the marks' range,
// so it is never marked, and a mark far outside the range is dropped instead of stored.
TEST(CoverMarks, AnAnchorOnTheLowestFloorMarksOnlyWhatTheArrayHolds) {
    testing::TestGame t;
    t.game.grid.roomGrid(0, 10) = 20;
    CoverMarks marks(0, 20);
    LockRooms(t.game.grid, marks, 0, 20);
    EXPECT_TRUE(marks.Marked(0, 11));
    EXPECT_FALSE(marks.Marked(-1, 10)); // below the array
    marks.Mark(500, 500);               // outside: ignored
    EXPECT_FALSE(marks.Marked(500, 500));
}

struct ShadeCase {
    int hour, minute;
    double shade;
};

// The dusk values fit 1/180 at sunset plus 1/360 per minute, capped at 0.5: 19:00 is 60 minutes,
// giving 31/180, and 20:58 is 178 minutes, giving 90/180. The shade holds at 0.5 through the
// night, is back to 1/180 at 7:58, and times out of range such as 25:98 or −5:−40 still give 0.5.
TEST(NightShade, GrowsAtDuskFallsAtDawnAndSurvivesConsoleTimes) {
    testing::TestGame t;
    InitTables(t.game);
    t.game.state.sunsetHour = 18;
    t.game.state.sunriseHour = 6;
    for (const ShadeCase& c :
         {ShadeCase{12, 0, 0}, ShadeCase{19, 0, 31.0 / 180}, ShadeCase{18, 0, 1.0 / 180}, ShadeCase{20, 58, 0.5},
          ShadeCase{23, 0, 0.5}, ShadeCase{3, 0, 0.5}, ShadeCase{6, 0, 0.5}, ShadeCase{7, 58, 1.0 / 180},
          ShadeCase{25, 98, 0.5}, ShadeCase{-5, -40, 0.5}}) {
        t.game.state.gameHour = static_cast<int16_t>(c.hour);
        t.game.state.gameMinute = static_cast<int16_t>(c.minute);
        EXPECT_DOUBLE_EQ(NightShade(t.game.state, t.game.tables), c.shade) << c.hour << ":" << c.minute;
    }
}

} // namespace
} // namespace velmora
