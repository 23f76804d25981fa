/*
 * Applies a finished mouse drag to the hotel by repeating the single-cell build or demolish action
 * over the dragged rectangle. Each step sets the build state's current cell, which PlaceRoom and
 * DemolishRoom read, and pending events are handled after each row.
 */
#include "hotel/drag.h"

#include <algorithm>

#include "core/game.h"
#include "hotel/construction.h"
#include "hotel/demolition.h"

namespace velmora {

void ApplyDrag(Game& game, Cell pressed, Cell released) {
    BuildMode& mode = game.build;
    const int lowFloor = std::min(pressed.floor, released.floor), highFloor = std::max(pressed.floor, released.floor);
    const int left = std::min(pressed.column, released.column), right = std::max(pressed.column, released.column);
    if (mode.buildFlag) {
        const int stepFloors = std::max(1, mode.description.height);
        // Steps by the room's size so placed rooms tile without overlap: a 2-wide room dragged
        // over columns 3..8 is tried at 3, 5 and 7.
        const int stepColumns = std::max(1, mode.description.width);
        for (int floor = lowFloor; floor <= highFloor; floor += stepFloors) {
            for (int column = left; column <= right; column += stepColumns) {
                mode.currentCell = {floor, column};
                PlaceRoom(game);
            }
            game.frontend.ProcessEvents();
        }
    } else if (mode.demolishFlag) {
        for (int floor = highFloor; floor >= lowFloor; --floor) {
            // A mishap ends demolish mode; the rest of the rectangle then stays standing.
            for (int column = left; column <= right && mode.demolishFlag; ++column) {
                mode.currentCell = {floor, column};
                DemolishRoom(game);
            }
            game.frontend.ProcessEvents();
        }
    }
    mode.pressedCell = mode.dragCell = kNoCell;
    game.frontend.RenderScene(true);
}

} // namespace velmora
