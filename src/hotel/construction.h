// Placing rooms as construction sites and letting the sites grow into rooms.
#pragma once

namespace velmora {

class Game;
struct HotelGrid;

// A cell on floors 0..99 that carries something: the cell above holds any code but empty air up to 240
// (untouched ground counts, as it does underground).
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
