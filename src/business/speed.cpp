/*
 * Sets and remembers the game speed. PauseForDialog stores the running speed in savedSpeed and
 * stops the game, and ResumeFromDialog restores that speed and sets savedSpeed back to -1.
 * TogglePause keeps its own remembered speed in toggledSpeed. ExitBuildModes resumes through
 * ResumeFromDialog only when build mode took the pause.
 */
#include "business/speed.h"

#include "core/calendar.h"
#include "core/game.h"

namespace velmora {

void SetSpeed(Game& game, int32_t level) {
    game.frontend.SetSpeedControls(level);
    game.state.speedLevel = level;
}

void PauseForDialog(Game& game, bool force) {
    if (!force && game.settings.pauseDialogs == 0) return;
    if (game.state.speedLevel == 0) return;
    // A speed still saved from an earlier dialog is restored first, so the speed stored next is
    // the newest running one.
    if (game.state.savedSpeed >= 0) ResumeFromDialog(game, false);
    game.state.savedSpeed = game.state.speedLevel;
    SetSpeed(game, 0);
}

void ResumeFromDialog(Game& game, bool force) {
    if (!force && game.settings.pauseDialogs == 0) return;
    if (game.state.savedSpeed == -1) return;
    SetSpeed(game, game.state.savedSpeed);
    game.state.savedSpeed = -1;
    game.state.suppressCatchUp = -1;
}

void TogglePause(Game& game) {
    if (GameBlocked(game)) return;
    ExitBuildModes(game);
    GameState& s = game.state;
    if (s.speedLevel != 0) {
        s.toggledSpeed = s.speedLevel;
        SetSpeed(game, 0);
    } else {
        SetSpeed(game, s.toggledSpeed > 0 ? s.toggledSpeed : kNormalSpeed);
    }
}

bool GameBlocked(const Game& game) {
    const GameState& s = game.state;
    if (NoGameLoaded(s)) return true;
    // Blocked on the month's last day from 15:00 through 15:29; a console-typed day beyond the
    // month's length never matches.
    return s.gameDay == DaysInMonth(s) && s.gameHour == 15 && s.gameMinute <= 29;
}

void ExitBuildModes(Game& game) {
    BuildMode& mode = game.build;
    if (!mode.buildFlag && !mode.demolishFlag) return;
    game.frontend.SetPreviewBlink(false);
    mode.description = BuildDescription{};
    mode.buildFlag = mode.demolishFlag = false;
    game.frontend.SetPlayFieldCursor(PlayFieldCursor::Normal);
    game.frontend.RenderScene(true);
    if (mode.pausedByBuild) {
        mode.pausedByBuild = false;
        // Forced, so the pause build mode took is undone even when dialogs are set not to pause.
        ResumeFromDialog(game, true);
    }
}

} // namespace velmora
