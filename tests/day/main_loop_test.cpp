/*
 * Tests the main loop's timing and its seasonal sounds. PassInterval and TicksToRun are checked as
 * pure functions; RunMainLoopPass is driven through a TestGame whose virtual clock, frontend and
 * sound stubs record what happened. A FrameClock is carried from one pass to the next, so each
 * pass measures the time since the one before. The dialog pause and resume cases check how the
 * speed level is saved and restored.
 */
#include "day/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/numeric.h"
#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(MainLoop, IntervalByHourAndSpeed) {
    struct Case {
        int hour, speed, interval;
    };
    // At speed 1, hours 23 and 6 give half the daytime interval. Each step up in speed roughly
    // halves it again, and night halves it once more: at speed 3, noon gives 14 and 3 o'clock
    // gives 7.
    for (const Case c :
         {Case{7, 1, 50}, {22, 1, 50}, {23, 1, 25}, {6, 1, 25}, {12, 2, 28}, {0, 2, 14}, {12, 3, 14}, {3, 3, 7}})
        EXPECT_EQ(PassInterval(static_cast<int16_t>(c.hour), c.speed), c.interval) << c.hour << " " << c.speed;
}

TEST(MainLoop, TicksToCatchUp) {
    // 200 ms divided by an interval of 28 gives 7 whole intervals (196 ms), so 7 ticks run.
    EXPECT_EQ(TicksToRun(1200, 1000, 28, false, true), 7); // a 200 ms pass at normal speed by day
    EXPECT_EQ(TicksToRun(4000, 1000, 28, false, true), 1); // 107 overdue after a stall: only one runs
    // A backlog of exactly 50 intervals is still caught up in full, while the 107 intervals above
    // collapse to a single tick.
    EXPECT_EQ(TicksToRun(1000 + 50 * 28, 1000, 28, false, true), 50);
    EXPECT_EQ(TicksToRun(1010, 1000, 28, false, true), 1);       // less than one interval
    // The fourth argument matches the suppressCatchUp flag that ResumeFromDialog sets in a later
    // test.
    EXPECT_EQ(TicksToRun(1200, 1000, 28, true, true), 1);        // a dialog just closed
    EXPECT_EQ(TicksToRun(1200, 1000, 28, false, false), 1);      // frame skipping off
    // The unsigned subtraction 100 - 0xFFFFFFF0 wraps to 116 ms, and 116 / 28 gives 4 ticks.
    EXPECT_EQ(TicksToRun(100, 0xFFFFFFF0u, 28, false, true), 4); // the tick counter wrapped
}

// Each tick moves the game clock by 2 minutes, so 7 ticks take gameMinute from 0 to 14.
TEST(MainLoop, PassSleepsForTheRestOfTheIntervalAndRunsTicks) {
    testing::TestGame t;
    t.Found(1);
    t.game.settings.frameSkipping = 1;
    FrameClock frameClock{t.clock.TickCount(), 0};
    t.clock.Advance(200);
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 7);
    EXPECT_EQ(t.game.state.gameMinute, 14);

    const uint32_t before = t.clock.TickCount();
    // The virtual clock is advanced by the sleep itself, so the elapsed 28 ms proves the pass
    // waited one full interval before its tick.
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 1); // no time passed: it sleeps a whole interval
    EXPECT_EQ(t.clock.TickCount() - before, 28u);
}

TEST(MainLoop, PausedGameRunsNoTicks) {
    testing::TestGame t;
    t.Found(1);
    SetSpeed(t.game, 0);
    FrameClock frameClock;
    // At speed 0 no tick runs at all, and the result is 0 rather than the minimum of 1.
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 0);
    EXPECT_EQ(t.game.state.gameMinute, 0);
}

TEST(Speed, DialogPauseRestoresTheSpeedAndSuppressesCatchUp) {
    testing::TestGame t;
    t.Found(1);
    SetSpeed(t.game, 3);
    // A second argument of false means an ordinary, unforced dialog pause, which still pauses here
    // because pauseDialogs keeps its default.
    PauseForDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(t.frontend.speedControlsLevel, 0);
    EXPECT_EQ(t.game.state.savedSpeed, 3);
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 3);
    // A savedSpeed of -1 marks that no speed is being remembered.
    EXPECT_EQ(t.game.state.savedSpeed, -1);
    EXPECT_TRUE(IsSet(t.game.state.suppressCatchUp));
}

