// The game window's start-up: every step in its order with its status line, from the version line to
// "Velmora wurde erfolgreich geladen.", and the greeting before the first pass of the main loop on the
// very first start. What a step needs of the windows, the sound and the drawing surface it asks of a
// StartupEnvironment, so the order and the texts are tested without a window.
#pragma once

#include <string>

#include "core/folders.h"

namespace velmora {

class Game;

struct ScreenFacts {
    int width = 0; // pixels
    int height = 0;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
};

class StartupEnvironment {
public:
    virtual ~StartupEnvironment() = default;
    virtual ScreenFacts Screen() = 0;
    // Waits while window events run (the start-up window stays responsive).
    virtual void Wait(int milliseconds) = 0;
    virtual void StartUpdateCheck() = 0;
    virtual void LoadSoundConfig() = 0;
    // Starts the audio library; the sound system tells the player itself when it fails.
    virtual void InitAudio() = 0;
    virtual bool SoundEnabled() = 0;
    virtual void StartImageLibrary() = 0;
    // The start-up window steps aside while the intro plays; this returns once the intro has ended.
    virtual void PlayIntro() = 0;
    // Loads the main window without showing it; it writes its own status lines.
    virtual void LoadMainWindow() = 0;
    virtual void LoadEventLogWindow() = 0;
    // The OpenGL set-up with the textures and fonts; false when the program cannot go on (the player
    // has been told why).
    virtual bool InitOpenGL() = 0;
    // The playlist, the music and the main window's music timer.
    virtual void StartMusic() = 0;
    virtual void LoadAmbience() = 0;
    virtual void ShowSoundState(bool enabled) = 0;
    // The start-up window goes, the main window appears with the focus on the play field.
    virtual void ShowMainWindow() = 0;
    virtual void ShowOptionsDialog() = 0;
};

// "major.minor.revision" of this build.
std::string VersionText();

enum class StartupOutcome { Running, ShutDown };

// The start-up sequence after the folders were chosen and made. ShutDown when the player ended the
// program in an error prompt, the update check found a new version (the updater runs once the game has
// ended), or the drawing surface could not be set up: the caller runs Shutdown.
StartupOutcome RunStartupSequence(Game& game, StartupEnvironment& environment, const CommandLineWords& words,
                                  double processorMhz);

// Before the first pass of the main loop: on the very first start of the program the manager greets
// the player and the options dialog opens.
void GreetOnFirstStart(Game& game, StartupEnvironment& environment);
// The manager's welcome on the first start.
std::string FirstStartGreeting();

// The small-screen warning's threshold (the text recommends more).
constexpr int kSmallScreenWidth = 700;
constexpr int kSmallScreenHeight = 500;

} // namespace velmora
