/*
 * These tests cover game pacing. PassInterval gives the milliseconds per tick from the hour and
 * speed. TicksToRun turns elapsed time into a number of ticks, and RunMainLoopPass sleeps on the
 * TestGame clock, then runs those ticks. PauseForDialog and ResumeFromDialog store the speed level
 * in savedSpeed and bring it back, with -1 meaning nothing is stored. Each test founds a hotel
 * first, which leaves speed level 2.
 */
#include "core/main_loop.h"

#include <gtest/gtest.h>

#include "core/numeric.h"
#include "core/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// At speed 1 the interval is 50 ms from 7 through 22 and 25 ms at 23 and 6. Speed 2 gives 28 by
// day and 14 at night, and speed 3 gives 14 and 7.
TEST(MainLoop, IntervalByHourAndSpeed) {
    struct Case {
        int hour, speed, interval;
    };
    for (const Case c :
         {Case{7, 1, 50}, {22, 1, 50}, {23, 1, 25}, {6, 1, 25}, {12, 2, 28}, {0, 2, 14}, {12, 3, 14}, {3, 3, 7}})
        EXPECT_EQ(PassInterval(static_cast<int16_t>(c.hour), c.speed), c.interval) << c.hour << " " << c.speed;
}

// The ticks run are elapsed time over the interval, so 200/28 gives 7. A backlog of 50 intervals
// runs in full, but 3000 ms (107 ticks) runs only one, and never fewer than one. With unsigned
// arithmetic, 100 - 0xFFFFFFF0 is 116, and 116/28 gives 4.
TEST(MainLoop, TicksToCatchUp) {
    EXPECT_EQ(TicksToRun(1200, 1000, 28, false, true), 7); // a 200 ms pass at normal speed by day
    EXPECT_EQ(TicksToRun(4000, 1000, 28, false, true), 1); // 107 overdue after a stall: only one runs
    EXPECT_EQ(TicksToRun(1000 + 50 * 28, 1000, 28, false, true), 50);
    EXPECT_EQ(TicksToRun(1010, 1000, 28, false, true), 1);       // less than one interval
    EXPECT_EQ(TicksToRun(1200, 1000, 28, true, true), 1);        // a dialog just closed
    EXPECT_EQ(TicksToRun(1200, 1000, 28, false, false), 1);      // frame skipping off
    EXPECT_EQ(TicksToRun(100, 0xFFFFFFF0u, 28, false, true), 4); // the tick counter wrapped
}

// At 200 ms elapsed, 7 ticks move gameMinute to 14, two game minutes per tick. The second call
// finds no time elapsed, so it advances the test clock by a full 28 ms interval and runs one tick.
TEST(MainLoop, PassSleepsForTheRestOfTheIntervalAndRunsTicks) {
    testing::TestGame t;
    t.Found(1);
    t.game.settings.frameSkipping = 1;
    FrameClock frameClock{t.clock.TickCount(), 0};
    t.clock.Advance(200);
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 7);
    EXPECT_EQ(t.game.state.gameMinute, 14);

    const uint32_t before = t.clock.TickCount();
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 1); // no time passed: it sleeps a whole interval
    EXPECT_EQ(t.clock.TickCount() - before, 28u);
}

// At speed 0 a pass runs no ticks, so the game clock stays at minute 0.
TEST(MainLoop, PausedGameRunsNoTicks) {
    testing::TestGame t;
    t.Found(1);
    SetSpeed(t.game, 0);
    FrameClock frameClock;
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 0);
    EXPECT_EQ(t.game.state.gameMinute, 0);
}

// The pause sets the speed to 0, both in the state and in the frontend's controls, and stores 3.
// Resuming restores 3, resets savedSpeed to -1 and sets suppressCatchUp.
TEST(Speed, DialogPauseRestoresTheSpeedAndSuppressesCatchUp) {
    testing::TestGame t;
    t.Found(1);
    SetSpeed(t.game, 3);
    PauseForDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(t.frontend.speedControlsLevel, 0);
    EXPECT_EQ(t.game.state.savedSpeed, 3);
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 3);
    EXPECT_EQ(t.game.state.savedSpeed, -1);
    EXPECT_TRUE(IsSet(t.game.state.suppressCatchUp));
}

// When pauseDialogs is 0, an unforced pause and an unforced resume change nothing. Only the forced
// calls (true) stop the game and restart it at 2.
TEST(Speed, WithoutPauseDialogsOnlyTheForcedPauseWorks) {
    testing::TestGame t;
    t.Found(1);
    t.game.settings.pauseDialogs = 0;
    PauseForDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 2);
    PauseForDialog(t.game, true);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    ResumeFromDialog(t.game, true);
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// The second pause finds speed 0 and must not store it over the stored 2, or resuming would leave
// the game paused.
TEST(Speed, PausingAnAlreadyPausedGameKeepsTheRememberedSpeed) {
    testing::TestGame t;
    t.Found(1);
    PauseForDialog(t.game, false);
    PauseForDialog(t.game, false); // a second dialog over the first
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

} // namespace
} // namespace velmora
