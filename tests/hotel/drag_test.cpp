// Dragging over the play field: a grid of rooms in build mode, a cleared rectangle in demolish mode.
#include "hotel/drag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_game.h"
#include "hotel/build_mode.h"

namespace velmora {
namespace {

// A founded Bella Vista hotel ($ 20.000): floor 0 fixed cell, entrance, kitchen (columns 3, 4)
// and a shell in column 5; floor 1 guest rooms in columns 2 to 5; floor 2 shells in columns 2 to 5.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override { t.Found(1, 1); }
    void Build(int code, int width, int lowest, double price) { t.EnterBuildMode(code, width, lowest, price); }
    int Errors() const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), "Error1.ogg"));
    }
    velmora::testing::TestGame t;
    HotelGrid& grid = t.game.grid;
};

TEST_F(DragTest, RefusedCellsSoundOnceEach) {
    Build(kSingleRoom, 1, 1, 1500);
    ApplyDrag(t.game, {5, 1}, {5, 10});
    EXPECT_EQ(Errors(), 10);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(t.game.build.pressedCell, kNoCell);
    EXPECT_EQ(t.game.build.dragCell, kNoCell);
}

TEST_F(DragTest, WideRoomsAreSetSideBySideUntilThePlotEnds) {
    Build(kSportsHall, 2, 0, 1000);
    ApplyDrag(t.game, {0, 5}, {0, 9});
    ASSERT_EQ(grid.SiteCount(), 2);
    EXPECT_EQ(grid.constructionSites[1].leftColumn, 5);
    EXPECT_EQ(grid.constructionSites[2].leftColumn, 7);
    EXPECT_EQ(grid.roomGrid(0, 9), kEmptyAir); // a hall at column 9 would reach past the plot
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(t.game.state.money, 20000 - 975 - 1000); // the first hall is built over a shell
}

TEST_F(DragTest, RoomsAreBuiltFromTheLowestFloorUpSoUpperOnesRestOnSites) {
    Build(kSingleRoom, 1, 1, 100);
    ApplyDrag(t.game, {4, 3}, {3, 2});
    EXPECT_EQ(grid.SiteCount(), 4);
    for (const Cell cell : {Cell{3, 2}, Cell{3, 3}, Cell{4, 2}, Cell{4, 3}})
        EXPECT_EQ(grid.roomGrid(cell.floor, cell.column), kConstructionSite);
    EXPECT_EQ(grid.siteGrid(3, 2), 1);
    EXPECT_EQ(grid.siteGrid(4, 3), 4);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DragTest, DemolishingClearsFromTheTopFloorDown) {
    EnterDemolishMode(t.game);
    ApplyDrag(t.game, {2, 5}, {0, 4});
    for (int floor = 0; floor <= 2; ++floor)
        EXPECT_EQ(grid.roomGrid(floor, 5), kEmptyAir) << floor; // the shell on floor 0 no longer carries
    EXPECT_EQ(grid.roomGrid(2, 4), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(1, 4), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(0, 4), kKitchen);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(t.game.state.money, 20000 - 5 * 50);
    EXPECT_TRUE(t.game.build.demolishFlag);
}

TEST_F(DragTest, AMishapStopsTheRestOfTheDemolition) {
    grid.occupiedGrid(1, 3) = 1;
    t.game.state.guestCount[1] = 1;
    EnterDemolishMode(t.game);
    ApplyDrag(t.game, {1, 2}, {1, 5});
    EXPECT_EQ(grid.roomGrid(1, 2), kEmptyRoom);
    EXPECT_EQ(grid.roomGrid(1, 3), kEmptyRoom);
    EXPECT_EQ(grid.roomGrid(1, 4), kSingleRoom);
    EXPECT_EQ(grid.roomGrid(1, 5), kSingleRoom);
    EXPECT_FALSE(t.game.build.demolishFlag);
}

} // namespace
} // namespace velmora
