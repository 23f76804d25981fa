// The hotel grid: room names, displayed radii and the anchors of multi-cell rooms.
#include "core/hotel_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// RoomName maps each room code to its German display name. Codes with no name, here -1, 0, 1, 16,
// 25 and 250, must give "Unbekannt". The three codes 22 to 24 all give "Aufzug".
TEST(RoomName, NamesEveryCodeIncludingThePseudoCodes) {
    const std::pair<int, const char*> cases[] = {
        {-1, "Unbekannt"},
        {0, "Unbekannt"},
        {1, "Unbekannt"},
        {2, "Eingang"},
        {3, "Küche"},
        {4, "Normales Einzelzimmer"},
        {5, "Normales Doppelzimmer"},
        {6, "Luxus-Einzelzimmer"},
        {7, "Luxus-Doppelzimmer"},
        {8, "Suite"},
        {9, "Gesellschaftsraum"},
        {10, "Casino"},
        {11, "Tiefgarage"},
        {12, "Kiosk"},
        {13, "Schwimmbad"},
        {14, "Kühlraum"},
        {15, "Leerer Raum"},
        {16, "Unbekannt"},
        {20, "Kino"},
        {21, "Sporthalle"},
        {22, "Aufzug"},
        {23, "Aufzug"},
        {24, "Aufzug"},
        {25, "Unbekannt"},
        {100, "Baustelle"},
        {249, "Grenze"},
        {250, "Unbekannt"},
        {255, "Quorvex Werbung"},
    };
    // Streaming the code into the failure message shows which case failed when a name differs.
    for (const auto& [code, name] : cases)
        EXPECT_EQ(RoomName(code), name) << code;
}

// A construction-site cell is named after the room being built there, with " (Baustelle)"
// appended. Its siteGrid value 1 leads to the site pushed after Reset, whose roomCode kCinema
// supplies "Kino".
TEST(RoomNameAt, NamesASiteByTheRoomBeingBuilt) {
    HotelGrid grid;
    grid.Reset();
    ConstructionSite site;
    site.roomCode = kCinema;
    grid.constructionSites.push_back(site);
    grid.roomGrid(3, 4) = kConstructionSite;
    grid.siteGrid(3, 4) = 1;
    // A plain room beside the site shows that only construction cells get the suffix. Every other
    // cell is named straight from roomGrid.
    grid.roomGrid(3, 5) = kKiosk;

    EXPECT_EQ(RoomNameAt(grid, 3, 4), "Kino (Baustelle)");
    EXPECT_EQ(RoomNameAt(grid, 3, 5), "Kiosk");
}

// RoomRadius reads the code at the given cell. It returns a fixed radius for each leisure room and
// 0 for other codes, such as the car park and the single room. Each case overwrites the same cell
// (5, 5) before asking.
TEST(RoomRadius, ShowsTheRadiusOfLeisureRoomsAndZeroElsewhere) {
    HotelGrid grid;
    grid.Reset();
    const std::pair<int, int> cases[] = {{kLounge, 6},  {kCasino, 12},     {kKiosk, 3},   {kPool, 15},
                                         {kCinema, 20}, {kSportsHall, 18}, {kCarPark, 0}, {kSingleRoom, 0}};
    for (const auto& [code, radius] : cases) {
        grid.roomGrid(5, 5) = code;
        EXPECT_EQ(RoomRadius(grid, 5, 5), radius) << code;
    }
    // Every cell of the grid holds a pool: its corners still count, one step beyond them gives 0.
    grid.roomGrid.Fill(kPool);
    // The extreme corners kMaxFloor/kMaxColumn and kMinFloor/kMinColumn lie inside the grid, so
    // they report the pool's 15.
    EXPECT_EQ(RoomRadius(grid, kMaxFloor, kMaxColumn), 15);
    EXPECT_EQ(RoomRadius(grid, kMinFloor, kMinColumn), 15);
    // These cells are one step past each edge, plus a far-off cell. Even with every in-grid cell
    // holding a pool, they must give 0, so a coordinate outside the grid counts as no room.
    for (const Cell outside : {Cell{kMaxFloor + 1, 5}, Cell{kMinFloor - 1, 5}, Cell{5, kMaxColumn + 1},
                               Cell{5, kMinColumn - 1}, Cell{-99, -99}})
        EXPECT_EQ(RoomRadius(grid, outside.floor, outside.column), 0) << outside.floor << "/" << outside.column;
}

