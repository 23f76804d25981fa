// The hotel grid: cells (floor -2..100, column -1..100), its parallel layers, the room type codes
// and their names, and the construction-site list.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "core/amenity_marks.h"
#include "core/room_types.h"

namespace velmora {

constexpr int kMinFloor = -2;
constexpr int kMaxFloor = 100;
constexpr int kMinColumn = -1;
constexpr int kMaxColumn = 100;
constexpr int kFloorCount = kMaxFloor - kMinFloor + 1;    // 103
constexpr int kColumnCount = kMaxColumn - kMinColumn + 1; // 102
constexpr int kCellCount = kFloorCount * kColumnCount;    // 10506
// One cell of the play field, in pixels.
inline constexpr int kCellWidth = 120;
inline constexpr int kCellHeight = 40;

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
    GridLayer<AmenityMarks> amenityGrid; // the leisure rooms that cover the cell
    GridLayer<int16_t> siteGrid;
    // Slot 0 exists and is never used, so the number of sites is size() - 1.
    std::vector<ConstructionSite> constructionSites{1};

    // Raised by every change of a cell's room or lock and whenever the coverage is rebuilt (a room placed,
    // finished or demolished, locked or unlocked, a hotel founded or loaded): the check-in's room index and
    // the room census are taken anew when it changes. Who writes the layers directly raises it too.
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

// Calls visit(floor, column) for every cell of columns 1..100, in the grid's storage order (column by
// column, each from floor -2 up): the fast way through all of it for rules that only add up.
template <typename Visit> void ForEachPlotCell(Visit&& visit) {
    for (int column = 1; column <= kMaxColumn; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            visit(floor, column);
}

// Visits every cell of columns 1..100 once, but a multi-cell room (cinema, sports hall) only at its
// top-left cell: the way taxes, the census and the inspectors count. Which cells form one room is
// decided as a scan from the top floor down and left to right would decide it (the first cell met is
// a top-left corner); apart from that the order is the grid's storage order, so callers only add up.
template <typename Visit> void ForEachRoomOnce(const HotelGrid& grid, Visit&& visit) {
    const auto& codes = grid.roomGrid.Cells();
    // Cinemas and sports halls are few: they are claimed first, in the order of the rule.
    std::vector<Cell> multiCell;
    ForEachPlotCell([&](int floor, int column) {
        if (RoomTypeOf(codes[CellIndex(floor, column)]).IsMultiCell()) multiCell.push_back({floor, column});
    });
    std::vector<bool> claimed;
    if (!multiCell.empty()) {
        claimed.assign(kCellCount, false);
        std::sort(multiCell.begin(), multiCell.end(), [](const Cell& a, const Cell& b) {
            return a.floor != b.floor ? a.floor > b.floor : a.column < b.column;
        });
        for (const Cell& cell : multiCell) {
            if (claimed[CellIndex(cell.floor, cell.column)]) continue;
            const int code = codes[CellIndex(cell.floor, cell.column)];
            const RoomType& type = RoomTypeOf(code);
            for (int f = cell.floor; f > cell.floor - type.height; --f)
                for (int c = cell.column; c < cell.column + type.width; ++c)
                    if (InGrid(f, c)) claimed[CellIndex(f, c)] = true;
            visit(cell.floor, cell.column, code);
        }
    }
    ForEachPlotCell([&](int floor, int column) {
        const int index = CellIndex(floor, column);
        const int code = codes[index];
        if (RoomTypeOf(code).IsMultiCell() || (!claimed.empty() && claimed[index])) return;
        visit(floor, column, code);
    });
}

} // namespace velmora
