// The kitchen's supply: deliveries of ordered food and the guests' meals, once per tick.
#pragma once

namespace velmora {

class Game;

// Counts the delivery down and stores the food when it arrives.
void DeliverFood(Game& game);
// Takes the meals of the staying guests out of the store at meal times.
void ServeMeals(Game& game);

} // namespace velmora
