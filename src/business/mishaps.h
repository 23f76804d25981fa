// Mishaps ("Pannen"): the penalty for management errors, a star lost when too many come in one
// month, and the end of the game at zero stars.
#pragma once

#include <string>

#include "core/game_state.h"

namespace velmora {

class Game;

enum MishapKind {
    kMishapFood = 1,
    kMishapOccupiedRoom = 2,
    kMishapCarPark = 3,
    kMishapNightWork = 4,
    kMishapStarLost = 5,
    kMishapUnpaidTaxes = 6
};

void TriggerMishap(Game& game, MishapKind kind);
// Building or demolishing from 21:00 to 7:59 is night work: the guests complain.
inline bool IsNightWorkTime(const GameState& s) {
    return s.gameHour > 20 || s.gameHour < 8;
}
// The manager's explanation after the first mishap.
std::string FirstMishapHint();
// Ends the game: paused, no hotel loaded any more, and the frontend plays the game-over sequence.
void GameOver(Game& game);

} // namespace velmora
