/*
 * Counts rooms for the census, places arriving guests and checks guests out at 10:00. CountRooms
 * caches its counts in game.census against the grid revision, so repeated calls skip the scan
 * until a room or lock changes. TryCheckIn and CheckOutGuests write the occupied and nights
 * layers. A check-in scan reads those layers, and the check-out frees what it set.
 */
#include "core/guests.h"

#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "core/accounts.h"
#include "core/game.h"
#include "core/tick.h"

namespace velmora {

RoomCensus CountRooms(Game& game) {
    const HotelGrid& grid = game.grid;
    RoomCensusCache& cache = game.census;
    // Rooms and locks change only together with the grid's revision: the last count still holds.
    if (!cache.valid || cache.revision != grid.revision) {
        cache.all.fill(0);
        cache.open.fill(0);
        ForEachRoomOnce(grid, [&](int floor, int column, int code) {
            // A negative index means the code has no census slot; such cells are skipped.
            const int index = RoomCountIndex(code);
            if (index < 0) return;
            ++cache.all[index];
            if (grid.lockedGrid(floor, column) == 0) ++cache.open[index];
        });
        cache.revision = grid.revision;
        cache.valid = true;
    }
    // roomCount is refreshed and HotelChanged sent even when the cache was reused.
    game.state.roomCount = cache.all;
    game.frontend.HotelChanged();
    return cache.open;
}

bool IsGuestRoom(const HotelGrid& grid, int floor, int column) {
    return InGrid(floor, column) && IsGuestRoomCode(grid.roomGrid(floor, column));
}

CheckInResult TryCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                         AmenityMarks::Mask wishes) {
    HotelGrid& grid = game.grid;
    // Floors start at 0, so underground cells never take guests; the first match in
    // floor-then-column order wins, so lower floors fill first.
    for (int floor = 0; floor <= kMaxFloor; ++floor) {
        // Lets window events run three times during the long scan, at floors 0, 50 and 100.
        if (floor == 0 || floor == 50 || floor == 100) game.frontend.ProcessEvents();
        for (int column = 1; column <= kMaxColumn; ++column) {
            if (grid.roomGrid(floor, column) != code || grid.occupiedGrid(floor, column) != 0 ||
                grid.lockedGrid(floor, column) != 0)
                continue;
            if (!grid.amenityGrid(floor, column).HasAll(wishes)) continue;
            // Check-in sets 1; at check-out only the value 2 frees a parking space.
            grid.occupiedGrid(floor, column) = 1;
            grid.nightsGrid(floor, column) = nights;
            AddIncome(game, price);
            // counter is incremented only on success; a failed search leaves income and counter
            // untouched and returns accepted false.
            ++counter;
            return {true, floor, column};
        }
    }
    return {};
}

void CheckOutGuests(Game& game) {
    GameState& s = game.state;
    // Acts only in the tick at exactly 10:00.
    if (s.gameHour != 10 || s.gameMinute != 0) return;
    game.frontend.SetStatusText("Die Gäste ziehen aus...");
    s.suppressCatchUp = -1;
    HotelGrid& grid = game.grid;
    bool someoneLeft = false;
    // Every room counts down on its own, so the cells are read in the order they are stored.
    ForEachPlotCell([&](int floor, int column) {
        const int index = CellIndex(floor, column);
        int16_t& nights = grid.nightsGrid.Cells()[index];
        // Below 1 means nobody stays; a guest checked in for 3 nights reaches 0 and leaves at
        // 10:00 on the third day after.
        if (nights < 1) return;
        if (--nights != 0) return;
        int16_t& occupied = grid.occupiedGrid.Cells()[index];
        if (occupied == 2 && s.carsParked > 0) --s.carsParked;
        occupied = 0;
        const int code = grid.roomGrid.Cells()[index];
        // guestCount starts at the single-room code and is never taken below zero.
        if (IsGuestRoomCode(code) && s.guestCount[code - kSingleRoom] > 0) --s.guestCount[code - kSingleRoom];
        someoneLeft = true;
    });
    if (someoneLeft) {
        // One entry for all departures, at floor 0, column 2, with the guests-out icon.
        AddLogEntry(game, "Die Gäste ziehen aus... ", 5, 0, 2);
        game.frontend.RenderScene(true);
        game.frontend.MinimapChanged(true);
    }
    // Advances the calendar 2 minutes whether or not anyone left.
    s.gameMinute = static_cast<int16_t>(s.gameMinute + 2);
}

} // namespace velmora
