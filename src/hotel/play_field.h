// What a left click on the play field does when no build or demolish mode is on: the room information of
// a room, the advertising sign or the fence, and otherwise its closing. The play field's mouse handling
// and the simulator's "info" both come here.
#pragma once

#include <optional>

#include "core/hotel_grid.h"
#include "hotel/room_info.h"

namespace velmora {

class Game;

// True for a room (codes 2 to 240) within columns 1 to landWidth and floors up to 100, for the sign (floor
// 0, column 101) and for the fence (floor 0, column landWidth + 1). The floor is clipped to at least -2
// first. The pointer shows the hand over such a cell.
bool ClickShowsRoomInfo(const Game& game, Cell cell);

// "Klick.wav", then the room information of the cell (see ShowRoomInfo), or, for any other cell, the room
// information closes and nothing is returned.
std::optional<RoomInfoPanel> ClickPlayFieldCell(Game& game, Cell cell);

} // namespace velmora
