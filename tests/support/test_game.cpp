#include "support/test_game.h"

#include "core/guests.h"
#include "core/speed.h"
#include "hotel/amenities.h"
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
    game.state.cheatStartFlag = 0;
    NewHotel(game);
    SetSpeed(game, 2);
}

void TestGame::SetTime(int hour, int minute) {
    game.state.gameHour = static_cast<int16_t>(hour);
    game.state.gameMinute = static_cast<int16_t>(minute);
}

void TestGame::Fill(int code, int floorFrom, int floorTo, int columnFrom, int columnTo) {
    for (int f = floorFrom; f <= floorTo; ++f)
        for (int c = columnFrom; c <= columnTo; ++c)
            game.grid.roomGrid(f, c) = code;
    RebuildAmenities(game);
    CountRooms(game);
}

} // namespace velmora::testing
