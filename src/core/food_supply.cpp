#include "core/food_supply.h"

#include "core/game.h"

namespace velmora {

// The food store's rules (meal times, seasonal appetite, shortages, deliveries) are built with the
// order window; until then the kitchen neither cooks nor receives, and the stock stays as founded.
void DeliverFood(Game&) {}
void ServeMeals(Game&) {}

} // namespace velmora
