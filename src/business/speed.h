// Game speed and the pause that dialogs and build mode take.
#pragma once

#include <cstdint>

namespace velmora {

class Game;

constexpr int32_t kNormalSpeed = 2;

// 0 paused, 1 slow, 2 normal, 3 fast.
void SetSpeed(Game& game, int32_t level);
void PauseForDialog(Game& game, bool force);
void ResumeFromDialog(Game& game, bool force);
// The space key and demolish mode: leaves build and demolish mode, then pauses a running game
// (remembering its speed) or resumes a paused one at the remembered speed, normal speed when none was
// remembered. Nothing while the game is blocked.
void TogglePause(Game& game);

// True while no hotel is loaded or while the month-end star inspection runs.
bool GameBlocked(const Game& game);
// Leaves build and demolish mode, resuming the game where build mode paused it.
void ExitBuildModes(Game& game);

} // namespace velmora
