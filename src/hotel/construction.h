// Placing rooms as construction sites and letting the sites grow into rooms.
#pragma once

namespace velmora {

class Game;
struct HotelGrid;

// A cell above floor 0..99 that carries a room (a code from 1 to 240 in the cell above).
bool HasRoomAbove(const HotelGrid& grid, int floor, int column);
// The placement rule for the room being built; also makes the cell the current cell.
bool CanPlaceRoom(Game& game, int floor, int column);
// Places the room being built at the current cell.
void PlaceRoom(Game& game);
// One tick of building for every site.
void AdvanceConstruction(Game& game);
// Removes site k; later sites move down one index and their cells follow.
void RemoveSite(Game& game, int k);

} // namespace velmora
