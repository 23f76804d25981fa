#include "core/star_inspection.h"

#include "core/game.h"

namespace velmora {

void OpenStarInspection(Game& game) {
    game.inspectionOpen = true;
    game.frontend.OpenStarInspection();
    game.inspectionOpen = false;
}

} // namespace velmora
