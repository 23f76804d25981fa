#include "business/guests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "business/accounts.h"
#include "core/game.h"

namespace velmora {

RoomCensus CountRooms(Game& game) {
    const HotelGrid& grid = game.grid;
    RoomCensusCache& cache = game.census;
    // Rooms and locks change only together with the grid's revision: the last count still holds.
    if (!cache.valid || cache.revision != grid.revision) {
        cache.all.fill(0);
        cache.open.fill(0);
        ForEachRoomOnce(grid, [&](int floor, int column, int code) {
            const int index = RoomCountIndex(code);
            if (index < 0) return;
            ++cache.all[index];
            if (grid.lockedGrid(floor, column) == 0) ++cache.open[index];
        });
        cache.revision = grid.revision;
        cache.valid = true;
    }
    game.state.roomCount = cache.all;
    game.frontend.HotelChanged();
    return cache.open;
}

void CheckOutGuests(Game& game) {
    GameState& s = game.state;
    if (s.gameHour != 10 || s.gameMinute != 0) return;
    game.frontend.SetStatusText("Die Gäste ziehen aus...");
    s.suppressCatchUp = -1;
    HotelGrid& grid = game.grid;
    // Every room counts down on its own and the leavers are only counted, so the cells are read in the order
    // they are stored, many at once, without a branch on who leaves.
    auto& nightsLeft = grid.nightsGrid.Cells();
    auto& occupied = grid.occupiedGrid.Cells();
    const auto& codes = grid.roomGrid.Cells();
    int32_t leavers = 0, carsLeaving = 0;
    std::array<int32_t, 5> leaversByRoom{}; // by guest-room code, from kSingleRoom
    for (int index = CellIndex(kMinFloor, 1); index < kCellCount; ++index) {
        const int16_t nights = nightsLeft[index];
        const int32_t leaves = nights == 1;
        nightsLeft[index] = static_cast<int16_t>(nights - static_cast<int16_t>(nights >= 1));
        const int16_t taken = occupied[index];
        carsLeaving += leaves & static_cast<int32_t>(taken == 2);
        occupied[index] = static_cast<int16_t>(taken * (1 - leaves));
        const int32_t code = codes[index];
#pragma GCC unroll 5
        for (int room = 0; room < 5; ++room)
            leaversByRoom[room] += leaves & static_cast<int32_t>(code == kSingleRoom + room);
        leavers += leaves;
    }
    static_assert(kSuite == kSingleRoom + 4);
    // One at a time, a count above zero goes down to zero at the lowest; one at or below zero stays.
    const auto countDown = [](int32_t& count, int32_t by) {
        if (count > 0) count = std::max(0, count - by);
    };
    countDown(s.carsParked, carsLeaving);
    for (int room = 0; room < 5; ++room)
        countDown(s.guestCount[room], leaversByRoom[room]);
    if (leavers > 0) {
        AddLogEntry(game, "Die Gäste ziehen aus... ", kLogGuestsOut, 0, 2);
        game.frontend.RenderScene(true);
        game.frontend.MinimapChanged(true);
    }
    s.gameMinute = static_cast<int16_t>(s.gameMinute + 2);
}

} // namespace velmora
