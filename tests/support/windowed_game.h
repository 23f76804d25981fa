// A game shown in a real main window with its OpenGL play field and every picture loaded, on the X server
// of the tests: the Qt frontend with recording sound, a virtual clock and a fixed seed.
#pragma once

#include <QSize>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "core/window_opener.h"
#include "mainwindow/frontend_qt.h"
#include "mainwindow/main_window.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

namespace velmora::testing {

// Opens through the opener set later (the game's windows need the main window, which needs an opener).
class ForwardingOpener final : public WindowOpener {
public:
    WindowOpener* target = nullptr;
    bool Available(GameWindow window) const override { return target && target->Available(window); }
    void Open(GameWindow window) override {
        if (target) target->Open(window);
    }
};

struct WindowedGame {
    FrontendQt frontend;
    RecordingSound sound;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{7};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    ForwardingOpener opener; // opens nothing until given a target
    std::unique_ptr<FrmSpielfeld> window;

    WindowedGame();
    ~WindowedGame();
    // In the game's own order: the main window loaded at this size but hidden, its drawing surface set up and
    // the pictures loaded; the reason when that fails.
    std::string Prepare(QSize size);
    // Prepares the window (unless that was done) and shows it; the reason when that fails.
    std::string Show(QSize size);
};

} // namespace velmora::testing
