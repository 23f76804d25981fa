/*
 * SetSpeed updates the controls and the state together. Dialogs park the speed in savedSpeed (-1
 * for none), and TogglePause parks it in toggledSpeed. Unforced dialog calls do nothing while
 * pauseDialogs is 0.
 */
#include "core/speed.h"

#include "core/game.h"
#include "hotel/build_mode.h"

namespace velmora {

void SetSpeed(Game& game, int32_t level) {
    game.frontend.SetSpeedControls(level);
    game.state.speedLevel = level;
}

void PauseForDialog(Game& game, bool force) {
    if (!force && game.settings.pauseDialogs == 0) return;
    if (game.state.speedLevel == 0) return;
    // A pause that is already saved is resumed first, so the older saved speed is the one kept.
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
        // No earlier speed is remembered, so the game resumes at kNormalSpeed.
        SetSpeed(game, s.toggledSpeed > 0 ? s.toggledSpeed : kNormalSpeed);
    }
}

} // namespace velmora
