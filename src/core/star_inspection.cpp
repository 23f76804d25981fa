/*
 * Hands the star inspection to the frontend's window.
 */
#include "core/star_inspection.h"

#include "core/game.h"

namespace velmora {

void OpenStarInspection(Game& game) {
    game.frontend.OpenStarInspection();
}

} // namespace velmora
