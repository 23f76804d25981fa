// The one way the program ends: the sound fades, the automatic savegame and the settings are written,
// the drawing surface and the audio are released, and the program either ends, hands over to a program
// the live update left, or starts itself again after an update. What needs the windows, the GL surface
// or the audio library is asked of a ShutdownEnvironment, so every path is tested without them.
#pragma once

#include "core/session.h"

#include <filesystem>
#include <string>

namespace velmora {

class Game;

class ShutdownEnvironment {
public:
    virtual ~ShutdownEnvironment() = default;
    // Slides the music's module and stream channels to silence.
    virtual void FadeOutMusic(int milliseconds) = 0;
    virtual void CloseAllWindows() = 0;
    // Frees the textures and font lists and the drawing context.
    virtual void ReleaseGraphics() = 0;
    // Waits while window events run.
    virtual void Wait(int milliseconds) = 0;
    // Stops the ambience and frees the audio library.
    virtual void FreeAudio() = 0;
    // Starts the program the live update left, with its arguments; false when it could not be started.
    virtual bool StartProgram(const PendingProgram& program) = 0;
    // Starts this program again once this one has ended, in the same mode.
    virtual void RestartProgram(bool portable) = 0;
};

enum class ShutdownOutcome {
    AlreadyRunning,    // a second call while the first one runs
    Ended,             // settings saved
    EndedBeforeStart,  // start-up never finished: nothing saved
    RanPendingCommand, // the live update's program runs
    Restarting,        // the program starts again
};

// The running hotel's copy when the error prompt ended the program: beside the automatic savegame,
// never over it ("Rettungskopie.sav", or with a number when that name is taken).
std::filesystem::path RescueSavegamePath(const std::filesystem::path& saveFolder);

ShutdownOutcome Shutdown(Game& game, ShutdownEnvironment& environment);

// How long the shutdown lets "Ende.ogg" sound while the music fades.
constexpr double kFarewellSeconds = 1.9;

} // namespace velmora
