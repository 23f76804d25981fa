// The pacing of the main loop: how long one pass lasts and how many ticks it runs.
#pragma once

#include <cstdint>

namespace velmora {

class Game;

// Milliseconds of one pass: 28 by day, 14 at night (23:00-06:59); slow x1.8, fast halved.
int PassInterval(int16_t gameHour, int32_t speedLevel);
// Ticks to run for the time since the last pass: one, or with frame skipping the overdue ones
// (one again when more than 50 are overdue).
int TicksToRun(uint32_t nowTick, uint32_t lastTick, int interval, bool suppressCatchUp, bool frameSkipping);

struct FrameClock {
    uint32_t lastTick = 0;
    uint32_t nowTick = 0;
};

// One pass: waits for the rest of the interval, lets window events run, runs the ticks and draws
// one frame. Returns the number of ticks run.
int RunMainLoopPass(Game& game, FrameClock& frameClock);

} // namespace velmora
