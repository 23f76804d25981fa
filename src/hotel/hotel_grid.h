// The hotel grid: cells (floor -2..100, column -1..100), its parallel layers, the room type codes
// and their names, and the construction-site list.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

constexpr int kMinFloor = -2;
constexpr int kMaxFloor = 100;
constexpr int kMinColumn = -1;
constexpr int kMaxColumn = 100;
constexpr int kFloorCount = kMaxFloor - kMinFloor + 1;    // 103
constexpr int kColumnCount = kMaxColumn - kMinColumn + 1; // 102
constexpr int kCellCount = kFloorCount * kColumnCount;    // 10506

// Room type codes.
enum RoomCode : int32_t {
    kUntouchedGround = -1,
    kEmptyAir = 0,
    kFixedCell = 1,
    kEntrance = 2,
    kKitchen = 3,
    kSingleRoom = 4,
    kDoubleRoom = 5,
    kLuxurySingle = 6,
    kLuxuryDouble = 7,
    kSuite = 8,
    kLounge = 9,
    kCasino = 10,
    kCarPark = 11,
    kKiosk = 12,
    kPool = 13,
    kColdStore = 14,
    kEmptyRoom = 15,
    kCinema = 20,
    kSportsHall = 21,
    kElevatorA = 22,
    kElevatorB = 23,
    kElevatorC = 24,
    kConstructionSite = 100,
    kFencePseudo = 249,
    kBillboardPseudo = 255,
};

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

std::string RoomName(int code);
std::string RoomNameAt(const HotelGrid& grid, int floor, int column);
// The displayed amenity radius of the room in a cell; 0 outside the grid.
int RoomRadius(const HotelGrid& grid, int floor, int column);
// Radius with which a leisure room adds its coverage (the sports hall adds 21, shows 18).
int AmenityBuildRadius(int code);
int AmenityRemoveRadius(int code);

struct Cell {
    int floor = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The anchor (top-left cell) of the width x height room of this code that covers the cell, found
// by tiling the grid from the top-left; the cell itself when it is not covered by such a room.
Cell FindRoomAnchor(const HotelGrid& grid, int floor, int column, int width, int height, int code);

// Visits every cell of columns 1..100 from the top floor down, left to right, but a cinema and a
// sports hall only once, at their top-left cell: the way taxes, the census and the inspectors count.
void ForEachRoomOnce(const HotelGrid& grid, const std::function<void(int floor, int column, int code)>& visit);

inline bool IsGuestRoomCode(int code) {
    return code >= kSingleRoom && code <= kSuite;
}

} // namespace velmora
