// The month-end star inspection.
#pragma once

namespace velmora {

class Game;

// Opens the inspection window and waits until it is closed; the window runs the inspection's own
// ticks, so the calling tick goes on at 15:30.
void OpenStarInspection(Game& game);

} // namespace velmora
