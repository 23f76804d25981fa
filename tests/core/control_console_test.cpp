/*
 * Tests ControlConsole, which copies game values into text fields on Load and writes them back on
 * Close. Money changes go through the bookings as income or expense rather than being set
 * directly. Minutes are made even, and out-of-range dates or hours are kept until their unit rolls
 * over. Stars take effect at once, but the build menu follows only on Close. SecretKeySequence
 * reports when the typed keys complete its sequence.
 */
#include "core/control_console.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/calendar.h"
#include "core/tick.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(ControlConsole, OpenAndCloseChangesNothing) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.money = -250; // even a negative balance stays as it is
    const GameState before = t.game.state;
    ControlConsole console(t.game);
    console.Load();
    console.Close();
    EXPECT_EQ(t.game.state.money, before.money);
    EXPECT_EQ(t.game.state.gameDay, before.gameDay);
    EXPECT_EQ(t.game.state.gameMinute, before.gameMinute);
    EXPECT_EQ(t.game.state.mishapCount, before.mishapCount);
    // A zero sum of the day's income and expenses shows that nothing was booked.
    EXPECT_EQ(t.game.state.dailyIncome[31] + t.game.state.dailyExpenses[31], 0);
}

TEST(ControlConsole, MoneyGoesThroughTheBookings) {
    testing::TestGame t;
    t.Found(2); // 10000
    ControlConsole console(t.game);
    console.Load();
    // The dots and the dollar sign are dropped, leaving 25000.
    console.MoneyEdited("25.000$");
    EXPECT_EQ(console.money, "25000");
    console.Close();
    EXPECT_EQ(t.game.state.money, 25000);
    // From 10000 to 25000 books 15000 as income.
    EXPECT_EQ(t.game.state.dailyIncome[31], 15000);
    console.Load();
    console.MoneyEdited("1000");
    // Leaving the field books at once, without Close: from 25000 to 1000 gives an expense of
    // 24000.
    console.MoneyLostFocus();
    EXPECT_EQ(t.game.state.dailyExpenses[31], 24000);
}

TEST(ControlConsole, OddMinutesBecomeEvenAndOddDatesCarryOver) {
    testing::TestGame t;
    t.Found(1);
    ControlConsole console(t.game);
    console.Load();
    console.minute = "7";
    console.day = "40";
    console.month = "4";
    console.hour = "23";
    console.Close();
    // Minute 7 is stored as 6, while day 40 is kept as typed.
    EXPECT_EQ(t.game.state.gameMinute, 6);
    EXPECT_EQ(t.game.state.gameDay, 40);
    t.game.state.gameMinute = 58;
    // At 23:58 the next tick passes midnight to day 41, which April cannot hold, so the date
    // becomes 1 May.
    SimulationTick(t.game, true); // midnight: day 41 is beyond April
    EXPECT_EQ(t.game.state.gameDay, 1);
    EXPECT_EQ(t.game.state.gameMonth, 5);
}

TEST(ControlConsole, StarsAtOnceAndTheMenuFollowsOnClose) {
    testing::TestGame t;
    t.Found(1);
    // Counts the visible build menu entries, skipping the "-" separators.
    auto visibleRooms = [&] {
        int n = 0;
        for (const auto& entry : t.game.buildMenu)
            n += entry.visible && entry.caption != "-";
        return n;
    };
    const int atZero = visibleRooms();
    ControlConsole console(t.game);
    console.Load();
    console.MoveStarsSlider(4);
    EXPECT_EQ(t.game.state.stars, 4);
    // The stars change at once, but the menu has not yet been refreshed.
    EXPECT_EQ(visibleRooms(), atZero);
    console.Close();
    EXPECT_GT(visibleRooms(), atZero);
    console.SelectDifficulty(2);
    // Selection index 2 stores difficulty 3.
    EXPECT_EQ(t.game.state.difficulty, 3);
}

