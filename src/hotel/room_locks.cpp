/*
 * Writes lock values into the grid's lock layer, over a dragged rectangle of rooms or over every
 * cell of columns 1 to kMaxColumn. Each change bumps the grid revision, then has the frontend
 * refresh the minimap and render the scene.
 */
#include "hotel/room_locks.h"

#include <algorithm>

#include "base/message_style.h"
#include "core/game.h"

namespace velmora {
namespace {

const std::string kLockAllQuestion =
    "Soll wirklich das ganze Hotel gesperrt werden? Dadurch können keine neuen Gäste mehr einziehen!";
constexpr int kLockAllStyle = kStyleYesNo | kStyleQuestion | kStyleDefaultButton2;

// Sets the lock of every cell of the plot's columns; construction sites keep theirs when `keepSites`.
void SetEveryLock(Game& game, int16_t lockMode, bool keepSites) {
    HotelGrid& grid = game.grid;
    for (int column = 1; column <= kMaxColumn; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            if (!keepSites || grid.roomGrid(floor, column) != kConstructionSite)
                grid.lockedGrid(floor, column) = lockMode;
    ++grid.revision;
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
}

} // namespace

void ApplyLockRectangle(Game& game, Cell first, Cell second, int16_t lockMode) {
    HotelGrid& grid = game.grid;
    // Corners come in any order: first column 7 and second column 3 give left 3 and right 7, and a
    // column past the grid is pulled back to 1 or kMaxColumn.
    const int left = std::clamp(std::min(first.column, second.column), 1, kMaxColumn);
    const int right = std::clamp(std::max(first.column, second.column), 1, kMaxColumn);
    const int bottom = std::clamp(std::min(first.floor, second.floor), kMinFloor, kMaxFloor);
    const int top = std::clamp(std::max(first.floor, second.floor), kMinFloor, kMaxFloor);
    for (int column = left; column <= right; ++column) {
        for (int floor = bottom; floor <= top; ++floor) {
            const int code = grid.roomGrid(floor, column);
            // Codes below kSingleRoom, empty rooms and construction sites keep their lock.
            if (code < kSingleRoom || code == kEmptyRoom || code == kConstructionSite) continue;
            // The whole room takes the mode from its anchor, across width columns and down height
            // floors: an anchor at floor 5, column 10 with width 2 and height 3 covers columns 10
            // and 11, floors 5 to 3.
            const Cell anchor = RoomAnchorAt(grid, floor, column);
            const RoomType& type = RoomTypeOf(code);
            for (int c = anchor.column; c < anchor.column + type.width; ++c)
                for (int f = anchor.floor; f > anchor.floor - type.height; --f)
                    if (InGrid(f, c)) grid.lockedGrid(f, c) = lockMode;
        }
    }
    ++grid.revision;
    game.frontend.MinimapChanged(false);
    game.frontend.RenderScene(true);
}

bool LockWholeHotel(Game& game) {
    // Any answer but No locks, so only No cancels.
    if (game.frontend.ShowMessage(kLockAllQuestion, kLockAllStyle, "Warnung") == kResultNo) return false;
    SetEveryLock(game, kLock, false);
    return true;
}

void UnlockWholeHotel(Game& game) {
    // A site must stay closed to guests and visitors; the cells open when the room is finished.
    SetEveryLock(game, kUnlock, true);
}

} // namespace velmora
