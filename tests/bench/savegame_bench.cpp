// Saving and loading a fully built hotel with 100 event-log entries.
#include <benchmark/benchmark.h>
#include <filesystem>

#include "bench/full_hotel.h"
#include "persistence/savegame_format.h"

namespace velmora {
namespace {

using bench::FullHotel;

// Each iteration writes the whole hotel to the same file, replacing the previous save.
void BM_SaveGame(benchmark::State& state) {
    FullHotel hotel;
    const auto file = hotel.folder / "Save" / "voll.sav";
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveGame(hotel.t.game, file));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    FullHotel hotel;
    const auto file = hotel.folder / "Save" / "voll.sav";
    // The file is written once before timing, so every iteration loads the same save; only the ok
    // flag of the result is kept.
    SaveGame(hotel.t.game, file);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGame(hotel.t.game, file).ok);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

// Supplies main for this benchmark binary.
BENCHMARK_MAIN();
