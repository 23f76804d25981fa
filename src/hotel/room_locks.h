// Locking rooms: a locked room takes no new guests and its leisure room serves nobody.
#pragma once

#include <cstdint>

#include "core/hotel_grid.h"

namespace velmora {

class Game;

constexpr int16_t kLock = -1;
constexpr int16_t kUnlock = 0;

// The minimap's right-drag: every room in the rectangle (corners in any order, clamped to the
// grid) gets lockMode; a cinema or sports hall reaching into it changes as a whole. Entrance,
// kitchen, empty rooms, empty cells and construction sites are left as they are.
void ApplyLockRectangle(Game& game, Cell first, Cell second, int16_t lockMode);

// "Alles sperren": asks first (No is the default button) and, unless the answer is No, locks every cell of
// columns 1..100. True when the hotel was locked.
bool LockWholeHotel(Game& game);
// "Alles entsperren": opens every cell of columns 1..100 except construction sites, which stay locked until
// they are finished.
void UnlockWholeHotel(Game& game);

} // namespace velmora
