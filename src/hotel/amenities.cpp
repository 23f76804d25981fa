/*
 * Keeps the per-cell record of which leisure room codes reach each cell, together with the hotel's
 * parking capacity. The add and remove helpers stamp or erase one code over a square around a
 * room, clipped to the grid. RebuildAmenities clears every cell, walks all cells upwards once,
 * sums parking places and stamps each leisure room, then caps the parked cars and bumps the grid's
 * revision.
 */
#include "hotel/amenities.h"

#include <algorithm>
#include <vector>

#include "core/game.h"

namespace velmora {

namespace {

template <typename Visit> void ForSquare(int radius, int floor, int column, Visit visit) {
    // The square is clipped to the grid, with columns starting at 1: radius 3 around column 2
    // visits columns 1 to 5.
    const int top = std::min(floor + radius, kMaxFloor);
    const int right = std::min(column + radius, kMaxColumn);
    for (int f = std::max(floor - radius, kMinFloor); f <= top; ++f)
        for (int c = std::max(column - radius, 1); c <= right; ++c)
            visit(f, c);
}

} // namespace

void AddAmenityMarks(HotelGrid& grid, int code, int radius, int floor, int column) {
    ForSquare(radius, floor, column, [&](int f, int c) { grid.amenityGrid(f, c).Add(code); });
}

void RemoveAmenityMarks(HotelGrid& grid, int code, int radius, int floor, int column) {
    ForSquare(radius, floor, column, [&](int f, int c) { grid.amenityGrid(f, c).Remove(code); });
}

void RebuildAmenities(Game& game) {
    HotelGrid& grid = game.grid;
    GameState& s = game.state;
    std::vector<char> handled(kCellCount, 0);
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
        for (int column = 1; column <= kMaxColumn; ++column)
            grid.amenityGrid(floor, column).Clear();
    s.parkingCapacity = 0;

    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            if (handled[CellIndex(floor, column)]) continue;
            const int code = grid.roomGrid(floor, column);
            const RoomType& type = RoomTypeOf(code);
            // Every cell not yet handled adds its type's parking places, so capacity is summed
            // before the leisure test skips other rooms.
            s.parkingCapacity += type.parkingPlaces;
            if (!type.IsLeisure()) continue;
            AddAmenityMarks(grid, code, type.amenityBuildRadius, floor, column);
            if (type.marksFromEveryCell || !type.IsMultiCell()) continue;
            // The scan runs upwards, so this is the bottom-left cell of the room: the rest of it is done.
            for (int f = floor; f < floor + type.height; ++f)
                for (int c = column; c < column + type.width; ++c)
                    if (InGrid(f, c)) handled[CellIndex(f, c)] = 1;
        }
    }
    if (s.carsParked > s.parkingCapacity) s.carsParked = s.parkingCapacity;
    ++grid.revision;
}

} // namespace velmora
