/*
 * Tests CheckInIndex::TryCheckIn. Two test games are built with the same random hotel and fed the
 * same random requests. The indexed check-in must then pick the same room as PlainScanCheckIn on
 * every request. A second test demolishes a free room from inside the window events of a running
 * check-in and checks that no guest is booked into the empty cell.
 */
#include "core/checkin_index.h"

#include <gtest/gtest.h>
#include <random>

#include "business/accounts.h"
#include "business/guests.h"
#include "day/tick.h"
#include "hotel/amenities.h"
#include "hotel/build_mode.h"
#include "hotel/demolition.h"
#include "hotel/room_locks.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Lays out the same random hotel in a game: guest rooms, leisure rooms, locks and guests.
void RandomHotel(testing::TestGame& t, unsigned seed) {
    // The same seed gives the same number sequence, so two games built with one seed hold
    // identical hotels.
    std::mt19937 rng(seed);
    // Codes 4 and 5 appear twice in the list, so they are drawn twice as often as the others.
    const int codes[] = {0, 4, 5, 6, 7, 8, 4, 5, 9, 10, 12, 13, 15, 21, 20};
    HotelGrid& grid = t.game.grid;
    // Floors -2 to 100 and columns 1 to 100 are filled; about one cell in ten is locked and one in
    // three occupied.
    for (int floor = -2; floor <= 100; ++floor) {
        for (int column = 1; column <= 100; ++column) {
            const int code = codes[rng() % std::size(codes)];
            grid.roomGrid(floor, column) = code;
            grid.lockedGrid(floor, column) = rng() % 10 == 0 ? -1 : 0;
            grid.occupiedGrid(floor, column) = rng() % 3 == 0 ? 1 : 0;
        }
    }
    // The amenity marks are rebuilt after the rooms are written, so amenityGrid matches the new
    // layout.
    RebuildAmenities(t.game);
}

// The plain scan the index stands for: the first free, open room of the code, bottom floor first, that every
// wished amenity reaches.
CheckInResult PlainScanCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                               AmenityMarks::Mask wishes) {
    HotelGrid& grid = game.grid;
    // The scan starts at floor 0, so rooms below ground are never offered.
    for (int floor = 0; floor <= kMaxFloor; ++floor) {
        // Window events run at floors 0, 50 and 100, so code hooked into ProcessEvents can change
        // the grid during the scan.
        if (floor == 0 || floor == 50 || floor == 100) game.frontend.ProcessEvents();
        for (int column = 1; column <= kMaxColumn; ++column) {
            if (grid.roomGrid(floor, column) != code || grid.occupiedGrid(floor, column) != 0 ||
                grid.lockedGrid(floor, column) != 0)
                continue;
            if (!grid.amenityGrid(floor, column).HasAll(wishes)) continue;
            grid.occupiedGrid(floor, column) = 1;
            grid.nightsGrid(floor, column) = nights;
            // The reference books the price itself, while TryCheckIn takes none.
            AddIncome(game, price);
            ++counter;
            return {true, floor, column};
        }
    }
    return {};
}

TEST(CheckInIndex, ChoosesTheSameRoomAsThePlainScanOnRandomHotels) {
    // Nine wish sets are tried, the first of them empty.
    const char wishSets[][3] = {"", "\x0c", "\x09", "\x0a\x0c", "\x0a", "\x15", "\x0d\x14", "\x0d", "\x15\x14"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        testing::TestGame plain, indexed;
        plain.Found(1);
        indexed.Found(1);
        RandomHotel(plain, seed);
        RandomHotel(indexed, seed);
        CheckInIndex index;
        // A separate seed keeps the request stream apart from the hotel layout.
        std::mt19937 requests(seed * 7919);
        int32_t plainCounter = 0, indexedCounter = 0, accepted = 0;
        for (int i = 0; i < 4000; ++i) {
            if (i == 2000) { // rooms unlocked during the check-in become available again
                ApplyLockRectangle(plain.game, {-2, 1}, {100, 100}, kUnlock);
                ApplyLockRectangle(indexed.game, {-2, 1}, {100, 100}, kUnlock);
            }
            // Only codes 4 to 8 are requested, each with one of the wish sets and 1 to 13 nights.
            const int code = 4 + static_cast<int>(requests() % 5);
            const AmenityMarks::Mask wishes = AmenityMarks::MaskOf(wishSets[requests() % std::size(wishSets)]);
            const auto nights = static_cast<int16_t>(1 + requests() % 13);
            const CheckInResult a = PlainScanCheckIn(plain.game, code, 100, nights, plainCounter, wishes);
            const CheckInResult b = index.TryCheckIn(indexed.game, code, nights, indexedCounter, wishes);
            // Income is booked by hand for an accepted indexed guest, so that both games' money
            // can be compared at the end.
            if (b.accepted) AddIncome(indexed.game, 100);
            ASSERT_EQ(a.accepted, b.accepted) << "seed " << seed << " guest " << i;
            ASSERT_EQ(a.floor, b.floor) << "seed " << seed << " guest " << i;
            ASSERT_EQ(a.column, b.column) << "seed " << seed << " guest " << i;
            accepted += a.accepted;
        }
        EXPECT_EQ(plainCounter, indexedCounter);
        EXPECT_EQ(plain.game.state.money, indexed.game.state.money);
        EXPECT_GT(accepted, 100) << seed; // the hotels really took guests
    }
}

// Window events run between the candidates of the check-in. A free room the player demolishes
// there must not take a guest: the empty shell would be booked and counted for good.
TEST(CheckInIndex, ARoomDemolishedDuringTheCheckInTakesNoGuest) {
    testing::TestGame t;
    t.Found(1);
    t.Fill(kSingleRoom, 1, 1, 6, 9);
    // kNoCell stays the value until the hook finds a room, and the assertion after the tick relies
    // on that.
    Cell demolished = kNoCell;
    int calls = 0;
    t.frontend.onProcessEvents = [&] {
        // The demolition waits for the third event call, so it happens while the check-in is
        // already running.
        if (++calls != 3) return;
        HotelGrid& grid = t.game.grid;
        for (int column = 1; column <= kMaxColumn && demolished == kNoCell; ++column)
            if (grid.roomGrid(1, column) == kSingleRoom && grid.occupiedGrid(1, column) == 0) demolished = {1, column};
        t.game.build.currentCell = demolished;
        DemolishRoom(t.game);
    };
    t.SetTime(10, 58);
    // From 10:58 this tick reaches 11:00 and runs the check-in.
    SimulationTick(t.game, true);
    ASSERT_NE(demolished, kNoCell);
    const HotelGrid& grid = t.game.grid;
    EXPECT_EQ(grid.occupiedGrid(demolished.floor, demolished.column), 0);
    int occupiedRooms = 0;
    // Every occupied cell must hold a guest room, and the guest counts must add up to the number
    // of occupied rooms.
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
        for (int column = 1; column <= kMaxColumn; ++column) {
            if (grid.occupiedGrid(floor, column) == 0) continue;
            EXPECT_TRUE(IsGuestRoomCode(grid.roomGrid(floor, column))) << floor << "/" << column;
            ++occupiedRooms;
        }
    const auto& guests = t.game.state.guestCount;
    EXPECT_EQ(guests[0] + guests[1] + guests[2] + guests[3] + guests[4], occupiedRooms);
    EXPECT_GT(occupiedRooms, 4);
}

} // namespace
} // namespace velmora
