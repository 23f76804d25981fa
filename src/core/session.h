// What the running program knows about itself, beside the game: whether the drawing surface is up,
// whether start-up has finished, whether a tick is running, and the shutdown's own state.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// A program and its arguments, started without a shell.
struct PendingProgram {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    bool empty() const { return program.empty(); }
};

struct Session {
    bool glReady = false;         // set just before the OpenGL set-up
    bool startupFinished = false; // the start-up window is gone; status lines go to the log file only
    bool shutdownInProgress = false;
    // The player (closing question answered Yes) or the desktop (logging out) asked the program to end:
    // the main loop stops and the shutdown runs, saving as usual.
    bool endRequested = false;
    bool abortedByError = false;    // the error prompt's "Abbrechen" ended the program
    PendingProgram pendingProgram;  // what the live update wants run after the exit
    bool liveUpdateRunning = false; // a second live update must not start meanwhile
    int tickDepth = 0;              // ticks running now (the check-in and the inspection nest them)
    float twipsPerPixelX = 15;      // the screen's measure, as start-up found it
    float twipsPerPixelY = 15;
};

// While a tick runs, window events still happen (message boxes, the check-in's event processing); a
// command that replaces or writes the whole game must wait until the tick has returned.
inline bool TickInProgress(const Session& session) {
    return session.tickDepth > 0;
}

} // namespace velmora
