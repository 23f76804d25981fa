// The rules that read every cell of the hotel during a day: the small map's picture after each change of the
// grid and the count of eaters at each meal.
#include <benchmark/benchmark.h>

#include "bench/full_hotel.h"
#include "business/food_supply.h"
#include "hotel/minimap.h"

namespace velmora {
namespace {

using bench::FullHotel;

void BM_SmallMapPicture(benchmark::State& state) {
    FullHotel hotel;
    hotel.t.game.folders.dataFolder.clear(); // the picture only, as in the simulator
    for (auto _ : state) {
        RefreshMinimap(hotel.t.game, Rgb{}, true);
        benchmark::DoNotOptimize(hotel.t.game.minimap.picture.pixels.data());
    }
}
BENCHMARK(BM_SmallMapPicture)->Unit(benchmark::kMicrosecond);

void BM_ServeMeals(benchmark::State& state) {
    FullHotel hotel;
    GameState& s = hotel.t.game.state;
    s.gameHour = 12;
    s.gameMinute = 0;
    for (auto _ : state) {
        for (int slot = 0; slot < static_cast<int>(s.foodStock.size()); ++slot)
            s.foodStock[slot] = 1'000'000'000;
        ServeMeals(hotel.t.game);
        benchmark::DoNotOptimize(s.foodStock.data());
    }
}
BENCHMARK(BM_ServeMeals)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
