// The hotel grid: cells (floor -2..100, column -1..100), its parallel layers, the room type codes
// and their names, and the construction-site list.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "hotel/room_types.h"

namespace velmora {

constexpr int kMinFloor = -2;
constexpr int kMaxFloor = 100;
constexpr int kMinColumn = -1;
constexpr int kMaxColumn = 100;
constexpr int kFloorCount = kMaxFloor - kMinFloor + 1;    // 103
constexpr int kColumnCount = kMaxColumn - kMinColumn + 1; // 102
constexpr int kCellCount = kFloorCount * kColumnCount;    // 10506

inline bool InGrid(int floor, int column) {
    return floor >= kMinFloor && floor <= kMaxFloor && column >= kMinColumn && column <= kMaxColumn;
}

// Column-major like the savegame block: cell (floor, column) is (floor + 2) + (column + 1) * 103.
inline int CellIndex(int floor, int column) {
    assert(InGrid(floor, column));
    return (floor - kMinFloor) + (column - kMinColumn) * kFloorCount;
}

template <typename T> class GridLayer {
public:
    T& operator()(int floor, int column) { return cells_[CellIndex(floor, column)]; }
    const T& operator()(int floor, int column) const { return cells_[CellIndex(floor, column)]; }
    void Fill(const T& value) { cells_.fill(value); }
    std::array<T, kCellCount>& Cells() { return cells_; }
    const std::array<T, kCellCount>& Cells() const { return cells_; }

private:
    std::array<T, kCellCount> cells_{};
};

struct ConstructionSite {
    int32_t roomCode = 0;
    int32_t minutesLeft = 0;
    int32_t minutesTotal = 0;
    double price = 0;
    int16_t width = 1;
    int16_t height = 1;
    int16_t topFloor = 0;
    int16_t leftColumn = 0;
};

struct HotelGrid {
    GridLayer<int32_t> roomGrid;
    GridLayer<int16_t> occupiedGrid;
    GridLayer<int16_t> nightsGrid;
    GridLayer<int16_t> lockedGrid;
    GridLayer<std::string> amenityGrid; // one character per covering leisure room, its code as char
    GridLayer<int16_t> siteGrid;
    // Slot 0 exists and is never used, so the number of sites is size() - 1.
    std::vector<ConstructionSite> constructionSites{1};

    // Raised whenever a cell may have become fit or unfit for a guest (a room placed, finished or
    // demolished, unlocked, loaded); the check-in's room index is rebuilt when it changes.
    uint32_t revision = 0;

    int SiteCount() const { return static_cast<int>(constructionSites.size()) - 1; }
    // The way the game changes a cell's room: any change may make a cell fit or unfit for a guest.
    void SetRoomCode(int floor, int column, int32_t code) {
        roomGrid(floor, column) = code;
        ++revision;
    }
    // Floors -2 and -1 untouched ground, the rest empty air, every other layer cleared, no sites.
    void Reset();
};

// The name of a code ("Unbekannt" for codes no room has).
inline std::string RoomName(int code) {
    return RoomTypeOf(code).name;
}
std::string RoomNameAt(const HotelGrid& grid, int floor, int column);
// The displayed amenity radius of the room in a cell; 0 outside the grid.
int RoomRadius(const HotelGrid& grid, int floor, int column);

struct Cell {
    int floor = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The anchor (top-left cell) of the width x height room of this code that covers the cell, found
// by tiling the grid from the top-left; the cell itself when it is not covered by such a room.
Cell FindRoomAnchor(const HotelGrid& grid, int floor, int column, int width, int height, int code);
// The top-left cell of the room in the cell: FindRoomAnchor for a multi-cell room, else the cell.
Cell RoomAnchorAt(const HotelGrid& grid, int floor, int column);

// Visits every cell of columns 1..100 from the top floor down, left to right, but a multi-cell room
// (cinema, sports hall) only once, at its top-left cell: the way taxes, the census and the inspectors
// count.
template <typename Visit> void ForEachRoomOnce(const HotelGrid& grid, Visit&& visit) {
    std::array<bool, kCellCount> handled{};
    for (int floor = kMaxFloor; floor >= kMinFloor; --floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            const int index = CellIndex(floor, column);
            if (handled[index]) continue;
            const int code = grid.roomGrid.Cells()[index];
            const RoomType& type = RoomTypeOf(code);
            if (type.IsMultiCell()) {
                for (int f = floor; f > floor - type.height; --f)
                    for (int c = column; c < column + type.width; ++c)
                        if (InGrid(f, c)) handled[CellIndex(f, c)] = true;
            }
            visit(floor, column, code);
        }
    }
}

} // namespace velmora
