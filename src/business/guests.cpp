#include "business/guests.h"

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
    bool someoneLeft = false;
    // Every room counts down on its own, so the cells are read in the order they are stored.
    ForEachPlotCell([&](int floor, int column) {
        const int index = CellIndex(floor, column);
        int16_t& nights = grid.nightsGrid.Cells()[index];
        if (nights < 1) return;
        if (--nights != 0) return;
        int16_t& occupied = grid.occupiedGrid.Cells()[index];
        if (occupied == 2 && s.carsParked > 0) --s.carsParked;
        occupied = 0;
        const int code = grid.roomGrid.Cells()[index];
        if (IsGuestRoomCode(code) && s.guestCount[code - kSingleRoom] > 0) --s.guestCount[code - kSingleRoom];
        someoneLeft = true;
    });
    if (someoneLeft) {
        AddLogEntry(game, "Die Gäste ziehen aus... ", kLogGuestsOut, 0, 2);
        game.frontend.RenderScene(true);
        game.frontend.MinimapChanged(true);
    }
    s.gameMinute = static_cast<int16_t>(s.gameMinute + 2);
}

} // namespace velmora
