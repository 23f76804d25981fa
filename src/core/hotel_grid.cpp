/*
 * Resets the grid, names the room in a cell and finds the top-left cell of a multi-cell room.
 * FindRoomAnchor repeats, for one room code, the top-down, left-to-right claiming that
 * ForEachRoomOnce uses, so both agree on which cells form one room.
 */
#include "core/hotel_grid.h"

#include <algorithm>

namespace velmora {

void HotelGrid::Reset() {
    // Floors below 0 become -1, all others 0.
    for (int column = kMinColumn; column <= kMaxColumn; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            roomGrid(floor, column) = floor < 0 ? -1 : 0;
    occupiedGrid.Fill(0);
    nightsGrid.Fill(0);
    lockedGrid.Fill(0);
    siteGrid.Fill(0);
    amenityGrid.Fill(AmenityMarks{});
    // Slot 0 stays, so SiteCount is size() - 1 = 0.
    constructionSites.assign(1, ConstructionSite{});
    // The new revision makes the census and the check-in index be taken anew.
    ++revision;
}

std::string RoomNameAt(const HotelGrid& grid, int floor, int column) {
    if (!InGrid(floor, column)) return RoomName(-99);
    const int code = grid.roomGrid(floor, column);
    if (code == kConstructionSite) {
        const int site = grid.siteGrid(floor, column);
        // A site number outside 1..SiteCount falls through to the plain name of the code.
        if (site >= 1 && site <= grid.SiteCount())
            return RoomName(grid.constructionSites[site].roomCode) + " (Baustelle)";
    }
    return RoomName(code);
}

int RoomRadius(const HotelGrid& grid, int floor, int column) {
    if (!InGrid(floor, column)) return 0;
    return RoomTypeOf(grid.roomGrid(floor, column)).amenityRadius;
}

Cell FindRoomAnchor(const HotelGrid& grid, int floor, int column, int width, int height, int code) {
    // Columns -1 and 0 lie outside the claim table, so such cells are their own anchor.
    if (!InGrid(floor, column) || column < 1) return {floor, column};
    constexpr Cell kUnclaimed{-1000, -1000};
    // Claims for floors -2..100 and columns 1..100.
    std::vector<Cell> claims(static_cast<std::size_t>(kFloorCount) * 100, kUnclaimed);
    auto claim = [&](int f, int c) -> Cell& { return claims[(f - kMinFloor) * 100 + (c - 1)]; };

    // Only rooms starting at or above the cell and no further right than column + width - 1 can
    // cover it; a 3-wide, 2-high room asked at floor 5, column 10 scans floors 100 down to 4 and
    // columns 1..12.
    const int lastColumn = std::min(column + width - 1, kMaxColumn);
    const int lastFloor = std::max(floor - height + 1, kMinFloor);
    for (int f = kMaxFloor; f >= lastFloor; --f) {
        for (int c = 1; c <= lastColumn; ++c) {
            // A cell already claimed by a room above or to its left cannot start another.
            if (claim(f, c) != kUnclaimed || grid.roomGrid(f, c) != code) continue;
            for (int bf = std::max(f - height + 1, kMinFloor); bf <= f; ++bf)
                for (int bc = c; bc <= std::min(c + width - 1, kMaxColumn); ++bc)
                    claim(bf, bc) = {f, c};
        }
    }
    const Cell found = claim(floor, column);
    // Unclaimed means no such room covers the cell, which is then its own anchor.
    return found == kUnclaimed ? Cell{floor, column} : found;
}

Cell RoomAnchorAt(const HotelGrid& grid, int floor, int column) {
    if (!InGrid(floor, column)) return {floor, column};
    const int code = grid.roomGrid(floor, column);
    const RoomType& type = RoomTypeOf(code);
    if (!type.IsMultiCell()) return {floor, column};
    return FindRoomAnchor(grid, floor, column, type.width, type.height, code);
}

} // namespace velmora
