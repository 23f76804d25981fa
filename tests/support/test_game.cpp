/*
 * Gives tests shortcuts past the game's dialogs: founding a hotel, setting the clock, painting
 * cells, entering build mode and checking in one guest. The constructor runs after GameRig has
 * installed the hooks. It points the game at the program folder, turns automatic saving off and
 * resets the grid. The other methods write game state directly, then call the game's own routines
 * that derive further state from it.
 */
#include "support/test_game.h"

#include "business/accounts.h"
#include "business/guests.h"
#include "business/speed.h"
#include "hotel/amenities.h"
#include "hotel/build_mode.h"
#include "hotel/new_hotel.h"

namespace velmora::testing {

TestGame::TestGame() {
    game.folders.programFolder = VELMORA_PROGRAM_DIR;
    // Tests that want the automatic savegame give the game a save folder of their own first.
    game.settings.autoSave = 0;
    game.grid.Reset();
}

void TestGame::Found(int chain, int difficulty, const std::string& name) {
    game.state.hotelName = name;
    game.state.hotelChain = static_cast<int16_t>(chain);
    game.state.difficulty = difficulty;
    // The cheat start flag is cleared so NewHotel founds an ordinary hotel.
    game.state.cheatStartFlag = 0;
    NewHotel(game);
    SetSpeed(game, 2);
}

void TestGame::SetTime(int hour, int minute) {
    game.state.gameHour = static_cast<int16_t>(hour);
    game.state.gameMinute = static_cast<int16_t>(minute);
}

// Both ranges are inclusive: floors 1..2 and columns 2..9 give 16 cells.
void TestGame::Fill(int code, int floorFrom, int floorTo, int columnFrom, int columnTo) {
    for (int f = floorFrom; f <= floorTo; ++f)
        for (int c = columnFrom; c <= columnTo; ++c)
            game.grid.roomGrid(f, c) = code;
    // Only raw codes were written, so the amenity coverage and room counts are rebuilt once the
    // whole rectangle is in place.
    RebuildAmenities(game);
    CountRooms(game);
}

void TestGame::EnterBuildMode(int code, int width, int lowest, double price, int graphic) {
    BuildDescription room;
    room.code = code;
    room.width = width;
    room.lowest = lowest;
    room.highest = 100;
    room.price = price;
    room.minutes = 1440;
    room.graphic = graphic;
    BuildRoom(game, room);
}

CheckInResult TestGame::CheckInOne(int32_t code, double price, int16_t nights, int32_t& counter,
                                   AmenityMarks::Mask wishes) {
    // BeginCheckIn runs before every single TryCheckIn, so the index reflects the grid as it is
    // now. The price is booked as income only when the guest is accepted.
    game.checkInIndex.BeginCheckIn(game.grid);
    const CheckInResult result = game.checkInIndex.TryCheckIn(game, code, nights, counter, wishes);
    if (result.accepted) AddIncome(game, price);
    return result;
}

} // namespace velmora::testing
