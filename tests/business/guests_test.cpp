/*
 * Tests the guest business on a founded test hotel. CountRooms tallies rooms into the state and
 * returns the open ones. CheckInOne books the first free, unlocked guest room whose amenities meet
 * the wishes. CheckOutGuests frees rooms whose nights ran out. The last two tests reach check-out
 * and check-in only through SimulationTick and the game clock, not by calling them directly, and
 * the expected counts build on the rooms that t.Found lays out.
 */
#include "business/guests.h"

#include <gtest/gtest.h>

#include "day/tick.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// The eight cells filled as cinema count as two rooms and the two sports hall cells as one, so a
// room spanning several cells is counted once.
TEST(Guests, CensusCountsMultiCellRoomsOnceAndOnlyOpenRoomsInTheResult) {
    testing::TestGame t;
    t.Found(2);
    t.Fill(kCinema, 3, 4, 2, 5); // two cinemas
    t.Fill(kSportsHall, 5, 5, 2, 3);
    // The lock is written straight into the grid, so the revision is raised by hand to mark the
    // grid as changed.
    t.game.grid.lockedGrid(4, 2) = -1; // first cinema locked at its top-left cell
    ++t.game.grid.revision;
    const RoomCensus open = CountRooms(t.game);
    // state.roomCount keeps every room, locked or not, while the returned census holds only the
    // open ones: 2 cinemas against 1.
    const auto& count = t.game.state.roomCount;
    EXPECT_EQ(count[RoomCountIndex(kCinema)], 2);
    EXPECT_EQ(open[RoomCountIndex(kCinema)], 1);
    EXPECT_EQ(count[RoomCountIndex(kSportsHall)], 1);
    EXPECT_EQ(count[RoomCountIndex(kLounge)], 1);
    EXPECT_EQ(count[RoomCountIndex(kSingleRoom)], 3);
    EXPECT_EQ(count[RoomCountIndex(kDoubleRoom)], 1);
}

TEST(Guests, ACheckInNeedsAFreeOpenCoveredRoom) {
    testing::TestGame t;
    t.Found(2); // the lounge at (0, 5) covers the starting rooms
    int32_t counter = 0;
    const AmenityMarks::Mask kiosk = AmenityMarks::Bit(kKiosk), lounge = AmenityMarks::Bit(kLounge);
    // No kiosk reaches the starter rooms, so a kiosk wish finds no room even though all of them
    // are free.
    EXPECT_FALSE(t.CheckInOne(kSingleRoom, 60, 3, counter, kiosk).accepted);
    t.game.grid.lockedGrid(1, 2) = -1;
    const CheckInResult result = t.CheckInOne(kSingleRoom, 60, 3, counter, lounge);
    ASSERT_TRUE(result.accepted);
    // Column 3 of floor 1 holds the double room, so with (1, 2) locked the first free single room
    // is at column 4.
    EXPECT_EQ(result.column, 4); // (1, 2) is locked
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(t.game.grid.nightsGrid(1, 4), 3);
    // The price of 60 is booked into dailyIncome[31], the entry these tests read for the day's
    // income.
    EXPECT_EQ(t.game.state.dailyIncome[31], 60);
}

TEST(Guests, UndergroundGuestRoomsNeverReceiveGuests) {
    testing::TestGame t;
    t.Found(1);
    t.Fill(kEmptyRoom, 1, 1, 2, 5);
    t.Fill(kSuite, -1, -1, 2, 2);
    int32_t counter = 0;
    // The suite lies on floor -1, and it takes no guest even with no wishes at all.
    EXPECT_FALSE(t.CheckInOne(kSuite, 100, 1, counter, 0).accepted);
}

TEST(Guests, CheckOutFreesRoomsWhoseNightsRanOutAndMovesTheClock) {
    testing::TestGame t;
    t.Found(1);
    HotelGrid& g = t.game.grid;
    // An occupied value of 2 marks a guest who came by car, so freeing this room also takes one
    // parked car.
    g.occupiedGrid(1, 3) = 2, g.nightsGrid(1, 3) = 1; // double room, by car
    g.occupiedGrid(1, 2) = 1, g.nightsGrid(1, 2) = 2;
    t.game.state.guestCount = {1, 1, 0, 0, 0};
    t.game.state.carsParked = 1;
    t.SetTime(10, 0);
    CheckOutGuests(t.game);
    EXPECT_EQ(g.occupiedGrid(1, 3), 0);
    // A room with 2 nights left stays occupied and counts down to 1.
    EXPECT_EQ(g.occupiedGrid(1, 2), 1);
    EXPECT_EQ(g.nightsGrid(1, 2), 1);
    EXPECT_EQ(t.game.state.guestCount[1], 0);
    EXPECT_EQ(t.game.state.carsParked, 0);
    // Checking out moves the clock on from 10:00 to 10:02.
    EXPECT_EQ(t.game.state.gameMinute, 2);
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Die Gäste ziehen aus... ");
}

