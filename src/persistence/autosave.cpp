#include "persistence/autosave.h"

#include "core/game.h"

namespace velmora {

// The savegame writer arrives with the savegame format; until then the month end saves nothing.
bool SaveAutomaticGame(Game&) {
    return false;
}

} // namespace velmora
