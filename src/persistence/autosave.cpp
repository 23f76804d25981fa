/*
 * Saves the running game to the automatic savegame path built from the game's folders.
 */
#include "persistence/autosave.h"

#include "core/game.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"

namespace velmora {

bool SaveAutomaticGame(Game& game) {
    return SaveGame(game, AutomaticSavegamePath(game.folders));
}

} // namespace velmora
