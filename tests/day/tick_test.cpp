/*
 * Tests SimulationTick, where each tick moves the game clock 2 minutes. A paused game moves only
 * when the tick is forced, and a game without a hotel never moves. The other tests trace the
 * month-end warnings, the forecast and the inspection through a short month, the warning and
 * forecast texts, a bound on cinema income, the ambience at six, the billboard cooldown, and the
 * New Year shift of the income histories.
 */
#include "day/tick.h"

#include <gtest/gtest.h>

#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// The date is checked before each tick, so it returns at once if the game is already there. A day
// is 720 ticks of 2 minutes, so the guard allows about 40 days before failing.
void RunUntil(testing::TestGame& t, int day, int hour, int minute) {
    const GameState& s = t.game.state;
    for (int guard = 0; guard < 720 * 40; ++guard) {
        if (s.gameDay == day && s.gameHour == hour && s.gameMinute == minute) return;
        SimulationTick(t.game, true);
    }
    FAIL() << "never reached " << day << " " << hour << ":" << minute;
}

TEST(Tick, PausedGameOnlyMovesWhenForced) {
    testing::TestGame t;
    t.Found(1);
    SetSpeed(t.game, 0);
    SimulationTick(t.game, false);
    EXPECT_EQ(t.game.state.gameMinute, 0);
    SimulationTick(t.game, true);
    // A forced tick moves the clock 2 minutes even at speed 0.
    EXPECT_EQ(t.game.state.gameMinute, 2);
}

TEST(Tick, NothingHappensWithoutAHotel) {
    testing::TestGame t;
    SimulationTick(t.game, true);
    EXPECT_EQ(t.game.state.gameMinute, 0);
}

TEST(Tick, MonthEndWarningsComeOnTheirDaysInAShortMonth) {
    testing::TestGame t;
    // The game starts on the virtual clock's date in a 28-day month, so the inspection falls on
    // the 28th.
    t.clock = VirtualClock({2023, 2, 1}, 0);
    t.Found(1); // three singles and one double: severely short of double rooms
    for (int slot : {1, 2, 3, 5})
        t.game.state.foodStock[slot] = 50000; // no shortage gets in the way
    RunUntil(t, 18, 14, 58);
    // The warning has not fired at 14:58 on the 18th. One tick later, at 15:00, it fires and
    // roomBalanceWarned becomes -1.
    EXPECT_EQ(t.game.state.roomBalanceWarned, 0);
    SimulationTick(t.game, true);
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().text, RoomBalanceWarningText(2, 0));
    EXPECT_EQ(t.frontend.messages.back().styleOrMood, 2);
    EXPECT_EQ(t.game.state.roomBalanceWarned, -1);

    RunUntil(t, 23, 15, 0);
    // The forecast names the 28th of month 2 as the day the taxes are due.
    EXPECT_EQ(t.frontend.messages.back().text, TaxForecastText(99, t.game.state.money, 28, 2, 0));
    EXPECT_EQ(t.frontend.starInspectionsOpened, 0);
    // No inspection has opened by the 23rd. It opens only when the 28th reaches 15:00.
    RunUntil(t, 28, 15, 0);
    EXPECT_EQ(t.frontend.starInspectionsOpened, 1);
}

TEST(Tick, WarningAndForecastTexts) {
    EXPECT_EQ(RoomBalanceWarningText(-1, 5), "\r\n\r\nZurzeit sind deine Zimmer nicht ausgeglichen.\r\nBaue mehr "
                                             "Einzelzimmer, um das Verhältnis auszugleichen.");
    // The amount uses a dot as the thousands separator, and the due date is written as day.month.
    // With 2 mishaps, a closing paragraph about mishaps is added.
    EXPECT_EQ(TaxForecastText(1100, 500, 30, 4, 2),
              "\r\n\r\nNach dem aktuellen Stand dürften deine Steuern am Monatsende zirka $ 1.100 betragen.\r\n\r\n"
              "Spare also am besten ein wenig Geld bis zum 30.04!\r\n\r\nAchte außerdem auf deinen Pannenstand. "
              "Versuche, keine weiteren Pannen zu bekommen!");
}

TEST(Tick, CinemaIncomeIsBoundedByGuestsAndCinemas) {
    for (const auto& [stars, maxIncome] : {std::pair{2, 900.0}, std::pair{0, 0.0}}) {
        testing::TestGame t;
        t.Found(1);
        t.Fill(kCinema, 4, 5, 6, 7);
        t.game.state.stars = static_cast<int16_t>(stars);
        t.game.state.guestCount = {60, 0, 0, 0, 0};
        double highest = 0;
        for (int day = 0; day < 20; ++day) {
            t.SetTime(14, 58);
            // Slot 31 of dailyIncome is the current day's, as the New Year test shows it moving to
            // slot 30.
            const double before = t.game.state.dailyIncome[31];
            SimulationTick(t.game, true);
            highest = std::max(highest, t.game.state.dailyIncome[31] - before);
            // Resetting the day each time keeps every tick away from the month-end work, so only
            // the daily income is measured.
            t.game.state.gameDay = 2; // stay clear of the month end
        }
        EXPECT_LE(highest, maxIncome) << stars;
        if (maxIncome > 0) {
            EXPECT_GT(highest, 0);
        }
        // rfind at position 0 returns 0 only when the last entry begins with the cinema income
        // prefix.
        EXPECT_EQ(t.game.eventLog.Entries().back().text.rfind("Einnahmen durch die Kinos: $ ", 0), 0u);
    }
}

TEST(Tick, AmbienceAtSixAndBillboardCooldown) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.billboardCooldown = 4;
    t.SetTime(5, 58);
    SimulationTick(t.game, true);
    EXPECT_EQ(t.sound.ambiencePattern, 3);
    // A single tick lowers the cooldown from 4 to 2.
    EXPECT_EQ(t.game.state.billboardCooldown, 2);
}

TEST(Tick, NewYearShiftsBothHistoriesAndRecomputesDaylight) {
    testing::TestGame t;
    t.Found(1);
    GameState& s = t.game.state;
    s.gameDay = 31, s.gameMonth = 12, s.gameHour = 23, s.gameMinute = 58;
    s.dailyIncome[31] = 5;
    s.monthlyIncome[12] = 7;
    // The tick from 23:58 on 31 December starts the new year. Each history moves back by one slot,
    // and sunrise and sunset are recomputed for 1 January.
    SimulationTick(t.game, true);
    EXPECT_EQ(s.dailyIncome[30], 5);
    EXPECT_EQ(s.monthlyIncome[11], 7);
    EXPECT_EQ(s.sunriseHour, 7); // 1 January
    EXPECT_EQ(s.sunsetHour, 16);
}

} // namespace
} // namespace velmora
