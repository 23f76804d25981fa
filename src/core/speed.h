// Game speed and the pause that dialogs and build mode take.
#pragma once

#include <cstdint>

namespace velmora {

class Game;

// 0 paused, 1 slow, 2 normal, 3 fast.
void SetSpeed(Game& game, int32_t level);
void PauseForDialog(Game& game, bool force);
void ResumeFromDialog(Game& game, bool force);

} // namespace velmora
