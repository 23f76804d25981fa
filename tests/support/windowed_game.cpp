/*
 * Builds a game on the Qt frontend and, on request, its real main window. The constructor installs
 * the hooks, attaches the frontend, turns autosave off and prepares the tables and grid. Prepare
 * creates the window and its OpenGL surface and loads the pictures. Show calls Prepare only when
 * no window exists yet. Both return an empty string on success and a reason otherwise.
 */
#include "support/windowed_game.h"

#include <QTest>

#include "graphics/play_field_surface_window.h"
#include "guidance/game_hooks.h"
#include "shell/game_startup.h"

namespace velmora::testing {

WindowedGame::WindowedGame() {
    InstallGameHooks(game);
    frontend.Attach(game);
    game.folders.programFolder = VELMORA_PROGRAM_DIR;
    game.settings.autoSave = 0;
    PrepareTablesAndGrid(game, {});
}

WindowedGame::~WindowedGame() {
    // The surface's resources are released here, while the window still exists, before the
    // unique_ptr member destroys it.
    if (window) window->Surface().Release();
}

std::string WindowedGame::Prepare(QSize size) {
    // The window gets the forwarding opener, which opens nothing until given a target, and a
    // callback that always returns false.
    window = std::make_unique<FrmSpielfeld>(game, opener, [] { return false; });
    frontend.SetMainWindow(window.get());
    window->resize(size);
    std::string error;
    PlayFieldSurfaceWindow& surface = window->Surface();
    surface.create();
    if (!surface.InitOpenGL(error)) return error;
    if (!surface.MakeCurrentForLoading() || !LoadGraphics(game, surface.Graphics(), surface.devicePixelRatio()))
        return "no pictures";
    // glReady is set only after OpenGL and every picture are ready; each failure returns before
    // reaching it.
    game.session.glReady = true;
    return "";
}

std::string WindowedGame::Show(QSize size) {
    if (!window) {
        const std::string error = Prepare(size);
        if (!error.empty()) return error;
    }
    window->show();
    // A window that never becomes exposed counts as a failure, not a hang.
    if (!QTest::qWaitForWindowExposed(window.get())) return "the main window was not shown";
    return "";
}

} // namespace velmora::testing
