// A finished drag over the play field in build or demolish mode; a click is a one-cell drag.
#pragma once

#include "core/hotel_grid.h"

namespace velmora {

class Game;

// Build mode fills the rectangle with rooms in steps of the room's size, from the lowest floor up;
// demolish mode clears it cell by cell from the top floor down, so shells that carried rooms are
// judged after the rooms above them are gone.
void ApplyDrag(Game& game, Cell pressed, Cell released);

} // namespace velmora
