// Installs what the rules reach through the game's hooks (core/game_hooks.h): the tutorial and the
// automatic savegame. Every game the player plays has both; the game window, the simulator and the tests
// call this once after making their `Game`.
#pragma once

namespace velmora {

class Game;

void InstallGameHooks(Game& game);

} // namespace velmora
