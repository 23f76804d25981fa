// The play field's cost with the biggest hotel in the view: laying the scene out and compiling it, and
// drawing one frame (scene, night shade, info bar) and presenting it, with a play field of 1280 x 800 and of
// 1920 x 1080 pixels, on the X server that scripts/bench starts (Mesa's software renderer there). Google
// Benchmark inside a Qt application.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/room_types.h"
#include "graphics/play_field_surface_window.h"
#include "persistence/savegame_format.h"
#include "support/windowed_game.h"

namespace velmora {
namespace {

// One game with the biggest hotel in the main window; each benchmark gives the play field its size.
struct SceneFixture : testing::WindowedGame {
    bool Set(const std::filesystem::path& hotel) {
        clock = VirtualClock{{2025, 6, 1}, 21 * 3600.0};
        if (!Show(QSize(1300, 960)).empty() || !LoadGame(game, hotel).ok) return false;
        game.viewColumn = 1;
        game.viewFloor = 20;
        game.state.gameHour = 21; // at dusk: the shade is drawn too
        window->RenderScene(true);
        return true;
    }
    // Resizes the main window until its play field has the size; false when the screen is too small.
    bool FieldOf(QSize field) {
        QWindow& surface = window->Surface();
        for (int attempt = 0; attempt < 3 && surface.size() != field; ++attempt) {
            window->resize(window->size() + field - surface.size());
            QTest::qWaitFor([&] { return surface.size() == field; }, 2000);
        }
        window->RenderScene(true);
        return surface.size() == field;
    }
};

SceneFixture* fixture = nullptr;

// The play field's size from the benchmark's arguments; the run stops with a message when it can't be had.
bool SetField(benchmark::State& state) {
    const QSize field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (fixture->FieldOf(field)) return true;
    state.SkipWithError("the screen is too small for the play field");
    return false;
}

// Renders the scene once per iteration with the view moved by a column each time, so that the hotel is
// laid out and compiled anew and (when presented) its picture moved and the uncovered column drawn: an
// unchanged hotel is not compiled again.
void RenderMovingScenes(benchmark::State& state, bool present) {
    if (!SetField(state)) return;
    for (auto _ : state) {
        fixture->game.viewColumn = fixture->game.viewColumn == 1 ? 2 : 1;
        fixture->window->RenderScene(present);
    }
    fixture->game.viewColumn = 1;
    fixture->window->RenderScene(false);
}

void CompileTheScene(benchmark::State& state) {
    RenderMovingScenes(state, false);
}

void DrawAFrame(benchmark::State& state) {
    if (!SetField(state)) return;
    for (auto _ : state)
        fixture->window->Surface().Present();
}

void DrawAFrameByDay(benchmark::State& state) {
    if (!SetField(state)) return;
    fixture->game.state.gameHour = 12;
    fixture->window->RenderScene(false);
    for (auto _ : state)
        fixture->window->Surface().Present();
    fixture->game.state.gameHour = 21;
    fixture->window->RenderScene(false);
}

// The hotel unchanged (the clock moves on): its picture is copied into every frame.
void CompileAndDraw(benchmark::State& state) {
    if (!SetField(state)) return;
    for (auto _ : state)
        fixture->window->RenderScene(true);
}

// Scrolling: every frame after the view moved by a column.
void CompileAndDrawAfterAChange(benchmark::State& state) {
    RenderMovingScenes(state, true);
}

// A guest moves into or out of one room in view each frame: only that room is drawn anew.
void CompileAndDrawARoomChanged(benchmark::State& state) {
    if (!SetField(state)) return;
    Game& game = fixture->game;
    int floor = game.viewFloor + 3, column = game.viewColumn + 3;
    while (column < kMaxColumn && !IsGuestRoomCode(game.grid.roomGrid(floor, column)))
        ++column;
    if (!IsGuestRoomCode(game.grid.roomGrid(floor, column))) {
        state.SkipWithError("no guest room in view");
        return;
    }
    auto& occupied = game.grid.occupiedGrid(floor, column);
    const auto before = occupied;
    for (auto _ : state) {
        occupied = occupied == 0 ? 1 : 0;
        fixture->window->RenderScene(true);
    }
    occupied = before;
    fixture->window->RenderScene(false);
}

// The play field sizes: a laptop's window and a full-HD screen.
void FieldSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1280, 800})->Args({1920, 1080})->ArgNames({"width", "height"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(CompileTheScene)->Apply(FieldSizes);
BENCHMARK(DrawAFrame)->Apply(FieldSizes);
BENCHMARK(DrawAFrameByDay)->Apply(FieldSizes);
BENCHMARK(CompileAndDraw)->Apply(FieldSizes);
BENCHMARK(CompileAndDrawAfterAChange)->Apply(FieldSizes);
BENCHMARK(CompileAndDrawARoomChanged)->Apply(FieldSizes);

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const char* hotel = std::getenv("VELMORA_BENCH_HOTEL");
    velmora::SceneFixture scene;
    if (!hotel || !scene.Set(hotel)) {
        std::fprintf(stderr, "velmora_scene_bench: set VELMORA_BENCH_HOTEL to a savegame; an X server is needed\n");
        return 1;
    }
    velmora::fixture = &scene;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