// The fields are written directly, with no tick run, so the date changes without any of its side
// effects.
void SetDate(testing::TestGame& t, int month, int day, int hour, int minute) {
    t.game.state.gameMonth = static_cast<int16_t>(month);
    t.game.state.gameDay = static_cast<int16_t>(day);
    t.game.state.gameHour = static_cast<int16_t>(hour);
    t.game.state.gameMinute = static_cast<int16_t>(minute);
}

TEST(MainLoop, NewYearFireworksLoopUntilNineThenFadeOut) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.speedLevel = 0; // the sky does not wait for the clock
    FrameClock frameClock{t.clock.TickCount(), 0};
    SetDate(t, 1, 1, 8, 58);
    // With speed 0 no tick advances the date, so both passes see 8:58 on the first of January.
    RunMainLoopPass(t.game, frameClock);
    RunMainLoopPass(t.game, frameClock); // already playing: once is enough
    EXPECT_EQ(std::count(t.sound.played.begin(), t.sound.played.end(), "firework.ogg"), 1);
    EXPECT_TRUE(t.sound.slotCalls.empty());

    SetDate(t, 1, 1, 9, 0);
    RunMainLoopPass(t.game, frameClock);
    RunMainLoopPass(t.game, frameClock); // fading: left alone
    // Only one fade is started, although two passes run at 9:00.
    EXPECT_EQ(t.sound.slotCalls, (std::vector<std::string>{"fade:9:500"}));
    // Four passes have run on this game (two at 8:58, two at 9:00), and each one delivers audio
    // events.
    EXPECT_EQ(t.sound.audioEventDeliveries, 4); // every pass hands on the ends of fades

    testing::TestGame quiet;
    quiet.Found(1);
    quiet.game.state.speedLevel = 0;
    // With the background volume at 0, the fireworks never start, even inside their time window.
    quiet.game.settings.volumeBackground = 0;
    SetDate(quiet, 1, 1, 0, 30);
    RunMainLoopPass(quiet.game, frameClock);
    EXPECT_TRUE(quiet.sound.played.empty());
}

TEST(MainLoop, ChristmasMusicAtOneOnTheTwentyFourth) {
    struct Case {
        bool musicState;
        int16_t volumeModules;
        int day;
        bool plays;
    };
    // The jingle needs all three conditions: music switched on, a module volume above 0, and the
    // 24th. Each case removes one of them.
    for (const Case c :
         {Case{true, 50, 24, true}, {false, 50, 24, false}, {true, 0, 24, false}, {true, 50, 23, false}}) {
        testing::TestGame t;
        t.Found(1);
        t.game.settings.musicState = c.musicState;
        t.game.settings.volumeModules = c.volumeModules;
        SetDate(t, 12, c.day, 12, 58);
        FrameClock frameClock{t.clock.TickCount(), 0};
        // At the default speed, 100 ms covers 3 intervals of 28. That makes 3 ticks of 2 minutes,
        // taking 12:58 to 13:04.
        t.clock.Advance(100);
        RunMainLoopPass(t.game, frameClock);
        EXPECT_EQ(t.game.state.gameHour, 13);
        EXPECT_EQ(std::count(t.sound.played.begin(), t.sound.played.end(), "jingle:xmas.mo3"), c.plays ? 1 : 0)
            << c.musicState << " " << c.volumeModules << " " << c.day;
    }
}

TEST(Speed, WithoutPauseDialogsOnlyTheForcedPauseWorks) {
    testing::TestGame t;
    t.Found(1);
    t.game.settings.pauseDialogs = 0;
    PauseForDialog(t.game, false);
    // With pauseDialogs off, an unforced pause leaves the default speed of 2 untouched.
    EXPECT_EQ(t.game.state.speedLevel, 2);
    PauseForDialog(t.game, true);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    ResumeFromDialog(t.game, true);
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

TEST(Speed, PausingAnAlreadyPausedGameKeepsTheRememberedSpeed) {
    testing::TestGame t;
    t.Found(1);
    PauseForDialog(t.game, false);
    // The second pause must not overwrite the remembered speed with the 0 set by the first, or the
    // resume would leave the game paused.
    PauseForDialog(t.game, false); // a second dialog over the first
    ResumeFromDialog(t.game, false);
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

} // namespace
} // namespace velmora
