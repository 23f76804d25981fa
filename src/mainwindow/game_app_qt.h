// The running game on the desktop: one Game with the real ports (the Qt frontend, the audio library on
// SDL, the system clock, the desktop's opener), the start-up with its window, the main loop, the windows
// that commands open, and the shutdown. velmora_main.cpp only reads the command line and calls RunGame.
#pragma once

#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct GameOptions {
    // The game's own command-line words ("PORTABLE", "NOSOUND", ...), joined by blanks.
    std::string commandLine;
    std::optional<uint64_t> seed;
    // Started again by an update or a shutdown's restart: waits for the ending instance to let go.
    bool restarted = false;
    // A savegame to start with instead of the automatic one.
    std::string loadFile;
    // Takes a picture of the main window once the game runs, then ends without saving anything.
    std::string screenshotFile;
    QSize windowSize;
};

// Runs the game until it ends; the program's exit code.
int RunGame(const GameOptions& options);

} // namespace velmora
