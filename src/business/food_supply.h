// The kitchen's supply: the food store's size, deliveries of ordered food and the guests' meals,
// once per tick.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

class Game;
struct GameState;

// The four kinds of food live in these foodStock slots (slot 4 is never used). The order window
// shows them in this row order.
inline constexpr std::array<int, 4> kFoodSlotOfRow = {2, 3, 1, 5};

inline constexpr int64_t kBaseFoodCapacity = 75000;
inline constexpr int64_t kColdStoreFoodCapacity = 100000;

// Units the store holds: 75000 plus 100000 per cold store counted in roomCount.
int64_t FoodCapacity(const GameState& state);
// Units of the four kinds in store.
int64_t FoodStored(const GameState& state);
// Capacity left; negative when a delivery overfilled the store.
int64_t FoodFree(const GameState& state);

// Counts the delivery down and stores the food when it arrives.
void DeliverFood(Game& game);
// Takes the meals of the staying guests out of the store at 08:00, 12:00 and 18:00; an empty kind
// pauses the game, counts a mishap and opens the order window.
void ServeMeals(Game& game);

} // namespace velmora