// Three guests leave single rooms, two of them by car, and one leaves a kiosk cell (an odd savegame): every
// count goes down by its leavers, to zero at the lowest; a count already at or below zero stays.
TEST(Guests, CheckOutCountsItsLeaversDownToZeroAtTheLowest) {
    struct Case {
        int32_t singles, cars;
        int32_t singlesAfter, carsAfter;
    };
    // The first case traces to 10 - 3 = 7 singles and 5 - 2 = 3 cars. The second goes 2 - 3 and 1
    // - 2, both stopping at 0. The last two show that zero and negative counts are left alone.
    const Case cases[] = {{10, 5, 7, 3}, {2, 1, 0, 0}, {0, 0, 0, 0}, {-4, -2, -4, -2}};
    for (const Case& c : cases) {
        testing::TestGame t;
        t.Found(1);
        HotelGrid& g = t.game.grid;
        t.Fill(kSingleRoom, 10, 10, 10, 12);
        t.Fill(kKiosk, 11, 11, 10, 10);
        for (int column = 10; column <= 12; ++column)
            g.occupiedGrid(10, column) = column == 10 ? 1 : 2, g.nightsGrid(10, column) = 1;
        g.occupiedGrid(11, 10) = 1, g.nightsGrid(11, 10) = 1;
        t.game.state.guestCount = {c.singles, 0, 0, 0, 0};
        t.game.state.carsParked = c.cars;
        t.SetTime(10, 0);
        CheckOutGuests(t.game);
        EXPECT_EQ(t.game.state.guestCount[0], c.singlesAfter) << c.singles;
        EXPECT_EQ(t.game.state.carsParked, c.carsAfter) << c.cars;
        EXPECT_EQ(g.occupiedGrid(11, 10), 0);
        EXPECT_EQ(g.nightsGrid(10, 11), 0);
    }
}

TEST(Guests, AGuestForThreeNightsLeavesOnTheFourthMorning) {
    testing::TestGame t;
    t.Found(1);
    t.game.grid.occupiedGrid(1, 2) = 1, t.game.grid.nightsGrid(1, 2) = 3;
    t.game.state.guestCount[0] = 1;
    for (int day = 2; day <= 4; ++day) {
        // 10:02 is the first moment after the morning check-out, so the room's state is read there
        // on each day.
        while (!(t.game.state.gameHour == 10 && t.game.state.gameMinute == 2))
            SimulationTick(t.game, true);
        EXPECT_EQ(t.game.grid.occupiedGrid(1, 2) == 0, day == 4) << day;
        // One more tick leaves 10:02, so the while loop runs a full day before it stops again.
        SimulationTick(t.game, true);
    }
}

TEST(Guests, CheckInFillsTheStarterHotelAndLogsOnce) {
    testing::TestGame t;
    t.Found(1);
    // From 10:58 a single tick reaches 11:00 and runs the check-in, which moves the clock one more
    // tick to 11:02.
    t.SetTime(10, 58);
    SimulationTick(t.game, true); // 11:00 check-in, then its own tick to 11:02
    EXPECT_EQ(t.game.state.gameHour, 11);
    EXPECT_EQ(t.game.state.gameMinute, 2);
    const int staying = t.game.state.guestCount[0] + t.game.state.guestCount[1];
    EXPECT_EQ(staying, 4); // a few hundred candidates easily fill four rooms
    EXPECT_GT(t.game.state.dailyIncome[31], 0);
    int entries = 0;
    for (const auto& e : t.game.eventLog.Entries())
        if (e.text.rfind("Die Gäste ziehen ein... ", 0) == 0) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(t.frontend.statusTexts.back(), "4 neue Gäste.");
}

} // namespace
} // namespace velmora
