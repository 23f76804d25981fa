#include "business/food_supply.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "business/mishaps.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {

namespace {

constexpr int kKitchenFloor = 0;
constexpr int kKitchenColumn = 3;

// Stocks are 32-bit; a console or an odd savegame can bring them near the limits, where a plain
// sum would overflow. A store simply stays full or empty there.
int32_t SaturatedStock(int64_t units) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(units, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// What one guest of a single room eats of each slot at this meal; zero outside meal times.
// Breakfast and supper take slot 2 (twice as much in summer), lunch and supper slot 3, breakfast
// slot 1, and every meal slot 5 (twice as much in spring).
std::array<int, 6> MealPortions(int month, int hour, int minute) {
    std::array<int, 6> portions{};
    if (minute != 0) return portions;
    const int m1 = month >= 6 && month <= 8 ? 2 : 1;
    const int m2 = 1;
    const int m3 = 1;
    const int m4 = month >= 3 && month <= 6 ? 2 : 1;
    switch (hour) {
    case 8:
        portions[2] = m1, portions[1] = m2, portions[5] = m4;
        break;
    case 12:
        portions[3] = m3, portions[5] = m4;
        break;
    case 18:
        portions[2] = m1, portions[3] = m3, portions[5] = m4;
        break;
    default:
        break;
    }
    return portions;
}

// The eaters of every cell's room, looked up again only when rooms changed (with the grid's revision).
const std::vector<uint8_t>& EatersByCell(Game& game) {
    MealCache& cache = game.meals;
    const HotelGrid& grid = game.grid;
    if (!cache.valid || cache.revision != grid.revision) {
        cache.eaters.resize(kCellCount);
        const auto& codes = grid.roomGrid.Cells();
        for (int index = 0; index < kCellCount; ++index)
            cache.eaters[index] = static_cast<uint8_t>(RoomTypeOf(codes[index]).eaters);
        cache.revision = grid.revision;
        cache.valid = true;
    }
    return cache.eaters;
}

} // namespace

int64_t FoodCapacity(const GameState& state) {
    return state.roomCount[RoomCountIndex(kColdStore)] * kColdStoreFoodCapacity + kBaseFoodCapacity;
}

int64_t FoodStored(const GameState& state) {
    int64_t stored = 0;
    for (int slot : kFoodSlotOfRow)
        stored += state.foodStock[slot];
    return stored;
}

int64_t FoodFree(const GameState& state) {
    return FoodCapacity(state) - FoodStored(state);
}

void DeliverFood(Game& game) {
    GameState& s = game.state;
    if (s.deliveryCountdown <= 0) return;
    s.deliveryCountdown = static_cast<int16_t>(s.deliveryCountdown - 2);
    if (s.deliveryCountdown >= 1) return;
    s.deliveryCountdown = 0;
    AddLogEntry(game, "Die bestellten Nahrungsmittel sind angekommen.", kLogFood, kKitchenFloor, kKitchenColumn);
    game.sound.PlaySound(kCarSound, 0, kCarSlot, true);
    for (int slot : kFoodSlotOfRow) {
        s.foodStock[slot] = SaturatedStock(int64_t{s.foodStock[slot]} + s.foodOrdered[slot]);
        s.foodOrdered[slot] = 0;
    }
    game.frontend.FoodFiguresChanged();
}

void ServeMeals(Game& game) {
    GameState& s = game.state;
    const std::array<int, 6> portions = MealPortions(s.gameMonth, s.gameHour, s.gameMinute);
    if (std::all_of(portions.begin(), portions.end(), [](int p) { return p == 0; })) return;

    // Only the number of eaters counts, so the cells are read in the order they are stored, many at once. Two
    // per cell at most: the sum fits 32 bits.
    int32_t eaters = 0;
    const auto& occupied = game.grid.occupiedGrid.Cells();
    const uint8_t* eatersHere = EatersByCell(game).data();
    for (int index = CellIndex(kMinFloor, 1); index < kCellCount; ++index)
        eaters += eatersHere[index] * static_cast<int32_t>(occupied[index] >= 1);
    std::array<int64_t, 6> eaten{};
    for (int slot : kFoodSlotOfRow)
        eaten[slot] = portions[slot] * eaters;

    // Every kind is checked at every meal, also the ones this meal does not use: an empty kind
    // counts against the player until the lorry arrives.
    bool shortage = false;
    for (int slot : kFoodSlotOfRow) {
        s.foodStock[slot] = SaturatedStock(int64_t{s.foodStock[slot]} - eaten[slot]);
        if (s.foodStock[slot] < 1) {
            s.foodStock[slot] = 0;
            shortage = true;
        }
    }
    game.frontend.FoodFiguresChanged();
    if (!shortage) return;
    SetSpeed(game, 0);
    TriggerMishap(game, kMishapFood);
    // A shortage that cost the game leaves the lost game's picture as the last thing the player sees.
    if (s.gameLost) return;
    game.frontend.ProcessEvents();
    game.frontend.ShowFoodOrderWindow();
}

} // namespace velmora