TEST(ControlConsole, AnySixteenBitValueKeepsTheGameRunning) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.foodStock = {0, 1000000000, 1000000000, 1000000000, 0, 1000000000}; // no mishap ends the game
    ControlConsole console(t.game);
    // 65535 and 99999999 lie beyond a 16-bit signed value.
    for (const char* value : {"32767", "0", "65535", "99999999"}) {
        console.Load();
        console.day = console.month = console.year = console.hour = console.minute = console.mishaps = value;
        console.Close();
        // Every value is carried back into range when its unit next rolls over, at the latest at the change of
        // month, which comes within two months of days.
        for (int i = 0; i < 62 * 720; ++i)
            SimulationTick(t.game, true);
        const GameState& s = t.game.state;
        EXPECT_TRUE(s.gameMinute >= 0 && s.gameMinute <= 58) << value;
        EXPECT_TRUE(s.gameHour >= 0 && s.gameHour <= 23) << value;
        EXPECT_TRUE(s.gameDay >= 1 && s.gameDay <= 31) << value;
        EXPECT_TRUE(s.gameMonth >= 1 && s.gameMonth <= 12) << value;
    }
}

// A value beyond its range stays until its own unit rolls over, as the console promises.
TEST(ControlConsole, OutOfRangeValuesStayUntilTheirUnitRollsOver) {
    struct Case {
        const char* field;
        const char* value;
    };
    // An hour of 30 lasts until its minute 58, a day of 40 until 23:58, a month of 13 (January after
    // December) until 23:58 of its 31st day; the next tick carries it.
    for (const Case& c : {Case{"hour", "30"}, Case{"day", "40"}, Case{"month", "13"}}) {
        SCOPED_TRACE(c.field);
        testing::TestGame t;
        t.Found(1);
        t.game.state.foodStock = {0, 1000000000, 1000000000, 1000000000, 0, 1000000000};
        ControlConsole console(t.game);
        console.Load();
        console.hour = "0";
        console.minute = "0";
        console.day = "1";
        const std::string name = c.field;
        (name == "hour" ? console.hour : name == "day" ? console.day : console.month) = c.value;
        console.Close();
        const GameState& s = t.game.state;
        auto field = [&] { return name == "hour" ? s.gameHour : name == "day" ? s.gameDay : s.gameMonth; };
        // Reports the last tick before the tested unit rolls over: minute 58 for an hour, 23:58
        // for a day, and 23:58 on day 31 for a month.
        auto lastMoment = [&] {
            if (s.gameMinute != 58) return false;
            if (name == "hour") return true;
            if (s.gameHour != 23) return false;
            return name == "day" || s.gameDay == 31;
        };
        const int typed = field();
        // Close keeps the value exactly as typed.
        ASSERT_EQ(typed, std::stoi(c.value));
        while (!lastMoment()) {
            SimulationTick(t.game, true);
            ASSERT_EQ(field(), typed) << s.gameDay << "." << s.gameMonth << " " << s.gameHour << ":" << s.gameMinute;
        }
        SimulationTick(t.game, true);
        EXPECT_NE(field(), typed);
        // DaysInMonth(s) reads the month and year from the state.
        EXPECT_TRUE(s.gameHour <= 23 && s.gameDay <= DaysInMonth(s) && s.gameMonth <= 12);
    }
}

// A typed amount beyond what a double holds is booked as the largest balance, never as infinity.
TEST(ControlConsole, AHugeAmountIsCappedBeforeItIsBooked) {
    testing::TestGame t;
    t.Found(1);
    ControlConsole console(t.game);
    console.Load();
    // Four hundred nines lie beyond what a double holds.
    console.MoneyEdited(std::string(400, '9'));
    console.Close();
    EXPECT_EQ(t.game.state.money, kMoneyCap);
    EXPECT_TRUE(std::isfinite(t.game.state.dailyIncome[31]));
    EXPECT_TRUE(std::isfinite(t.game.state.monthlyIncome[12]));
    // The founded hotel starts with 20000, so the income booked is the cap minus 20000.
    EXPECT_EQ(t.game.state.dailyIncome[31], kMoneyCap - 20000);
}

TEST(SecretKeySequence, OpensOnTheLastFiveCharacters) {
    SecretKeySequence keys;
    bool opened = false;
    // "xxQERP" does not complete the sequence, so Type returns false for each of these keys.
    for (char c : std::string("xxQERP"))
        opened = keys.Type(c);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(keys.Type('o'));
    // The next key no longer ends the sequence, so the sequence does not stay open.
    EXPECT_FALSE(keys.Type('q'));
}

} // namespace
} // namespace velmora