// The fixture paints rectangular rooms into a freshly reset grid. It then checks which top-left
// anchor FindRoomAnchor reports for a cell of a room with a given size and code.
class FindRoomAnchorTest : public ::testing::Test {
protected:
    void SetUp() override { grid_.Reset(); }
    // Put treats topFloor as the room's highest floor and fills height floors downward and width
    // columns rightward. For example, Put(kCinema, 6, 3, 2, 2) paints floors 5-6 in columns 3-4.
    void Put(int code, int topFloor, int leftColumn, int width, int height) {
        for (int f = topFloor - height + 1; f <= topFloor; ++f)
            for (int c = leftColumn; c < leftColumn + width; ++c)
                grid_.roomGrid(f, c) = code;
    }
    // The expected anchor is the room's top floor and leftmost column, as the cases below show.
    // The failure message names the queried cell.
    void ExpectAnchor(int floor, int column, int width, int height, int code, Cell anchor) {
        EXPECT_EQ(FindRoomAnchor(grid_, floor, column, width, height, code), anchor)
            << "cell " << floor << "/" << column;
    }
    HotelGrid grid_;
};

// Both cinemas together form one unbroken 2-wide, 4-high block of kCinema cells. FindRoomAnchor
// must still cut it by the room height of 2, so floors 5-6 anchor at (6, 3) and floors 3-4 at (4,
// 3).
TEST_F(FindRoomAnchorTest, SplitsCinemasStackedInTheSameColumns) {
    Put(kCinema, 6, 3, 2, 2); // floors 5-6
    Put(kCinema, 4, 3, 2, 2); // floors 3-4, right below
    for (const Cell cell : {Cell{6, 3}, Cell{6, 4}, Cell{5, 3}, Cell{5, 4}})
        ExpectAnchor(cell.floor, cell.column, 2, 2, kCinema, {6, 3});
    for (const Cell cell : {Cell{4, 3}, Cell{4, 4}, Cell{3, 3}, Cell{3, 4}})
        ExpectAnchor(cell.floor, cell.column, 2, 2, kCinema, {4, 3});
}

// Column 4 holds cinema cells on floors 3 through 6. (5, 4) must go to the upper room at (6, 3),
// while (4, 4) and (3, 5) go to the lower room at (4, 4).
TEST_F(FindRoomAnchorTest, SplitsCinemasStackedWithAnOffset) {
    Put(kCinema, 6, 3, 2, 2); // floors 5-6, columns 3-4
    Put(kCinema, 4, 4, 2, 2); // floors 3-4, columns 4-5: shares column 4 with the upper one
    ExpectAnchor(5, 4, 2, 2, kCinema, {6, 3});
    ExpectAnchor(4, 4, 2, 2, kCinema, {4, 4});
    ExpectAnchor(3, 5, 2, 2, kCinema, {4, 4});
}

// Columns 2-5 form one unbroken run of cinema cells. Cutting from the left at width 2 gives rooms
// at columns 2-3 and 4-5, so (3, 3) anchors at column 2 and (3, 4) at column 4, not at 3.
TEST_F(FindRoomAnchorTest, SplitsRoomsSideBySideFromTheLeft) {
    Put(kCinema, 4, 2, 2, 2);
    Put(kCinema, 4, 4, 2, 2);
    ExpectAnchor(3, 3, 2, 2, kCinema, {4, 2});
    ExpectAnchor(3, 4, 2, 2, kCinema, {4, 4});
    ExpectAnchor(4, 5, 2, 2, kCinema, {4, 4});

    // One 4-wide, 1-high strip read with width 2 splits into halls at columns 2-3 and 4-5. Cells 4
    // and 5 both anchor at column 4.
    Put(kSportsHall, 7, 2, 4, 1); // two halls in a row
    ExpectAnchor(7, 3, 2, 1, kSportsHall, {7, 2});
    ExpectAnchor(7, 4, 2, 1, kSportsHall, {7, 4});
    ExpectAnchor(7, 5, 2, 1, kSportsHall, {7, 4});
}

// Each room touches a grid edge: the upper one the top floor and right column, the lower one the
// bottom floor. Finding their anchors must not look beyond the grid.
TEST_F(FindRoomAnchorTest, FindsRoomsAtTheEdgesOfTheGrid) {
    Put(kCinema, kMaxFloor, kMaxColumn - 1, 2, 2);
    Put(kCinema, kMinFloor + 1, 1, 2, 2);
    ExpectAnchor(kMaxFloor - 1, kMaxColumn, 2, 2, kCinema, {kMaxFloor, kMaxColumn - 1});
    ExpectAnchor(kMinFloor, 2, 2, 2, kCinema, {kMinFloor + 1, 1});
}

} // namespace
} // namespace velmora
