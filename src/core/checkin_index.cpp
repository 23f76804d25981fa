#include "core/checkin_index.h"

#include "core/game.h"

namespace velmora {

namespace {

// The cell still holds the room it was listed for and takes the guest: window events between two
// guests may have demolished or locked it.
bool Fits(const HotelGrid& grid, int cell, int32_t code, AmenityMarks::Mask wishes) {
    if (grid.roomGrid.Cells()[cell] != code) return false;
    if (grid.occupiedGrid.Cells()[cell] != 0 || grid.lockedGrid.Cells()[cell] != 0) return false;
    return grid.amenityGrid.Cells()[cell].HasAll(wishes);
}

int FloorOf(int cell) {
    return cell % kFloorCount + kMinFloor;
}
int ColumnOf(int cell) {
    return cell / kFloorCount + kMinColumn;
}

} // namespace

void CheckInIndex::BeginCheckIn(const HotelGrid& grid) {
    if (!built_ || revision_ != grid.revision)
        Rebuild(grid);
    else
        Refresh(grid);
}

void CheckInIndex::Rebuild(const HotelGrid& grid) {
    for (auto& list : cells_)
        list.clear();
    for (int floor = 0; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            const int code = grid.roomGrid(floor, column);
            if (!IsGuestRoomCode(code)) continue;
            // The coverage changes only with the revision, so it is read here once.
            const int cell = CellIndex(floor, column);
            cells_[code - kSingleRoom].push_back({cell, grid.amenityGrid.Cells()[cell].Present()});
        }
    }
    revision_ = grid.revision;
    built_ = true;
    Refresh(grid);
}

void CheckInIndex::Refresh(const HotelGrid& grid) {
    const auto* occupied = grid.occupiedGrid.Cells().data();
    const auto* locked = grid.lockedGrid.Cells().data();
    for (std::size_t code = 0; code < cells_.size(); ++code) {
        // Every entry is written and only the open ones kept: whether a room is free follows no pattern a
        // processor could guess.
        std::vector<uint32_t>& open = openEntries_[code];
        open.resize(cells_[code].size());
        std::size_t count = 0;
        for (std::size_t at = 0; at < cells_[code].size(); ++at) {
            Entry& entry = cells_[code][at];
            entry.open = (occupied[entry.cell] | locked[entry.cell]) == 0;
            open[count] = static_cast<uint32_t>(at);
            count += entry.open ? 1 : 0;
        }
        open.resize(count);
    }
    for (auto& cursors : cursors_)
        cursors.fill(0);
}

CheckInResult CheckInIndex::TryCheckIn(Game& game, int32_t code, int16_t nights, int32_t& counter,
                                       AmenityMarks::Mask wishes) {
    // The plain scan lets window events run when it starts, and again on reaching floors 50 and 100.
    game.frontend.ProcessEvents();
    HotelGrid& grid = game.grid;
    if (!built_ || revision_ != grid.revision) Rebuild(grid);

    int found = -1;
    if (IsGuestRoomCode(code)) {
        std::vector<Entry>& cells = cells_[code - kSingleRoom];
        const std::vector<uint32_t>& open = openEntries_[code - kSingleRoom];
        std::size_t& cursor = cursors_[code - kSingleRoom][wishes];
        for (; cursor < open.size(); ++cursor) {
            Entry& entry = cells[open[cursor]];
            if (!entry.open || (entry.marks & wishes) != wishes) continue;
            if (Fits(grid, entry.cell, code, wishes)) break;
            entry.open = false; // taken meanwhile
        }
        if (cursor < open.size()) {
            Entry& entry = cells[open[cursor]];
            found = entry.cell;
            entry.open = false; // the guest moves in
        }
    }
    const int floor = found < 0 ? kMaxFloor + 1 : FloorOf(found);
    if (floor >= 50) game.frontend.ProcessEvents();
    if (floor >= 100) game.frontend.ProcessEvents();
    if (found < 0) return {};

    const int column = ColumnOf(found);
    grid.occupiedGrid(floor, column) = 1;
    grid.nightsGrid(floor, column) = nights;
    ++counter;
    return {true, floor, column};
}

} // namespace velmora
