#include "core/checkin_index.h"

#include "core/accounts.h"
#include "core/game.h"

namespace velmora {

namespace {

// The cell still holds the room it was listed for: window events between two guests may have
// demolished it.
bool Fits(const HotelGrid& grid, int cell, int32_t code, const std::string& wishes) {
    if (grid.roomGrid.Cells()[cell] != code) return false;
    if (grid.occupiedGrid.Cells()[cell] != 0 || grid.lockedGrid.Cells()[cell] != 0) return false;
    const std::string& marks = grid.amenityGrid.Cells()[cell];
    for (char wish : wishes)
        if (marks.find(wish) == std::string::npos) return false;
    return true;
}

int FloorOf(int cell) {
    return cell % kFloorCount + kMinFloor;
}
int ColumnOf(int cell) {
    return cell / kFloorCount + kMinColumn;
}

} // namespace

void CheckInIndex::Rebuild(const Game& game) {
    const HotelGrid& grid = game.grid;
    for (auto& list : cells_)
        list.clear();
    for (int floor = 0; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            const int code = grid.roomGrid(floor, column);
            if (IsGuestRoomCode(code)) cells_[code - kSingleRoom].push_back(CellIndex(floor, column));
        }
    }
    cursors_.clear();
    revision_ = grid.revision;
    built_ = true;
}

CheckInResult CheckInIndex::TryCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                                       const std::string& wishes) {
    // The plain scan lets window events run when it starts, and again on reaching floors 50 and 100.
    game.frontend.ProcessEvents();
    HotelGrid& grid = game.grid;
    if (!built_ || revision_ != grid.revision) Rebuild(game);

    int found = -1;
    if (IsGuestRoomCode(code)) {
        const std::vector<int>& cells = cells_[code - kSingleRoom];
        std::size_t& cursor = cursors_[{code, wishes}];
        while (cursor < cells.size() && !Fits(grid, cells[cursor], code, wishes))
            ++cursor;
        if (cursor < cells.size()) found = cells[cursor];
    }
    const int floor = found < 0 ? kMaxFloor + 1 : FloorOf(found);
    if (floor >= 50) game.frontend.ProcessEvents();
    if (floor >= 100) game.frontend.ProcessEvents();
    if (found < 0) return {};

    const int column = ColumnOf(found);
    grid.occupiedGrid(floor, column) = 1;
    grid.nightsGrid(floor, column) = nights;
    AddIncome(game, price);
    ++counter;
    return {true, floor, column};
}

} // namespace velmora
