#include "shell/shutdown.h"

#include <system_error>

#include "base/numeric.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "persistence/autosave.h"
#include "persistence/savegame_format.h"
#include "shell/settings_store.h"

namespace velmora {
namespace {

constexpr int kFadeMs = 500;
constexpr int kWaitStepMs = 10;
constexpr int kRescueNames = 100;

// The error prompt's "Abbrechen" skips the automatic savegame (the game may be in any state), but the
// hotel is the player's work: it is kept in a copy of its own.
void WriteRescueCopy(Game& game) {
    const auto file = RescueSavegamePath(game.folders.saveFolder);
    if (file.empty()) return;
    const std::string lastFile = game.settings.lastSavegameFile;
    SaveGame(game, file);
    game.settings.lastSavegameFile = lastFile;
}

// Lets "Ende.ogg" be heard; a clock that passes midnight ends the wait.
void WaitForFarewell(Game& game, ShutdownEnvironment& environment, double t0) {
    for (;;) {
        const double now = game.clock.SecondsOfDay();
        if (now < t0 || now > t0 + kFarewellSeconds) return;
        environment.Wait(kWaitStepMs);
    }
}

void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace

std::filesystem::path RescueSavegamePath(const std::filesystem::path& saveFolder) {
    if (saveFolder.empty()) return {};
    std::error_code error;
    for (int n = 1; n <= kRescueNames; ++n) {
        const std::string name = n == 1 ? "Rettungskopie" : "Rettungskopie (" + std::to_string(n) + ")";
        const auto file = saveFolder / (name + ".sav");
        if (!std::filesystem::exists(file, error) && !error) return file;
    }
    return {};
}

ShutdownOutcome Shutdown(Game& game, ShutdownEnvironment& environment) {
    Session& session = game.session;
    if (session.shutdownInProgress) return ShutdownOutcome::AlreadyRunning;
    game.startupLog.Close();
    session.shutdownInProgress = true;
    game.sound.SetAmbiencePattern(1);

    GameState& s = game.state;
    double t0 = game.clock.SecondsOfDay();
    if (!IsSet(s.quitRequested)) {
        game.frontend.ProcessEvents();
        game.sound.PlaySound(kFarewellSound, 0, kLongSoundSlot, true);
        environment.FadeOutMusic(kFadeMs);
        t0 = game.clock.SecondsOfDay();
        if (!NoGameLoaded(s) && game.settings.autoSave != 0) SaveAutomaticGame(game);
    } else if (session.abortedByError && !NoGameLoaded(s)) {
        WriteRescueCopy(game);
    }
    s.quitRequested = kTrue;
    s.money = kNoGameMoney;

    environment.CloseAllWindows();
    if (session.glReady) environment.ReleaseGraphics();
    if (session.glReady && session.pendingProgram.empty()) WaitForFarewell(game, environment, t0);
    environment.FreeAudio();

    if (!session.pendingProgram.empty()) {
        SaveSettings(game);
        environment.StartProgram(session.pendingProgram);
        return ShutdownOutcome::RanPendingCommand;
    }
    // A player who ended the program in the error prompt does not get it back by a restart.
    if (game.settings.justUpdated && !session.abortedByError) {
        environment.RestartProgram(game.folders.portableMode);
        return ShutdownOutcome::Restarting;
    }
    if (!session.glReady) return ShutdownOutcome::EndedBeforeStart;
    SaveSettings(game);
    RemoveQuietly(game.folders.dataFolder / "minimap.bmp");
    return ShutdownOutcome::Ended;
}

} // namespace velmora
