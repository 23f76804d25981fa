/*
 * Handles a left click on a play-field cell: the click sound plays first, then the cell opens its
 * room information or closes any open panel.
 */
#include "hotel/play_field.h"

#include <algorithm>

#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {

namespace {
constexpr int kHighestRoomCode = 240;
} // namespace

bool ClickShowsRoomInfo(const Game& game, Cell cell) {
    // Clicks below the lowest floor count as that floor; ClickPlayFieldCell clips alike, so the
    // panel shows the checked cell.
    const int floor = std::max(cell.floor, kMinFloor);
    const int landWidth = game.state.landWidth;
    if (floor == kBillboardFloor && cell.column == kBillboardColumn) return true;
    if (floor == 0 && cell.column == landWidth + 1) return true;
    if (cell.column < 1 || cell.column > landWidth || floor > kMaxFloor) return false;
    const int code = game.grid.roomGrid(floor, cell.column);
    return code >= kEntrance && code <= kHighestRoomCode;
}

std::optional<RoomInfoPanel> ClickPlayFieldCell(Game& game, Cell cell) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    if (!ClickShowsRoomInfo(game, cell)) {
        CloseRoomInfo(game);
        return std::nullopt;
    }
    return ShowRoomInfo(game, std::max(cell.floor, kMinFloor), cell.column);
}

} // namespace velmora
