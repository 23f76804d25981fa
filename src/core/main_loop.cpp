/*
 * Paces the main loop. Each pass sleeps off what is left of an interval set by the game hour and
 * the speed level, handles frontend events, runs one or more simulation ticks and sets the
 * ambience pattern. FrameClock's lastTick has to persist from one pass to the next, because the
 * elapsed time is measured from it.
 */
#include "core/main_loop.h"

#include "core/game.h"
#include "core/numeric.h"
#include "core/tick.h"

namespace velmora {

// Hours 7..22 use 28 and the other hours 14. Speed 1 stretches 28 to 28 × 1.8 = 50.4 before
// ToInt32, and speed 3 halves it to 14, or to 7 at night.
int PassInterval(int16_t gameHour, int32_t speedLevel) {
    int interval = (gameHour >= 7 && gameHour <= 22) ? 28 : 14;
    if (speedLevel == 1) interval = ToInt32(interval * 1.8);
    if (speedLevel == 3) interval = interval / 2;
    return interval;
}

// With catch-up allowed, a pass that finds 3.5 intervals elapsed runs 3 ticks; fewer than one
// interval, or more than 50, falls back to a single tick.
int TicksToRun(uint32_t nowTick, uint32_t lastTick, int interval, bool suppressCatchUp, bool frameSkipping) {
    if (suppressCatchUp || !frameSkipping || interval <= 0) return 1;
    // The tick counter wraps after 49 days; unsigned subtraction keeps the elapsed time right.
    const uint32_t elapsed = nowTick - lastTick;
    const uint32_t n = elapsed / static_cast<uint32_t>(interval);
    return (n < 1 || n > 50) ? 1 : static_cast<int>(n);
}

int RunMainLoopPass(Game& game, FrameClock& frameClock) {
    GameState& s = game.state;
    const int interval = PassInterval(s.gameHour, s.speedLevel);
    // Cleared before events are processed; TicksToRun sees it set only if something during this
    // pass sets it again.
    s.suppressCatchUp = 0;
    if (NoGameLoaded(s)) {
        game.clock.Sleep(50);
        game.frontend.ProcessEvents();
        return 0;
    }
    frameClock.nowTick = game.clock.TickCount();
    const uint32_t elapsed = frameClock.nowTick - frameClock.lastTick;
    if (elapsed < static_cast<uint32_t>(interval)) game.clock.Sleep(interval - static_cast<int>(elapsed));
    game.frontend.ProcessEvents();

    const int n = TicksToRun(frameClock.nowTick, frameClock.lastTick, interval, IsSet(s.suppressCatchUp),
                             game.settings.frameSkipping != 0);
    // lastTick takes the value read before the sleep, so the time slept counts toward the next
    // pass's elapsed time.
    frameClock.lastTick = frameClock.nowTick;
    int ran = 0;
    // At speed level 0 no tick runs and the pass returns 0, yet events and ambience are still
    // handled.
    if (s.speedLevel != 0) {
        for (int i = 0; i < n; ++i, ++ran)
            SimulationTick(game, false);
        game.frontend.RefreshFrame();
    }
    game.sound.SetAmbiencePattern((s.gameHour > 22 || s.gameHour < 6) ? 2 : 4);
    return ran;
}

} // namespace velmora
