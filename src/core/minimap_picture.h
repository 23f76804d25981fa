// The minimap as the game keeps it: the whole grid as a 100 x 103 picture of palette indices, and what the
// minimap window keeps from one opening to the next. The rules that render it are in hotel/minimap.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hotel_grid.h"
#include "core/minimap_palette.h"

namespace velmora {

constexpr int kMinimapWidth = 100;  // columns 1..100
constexpr int kMinimapHeight = 103; // floors -2..100
constexpr int kMinimapPixelCount = kMinimapWidth * kMinimapHeight;
constexpr int kMinimapScale = 4; // the window shows every cell as a 4 x 4 block (400 x 412 pixels)
constexpr int kMinimapFileSize = 11378;

struct MinimapPicture {
    // Rows bottom-up as in the bitmap: floor -2 first, each row columns 1..100.
    std::array<uint8_t, kMinimapPixelCount> pixels{};
    // Counted only when the window renders.
    int guestRooms = 0;
    int unattractive = 0;

    uint8_t At(int floor, int column) const { return pixels[IndexOf(floor, column)]; }
    uint8_t& At(int floor, int column) { return pixels[IndexOf(floor, column)]; }
    static std::size_t IndexOf(int floor, int column) {
        return static_cast<std::size_t>((floor - kMinFloor) * kMinimapWidth + column - 1);
    }
};

// What the last picture was built from, so that the next one looks up room types only after a room changed:
// the cells of columns 1..100 in the grid's order (a column's floors one after the other).
struct MinimapRooms {
    std::vector<int32_t> codes;     // the rooms the figures below belong to; empty before the first picture
    std::vector<uint8_t> classes;   // each cell's base class while free
    std::vector<uint8_t> lockShade; // what a lock adds to the cell: kModLocked, or 0 for ground and air
    std::vector<int> sites;         // the construction sites among them, by grid cell
};

// What the game keeps of the minimap: the last picture for the small map's texture, and what the minimap
// window keeps from one opening to the next.
struct Minimap {
    MinimapPalette palette{};
    MinimapPicture picture;           // the last render, for the texture
    MinimapRooms rooms;               // what it was rendered from
    uint32_t pictureRevision = 0;     // raised by every render: reload the texture
    bool written = false;             // the last render reached "minimap.bmp"
    std::string statisticsText;       // lblAttrak, from the last window render
    bool canMarkUnattractive = false; // chkUnattraktiv enabled
    int16_t lockMode = -1;            // what a right-drag writes: -1 lock, 0 unlock
    bool markUnattractive = false;    // chkUnattraktiv
    std::string radiusCodes;          // one character per ticked chkAnzeige box, its room code
    int32_t speedAtOpening = 0;
};

} // namespace velmora
