// libormeth, the game's helper library: the two routines the drawing runs in tight loops, with a plain C
// interface. The game loads the library by its absolute path from the program folder and checks it once at
// start; the same routines are built into the game, which uses them when the library is missing.
#pragma once

#include <cstdint>

extern "C" {

// Clears every pixel (32 bits: blue, green, red, alpha bytes) that equals the key's colour (0xRRGGBB) at full
// opacity to 0. Returns 0.
int32_t applyalpha(uint32_t* pixels, int32_t count, int32_t key);

// Marks the cells that a cinema (20, marks its right, lower and lower-right cells) or a sports hall (21, its
// right cell) covers, scanning floors 100 down to lowFloor and columns 1 to lastColumn; marked cells spread
// nothing. grid: the room codes, floors -2..100 and columns -1..100, column after column from (-2, -1);
// marks: floors lowFloor..100 and columns -1..lastColumn + 1, column after column from (lowFloor, -1).
// Cells outside either array are neither read nor marked. Returns 0.
int32_t lockrooms(const int32_t* grid, int16_t* marks, int32_t lowFloor, int32_t lastColumn);
}

namespace velmora {
using ApplyAlphaFunction = int32_t (*)(uint32_t*, int32_t, int32_t);
using LockRoomsFunction = int32_t (*)(const int32_t*, int16_t*, int32_t, int32_t);
} // namespace velmora
