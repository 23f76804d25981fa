// Demolishing ("planieren") the room at the current cell.
#pragma once

namespace velmora {

class Game;

void DemolishRoom(Game& game);

} // namespace velmora
