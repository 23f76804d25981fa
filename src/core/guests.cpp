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
    auto& roomCount = game.state.roomCount;
    roomCount.fill(0);
    RoomCensus open{};
    ForEachRoomOnce(grid, [&](int floor, int column, int code) {
        const int index = RoomCountIndex(code);
        if (index < 0) return;
        ++roomCount[index];
        if (grid.lockedGrid(floor, column) == 0) ++open[index];
    });
    game.frontend.HotelChanged();
    return open;
}

bool IsGuestRoom(const HotelGrid& grid, int floor, int column) {
    return InGrid(floor, column) && IsGuestRoomCode(grid.roomGrid(floor, column));
}

CheckInResult TryCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                         const std::string& wishes) {
    HotelGrid& grid = game.grid;
    for (int floor = 0; floor <= kMaxFloor; ++floor) {
        if (floor == 0 || floor == 50 || floor == 100) game.frontend.ProcessEvents();
        for (int column = 1; column <= kMaxColumn; ++column) {
            if (grid.roomGrid(floor, column) != code || grid.occupiedGrid(floor, column) != 0 ||
                grid.lockedGrid(floor, column) != 0)
                continue;
            const std::string& marks = grid.amenityGrid(floor, column);
            bool covered = true;
            for (char wish : wishes)
                covered = covered && marks.find(wish) != std::string::npos;
            if (!covered) continue;
            grid.occupiedGrid(floor, column) = 1;
            grid.nightsGrid(floor, column) = nights;
            AddIncome(game, price);
            ++counter;
            return {true, floor, column};
        }
    }
    return {};
}

void CheckOutGuests(Game& game) {
    GameState& s = game.state;
    if (s.gameHour != 10 || s.gameMinute != 0) return;
    game.frontend.SetStatusText("Die Gäste ziehen aus...");
    s.suppressCatchUp = -1;
    HotelGrid& grid = game.grid;
    bool someoneLeft = false;
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            int16_t& nights = grid.nightsGrid(floor, column);
            if (nights < 1) continue;
            if (--nights != 0) continue;
            if (grid.occupiedGrid(floor, column) == 2 && s.carsParked > 0) --s.carsParked;
            grid.occupiedGrid(floor, column) = 0;
            const int code = grid.roomGrid(floor, column);
            if (IsGuestRoomCode(code) && s.guestCount[code - kSingleRoom] > 0) --s.guestCount[code - kSingleRoom];
            someoneLeft = true;
        }
    }
    if (someoneLeft) {
        AddLogEntry(game, "Die Gäste ziehen aus... ", 5, 0, 2);
        game.frontend.RenderScene(true);
        game.frontend.MinimapChanged(true);
    }
    s.gameMinute = static_cast<int16_t>(s.gameMinute + 2);
}

} // namespace velmora
