// Locking rooms: the drag rectangle with its whole cinemas and sports halls, and locking or opening everything.
#include "hotel/room_locks.h"

#include <gtest/gtest.h>

#include "base/message_style.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

class RoomLocksTest : public ::testing::Test {
protected:
    // Any nonzero lock value counts as locked.
    bool Locked(int floor, int column) const { return grid.lockedGrid(floor, column) != 0; }
    // Counts locked cells over the whole grid, so stray locks outside the expected cells also show
    // up.
    int LockedCells() const {
        int count = 0;
        for (int16_t lock : grid.lockedGrid.Cells())
            count += lock != 0;
        return count;
    }
    // Places a site cell that already carries a lock of its own.
    void PlaceSite(int floor, int column) {
        grid.roomGrid(floor, column) = kConstructionSite;
        grid.lockedGrid(floor, column) = kLock;
    }

    TestGame t;
    HotelGrid& grid = t.game.grid;
};

TEST_F(RoomLocksTest, ACinemaOrSportsHallReachingIntoTheRectangleChangesAsAWhole) {
    struct Case {
        const char* name;
        int code, top, left, width, height;
        Cell touched;
    };
    const Case cases[] = {
        {"cinema, bottom-right cell", kCinema, 5, 10, 2, 2, {4, 11}},
        {"cinema, top-left cell", kCinema, 5, 10, 2, 2, {5, 10}},
        {"sports hall, right cell", kSportsHall, 3, 20, 2, 1, {3, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid is reset between cases so that the locks of the previous case do not count.
        grid.Reset();
        // Fill takes the lower and upper floor, then the left and right column.
        t.Fill(c.code, c.top - c.height + 1, c.top, c.left, c.left + c.width - 1);
        // A one-cell rectangle on any cell of the room locks all of its cells: 4 for a cinema, 2
        // for a sports hall.
        ApplyLockRectangle(t.game, c.touched, c.touched, kLock);
        EXPECT_EQ(LockedCells(), c.width * c.height);
        for (int f = c.top - c.height + 1; f <= c.top; ++f)
            for (int col = c.left; col < c.left + c.width; ++col)
                EXPECT_TRUE(Locked(f, col)) << f << "/" << col;
        ApplyLockRectangle(t.game, c.touched, c.touched, kUnlock);
        EXPECT_EQ(LockedCells(), 0);
    }
}

TEST_F(RoomLocksTest, TheRectangleLeavesStartBuildingEmptyRoomsEmptyCellsAndSitesAlone) {
    t.Fill(kEntrance, 0, 0, 2, 2);
    t.Fill(kKitchen, 0, 0, 3, 3);
    t.Fill(kEmptyRoom, 1, 1, 2, 3);
    PlaceSite(2, 2);
    t.Fill(kSingleRoom, 2, 2, 3, 3);
    // The corners may come in either order; this rectangle spans floors -2 to 3 and columns 1 to
    // 4. Inside it only the single room at (2, 3) takes the lock, and the site at (2, 2) already
    // had one, so 2 cells end up locked.
    ApplyLockRectangle(t.game, {3, 4}, {-2, 1}, kLock);
    EXPECT_EQ(LockedCells(), 2);
    EXPECT_TRUE(Locked(2, 3));
    EXPECT_TRUE(Locked(2, 2)) << "the site keeps its own lock";
    ApplyLockRectangle(t.game, {-2, 1}, {3, 4}, kUnlock);
    EXPECT_TRUE(Locked(2, 2)) << "unlocking must not open a site";
    EXPECT_FALSE(Locked(2, 3));
}

TEST_F(RoomLocksTest, LockingEverythingAsksFirstAndNoIsTheDefault) {
    t.Fill(kSingleRoom, 0, 0, 1, 5);
    const uint32_t revision = grid.revision;
    // No answer is forced, so the dialog's default, No, applies: nothing is locked and the
    // revision stays the same.
    EXPECT_FALSE(LockWholeHotel(t.game));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text,
              "Soll wirklich das ganze Hotel gesperrt werden? Dadurch können keine neuen Gäste mehr einziehen!");
    EXPECT_EQ(t.frontend.messages[0].title, "Warnung");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 292);
    EXPECT_EQ(LockedCells(), 0);
    EXPECT_EQ(grid.revision, revision);

    t.frontend.forcedAnswer = kResultYes;
    EXPECT_TRUE(LockWholeHotel(t.game));
    // Columns 0 and below lie outside the columns the lock covers.
    EXPECT_EQ(LockedCells(), kFloorCount * kMaxColumn) << "every cell of columns 1..100";
    EXPECT_FALSE(Locked(0, 0));
    EXPECT_FALSE(Locked(0, -1));
    EXPECT_TRUE(Locked(kMaxFloor, kMaxColumn));
    EXPECT_TRUE(Locked(kMinFloor, 1));
    EXPECT_NE(grid.revision, revision);
}

TEST_F(RoomLocksTest, UnlockingEverythingLeavesConstructionSitesLocked) {
    t.Fill(kDoubleRoom, 0, 1, 1, 4);
    PlaceSite(2, 1);
    PlaceSite(2, 2);
    t.frontend.forcedAnswer = kResultYes;
    // Everything is locked first so that the unlock has something to open.
    LockWholeHotel(t.game);
    const uint32_t revision = grid.revision;
    const int renders = t.frontend.scenesRendered;
    UnlockWholeHotel(t.game);
    EXPECT_EQ(LockedCells(), 2);
    EXPECT_TRUE(Locked(2, 1));
    EXPECT_TRUE(Locked(2, 2));
    EXPECT_NE(grid.revision, revision) << "opened rooms must reach the check-in index";
    EXPECT_GT(t.frontend.scenesRendered, renders);
}

} // namespace
} // namespace velmora
