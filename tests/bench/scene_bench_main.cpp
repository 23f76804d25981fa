// The play field's cost with the biggest hotel in the view: laying the scene out and compiling it, and
// drawing one frame (scene, night shade, info bar) and presenting it, at 1280 x 800 on the X server that
// scripts/bench starts (Mesa's software renderer there). Google Benchmark inside a Qt application.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "core/recording_frontend.h"
#include "graphics/play_field_surface_window.h"
#include "mainwindow/frontend_qt.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_opener.h"
#include "persistence/savegame_format.h"
#include "shell/game_startup.h"
#include "sim/virtual_clock.h"

namespace velmora {
namespace {

// One game with the biggest hotel, shown in a main window of 1280 x 800 pixels of play field.
struct SceneFixture {
    FrontendQt frontend;
    RecordingSound sound;
    VirtualClock clock{{2025, 6, 1}, 21 * 3600.0};
    SeededRandom random{1};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    NoWindows opener;
    std::unique_ptr<FrmSpielfeld> window;

    bool Set(const std::filesystem::path& hotel) {
        frontend.Attach(game);
        game.folders.programFolder = VELMORA_PROGRAM_DIR;
        PrepareTablesAndGrid(game, {});
        window = std::make_unique<FrmSpielfeld>(game, opener, [] { return false; });
        frontend.SetMainWindow(window.get());
        window->resize(1300, 960);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        std::string error;
        PlayFieldSurfaceWindow& surface = window->Surface();
        if (!surface.InitOpenGL(error) || !surface.MakeCurrentForLoading() || !LoadGraphics(game, surface.Graphics()))
            return false;
        game.session.glReady = true;
        if (!LoadGame(game, hotel).ok) return false;
        game.viewColumn = 1;
        game.viewFloor = 20;
        game.state.gameHour = 21; // at dusk: the shade is drawn too
        window->RenderScene(true);
        return true;
    }
};

SceneFixture* fixture = nullptr;

void CompileTheScene(benchmark::State& state) {
    for (auto _ : state)
        fixture->window->RenderScene(false);
}

void DrawAFrame(benchmark::State& state) {
    for (auto _ : state)
        fixture->window->Surface().Present();
}

void DrawAFrameByDay(benchmark::State& state) {
    fixture->game.state.gameHour = 12;
    fixture->window->RenderScene(false);
    for (auto _ : state)
        fixture->window->Surface().Present();
    fixture->game.state.gameHour = 21;
    fixture->window->RenderScene(false);
}

void CompileAndDraw(benchmark::State& state) {
    for (auto _ : state)
        fixture->window->RenderScene(true);
}

BENCHMARK(CompileTheScene)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawAFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawAFrameByDay)->Unit(benchmark::kMillisecond);
BENCHMARK(CompileAndDraw)->Unit(benchmark::kMillisecond);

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
    scene.window->Surface().Release();
    return 0;
}
