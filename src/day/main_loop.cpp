/*
 * Paces the game: each pass waits out the rest of an interval that depends on the hour and the
 * speed, lets window and audio events run, then runs one or more simulation ticks, with the
 * Christmas check after each tick. The ambience and New Year fireworks are then set once per pass.
 * FrameClock carries the tick count from pass to pass, and TicksToRun turns the time since the
 * last pass into the number of ticks to catch up.
 */
#include "day/main_loop.h"

#include "base/numeric.h"
#include "business/accounts.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "day/tick.h"

namespace velmora {
namespace {
constexpr int kFireworkFadeMs = 500;
constexpr unsigned kChristmasModuleFlags = 0x80000; // stops at the end instead of repeating
} // namespace

// E.g. the daytime 28 ms becomes 50 at slow speed and 14 at fast; the night's 14 becomes 25 or 7.
int PassInterval(int16_t gameHour, int32_t speedLevel) {
    int interval = (gameHour >= 7 && gameHour <= 22) ? 28 : 14;
    if (speedLevel == 1) interval = ToInt32(interval * 1.8);
    if (speedLevel == 3) interval = interval / 2;
    return interval;
}

// E.g. an interval of 28 and 90 ms elapsed run 3 ticks; 2000 ms would give 71, over 50, so only
// one.
int TicksToRun(uint32_t nowTick, uint32_t lastTick, int interval, bool suppressCatchUp, bool frameSkipping) {
    if (suppressCatchUp || !frameSkipping || interval <= 0) return 1;
    // The tick counter wraps after 49 days; unsigned subtraction keeps the elapsed time right.
    const uint32_t elapsed = nowTick - lastTick;
    const uint32_t n = elapsed / static_cast<uint32_t>(interval);
    return (n < 1 || n > 50) ? 1 : static_cast<int>(n);
}

namespace {

// Christmas music at 13:00 on 24 December, for players who listen to music.
void ChristmasMusic(Game& game) {
    const GameState& s = game.state;
    if (s.gameMonth != 12 || s.gameDay != 24 || s.gameHour != 13 || s.gameMinute != 0) return;
    if (game.settings.musicState && game.settings.volumeModules != 0)
        game.sound.PlayJingle("xmas.mo3", false, kChristmasModuleFlags);
}

// Fireworks from midnight to 09:00 on New Year's Day; at nine they fade out.
void NewYearFireworks(Game& game) {
    const GameState& s = game.state;
    const bool newYearMorning = s.gameMonth == 1 && s.gameDay == 1 && s.gameHour < 9;
    if (game.sound.SlotIsPlaying(kFireworkSlot) && !game.sound.SlotIsFading(kFireworkSlot)) {
        if (!newYearMorning) game.sound.FadeOutSlot(kFireworkSlot, kFireworkFadeMs);
    } else if (newYearMorning && game.settings.volumeBackground != 0) {
        game.sound.PlaySound(kFireworkSound, kLoopFlag, kFireworkSlot, true);
    }
}

} // namespace

int RunMainLoopPass(Game& game, FrameClock& frameClock) {
    GameState& s = game.state;
    const int interval = PassInterval(s.gameHour, s.speedLevel);
    s.suppressCatchUp = 0;
    if (NoGameLoaded(s)) {
        game.clock.Sleep(50);
        game.frontend.ProcessEvents();
        game.sound.DeliverAudioEvents();
        return 0;
    }
    frameClock.nowTick = game.clock.TickCount();
    const uint32_t elapsed = frameClock.nowTick - frameClock.lastTick;
    // nowTick is read before this sleep, so the time slept counts toward the next pass's catch-up.
    if (elapsed < static_cast<uint32_t>(interval)) game.clock.Sleep(interval - static_cast<int>(elapsed));
    game.frontend.ProcessEvents();
    game.sound.DeliverAudioEvents();
    if (game.tutorialStep > 0) game.hooks.tutorial->Update(game);

    // suppressCatchUp was cleared at the top of the pass, so only what ran since then, the events
    // or the tutorial, can set it and keep this pass to one tick.
    const int n = TicksToRun(frameClock.nowTick, frameClock.lastTick, interval, IsSet(s.suppressCatchUp),
                             game.settings.frameSkipping != 0);
    frameClock.lastTick = frameClock.nowTick;
    if (EndAfterTamperedMoney(game)) return 0;
    int ran = 0;
    if (s.speedLevel != 0) {
        for (int i = 0; i < n; ++i, ++ran) {
            SimulationTick(game, false);
            ChristmasMusic(game);
        }
        game.frontend.RefreshFrame();
    }
    game.sound.SetAmbiencePattern((s.gameHour > 22 || s.gameHour < 6) ? 2 : 4);
    NewYearFireworks(game);
    return ran;
}

} // namespace velmora
