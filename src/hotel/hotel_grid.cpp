/*
 * Resets the hotel grid and answers questions about what stands in it. These are the name of a
 * room code or of the room at a cell, the coverage radii of leisure rooms, a single visit per
 * room, and the top-left cell of the room a cell belongs to. The per-room walks go from the top
 * floor down and left to right, so the first cell of a room they meet is its top-left one, and its
 * other cells are skipped or claimed from there.
 */
#include "hotel/hotel_grid.h"

#include <algorithm>

namespace velmora {

void HotelGrid::Reset() {
    for (int column = kMinColumn; column <= kMaxColumn; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            roomGrid(floor, column) = floor < 0 ? -1 : 0;
    occupiedGrid.Fill(0);
    nightsGrid.Fill(0);
    lockedGrid.Fill(0);
    siteGrid.Fill(0);
    amenityGrid.Fill(std::string());
    // Slot 0 is a placeholder, so site indices start at 1 and a 0 in siteGrid means no site.
    constructionSites.assign(1, ConstructionSite{});
    ++revision;
}

std::string RoomName(int code) {
    switch (code) {
    case 2:
        return "Eingang";
    case 3:
        return "Küche";
    case 4:
        return "Normales Einzelzimmer";
    case 5:
        return "Normales Doppelzimmer";
    case 6:
        return "Luxus-Einzelzimmer";
    case 7:
        return "Luxus-Doppelzimmer";
    case 8:
        return "Suite";
    case 9:
        return "Gesellschaftsraum";
    case 10:
        return "Casino";
    case 11:
        return "Tiefgarage";
    case 12:
        return "Kiosk";
    case 13:
        return "Schwimmbad";
    case 14:
        return "Kühlraum";
    case 15:
        return "Leerer Raum";
    case 20:
        return "Kino";
    case 21:
        return "Sporthalle";
    case 22:
    case 23:
    case 24:
        return "Aufzug";
    case 100:
        return "Baustelle";
    case 249:
        return "Grenze";
    case 255:
        return "Quorvex Werbung";
    default:
        return "Unbekannt";
    }
}

std::string RoomNameAt(const HotelGrid& grid, int floor, int column) {
    // -99 has no name of its own and falls to the default.
    if (!InGrid(floor, column)) return RoomName(-99);
    const int code = grid.roomGrid(floor, column);
    if (code == kConstructionSite) {
        const int site = grid.siteGrid(floor, column);
        // A site cell whose index points at no site shows the plain name of its code.
        if (site >= 1 && site <= grid.SiteCount())
            return RoomName(grid.constructionSites[site].roomCode) + " (Baustelle)";
    }
    return RoomName(code);
}

int AmenityRemoveRadius(int code) {
    switch (code) {
    case kLounge:
        return 6;
    case kCasino:
        return 12;
    case kKiosk:
        return 3;
    case kPool:
        return 15;
    case kCinema:
        return 20;
    case kSportsHall:
        return 18;
    default:
        return 0;
    }
}

int AmenityBuildRadius(int code) {
    // A sports hall stamps with 21 but removes with 18; every other code uses the same radius both
    // ways.
    return code == kSportsHall ? 21 : AmenityRemoveRadius(code);
}

int RoomRadius(const HotelGrid& grid, int floor, int column) {
    if (!InGrid(floor, column)) return 0;
    return AmenityRemoveRadius(grid.roomGrid(floor, column));
}

void ForEachRoomOnce(const HotelGrid& grid, const std::function<void(int floor, int column, int code)>& visit) {
    std::vector<char> handled(kCellCount, 0);
    auto mark = [&](int floor, int column) {
        if (InGrid(floor, column)) handled[CellIndex(floor, column)] = 1;
    };
    for (int floor = kMaxFloor; floor >= kMinFloor; --floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            // Every unhandled cell is visited, empty ones included; a cinema's right, lower and
            // lower-right cells and a sports hall's right cell are skipped.
            if (handled[CellIndex(floor, column)]) continue;
            const int code = grid.roomGrid(floor, column);
            if (code == kCinema) {
                mark(floor, column + 1);
                mark(floor - 1, column);
                mark(floor - 1, column + 1);
            } else if (code == kSportsHall) {
                mark(floor, column + 1);
            }
            visit(floor, column, code);
        }
    }
}

Cell FindRoomAnchor(const HotelGrid& grid, int floor, int column, int width, int height, int code) {
    if (!InGrid(floor, column) || column < 1) return {floor, column};
    constexpr Cell kUnclaimed{-1000, -1000};
    // Claims for floors -2..100 and columns 1..100.
    std::vector<Cell> claims(static_cast<std::size_t>(kFloorCount) * 100, kUnclaimed);
    auto claim = [&](int f, int c) -> Cell& { return claims[(f - kMinFloor) * 100 + (c - 1)]; };

    const int lastColumn = std::min(column + width - 1, kMaxColumn);
    const int lastFloor = std::max(floor - height + 1, kMinFloor);
    for (int f = kMaxFloor; f >= lastFloor; --f) {
        for (int c = 1; c <= lastColumn; ++c) {
            // The first unclaimed cell of the code met, from the top down and left to right,
            // claims a width-by-height block below and to the right of it as one room: with 2x2
            // rooms at floors 9..10 and columns 5..8, cell (9, 8) is claimed by (10, 7).
            if (claim(f, c) != kUnclaimed || grid.roomGrid(f, c) != code) continue;
            for (int bf = std::max(f - height + 1, kMinFloor); bf <= f; ++bf)
                for (int bc = c; bc <= std::min(c + width - 1, kMaxColumn); ++bc)
                    claim(bf, bc) = {f, c};
        }
    }
    const Cell found = claim(floor, column);
    // An unclaimed cell is returned as its own anchor.
    return found == kUnclaimed ? Cell{floor, column} : found;
}

} // namespace velmora
