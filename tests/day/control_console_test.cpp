// The developer console: every field through the form as the window drives it, the values the boxes
// accept, and the calendar keeping out-of-range values until their unit rolls over.
#include "day/control_console.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "day/tick.h"
#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kEnter = 13, kEscape = 27;

// Food enough for months: no mishap ends the game while a test lets time run.
void FeedForMonths(testing::TestGame& t) {
    t.game.state.foodStock = {0, 1000000000, 1000000000, 1000000000, 0, 1000000000};
}

TEST(ControlConsole, OpenAndCloseChangesNothing) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.money = -250; // even a negative balance stays as it is
    const GameState before = t.game.state;
    ControlConsoleForm console(t.game);
    console.FormLoad();
    EXPECT_EQ(console.View().txtMoney, "250");
    console.FormKeyPress(kEscape);
    EXPECT_TRUE(console.View().unloaded);
    EXPECT_EQ(t.game.state.money, before.money);
    EXPECT_EQ(t.game.state.gameDay, before.gameDay);
    EXPECT_EQ(t.game.state.gameMinute, before.gameMinute);
    EXPECT_EQ(t.game.state.mishapCount, before.mishapCount);
    EXPECT_EQ(t.game.state.dailyIncome[31] + t.game.state.dailyExpenses[31], 0);
}

TEST(ControlConsole, BoxesKeepOnlyDigitsAndMoneyGoesThroughTheBookings) {
    testing::TestGame t;
    t.Found(2); // 10000
    ControlConsoleForm console(t.game);
    console.FormLoad();
    for (int key : {int{'0'}, int{'9'}, 8})
        EXPECT_TRUE(ControlConsoleForm::TxtAcceptsKey(key)) << key;
    for (int key : {'-', '.', ',', 'a', ' '})
        EXPECT_FALSE(ControlConsoleForm::TxtAcceptsKey(key)) << key;
    console.TxtMoneyChange("25.000$"); // pasted
    EXPECT_EQ(console.View().txtMoney, "25000");
    console.TxtPannenChange("-3");
    EXPECT_EQ(console.View().txtPannen, "3");
    console.TxtDateChange(0, "1x2");
    EXPECT_EQ(console.View().txtDate[0], "12");
    console.FormKeyPress(kEnter);
    EXPECT_EQ(t.game.state.money, 25000);
    EXPECT_EQ(t.game.state.dailyIncome[31], 15000);
    EXPECT_EQ(t.game.state.mishapCount, 3);
    EXPECT_EQ(t.game.state.gameDay, 12);

    ControlConsoleForm again(t.game);
    again.FormLoad();
    again.TxtMoneyChange("1000");
    again.TxtMoneyLostFocus();
    EXPECT_EQ(t.game.state.dailyExpenses[31], 24000);
}

// What the console sets shows in the info bar at once, also while the game is paused and the main loop draws
// no frame of its own.
TEST(ControlConsole, EveryValueItSetsRedrawsTheBar) {
    testing::TestGame t;
    t.Found(1);
    ControlConsoleForm console(t.game);
    console.FormLoad();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"money", [&] { console.TxtMoneyChange("123"), console.TxtMoneyLostFocus(); }},
        {"mishaps", [&] { console.TxtPannenChange("2"), console.TxtPannenLostFocus(); }},
        {"date", [&] { console.TxtDateChange(0, "5"), console.TxtDateLostFocus(); }},
        {"time", [&] { console.TxtTimeChange(0, "7"), console.TxtTimeLostFocus(); }},
        {"stars", [&] { console.SldSterneChange(4); }}};
    for (const auto& [what, change] : changes) {
        const int before = t.frontend.overlayRedraws;
        change();
        EXPECT_GT(t.frontend.overlayRedraws, before) << what;
    }
}

TEST(ControlConsole, OddMinutesBecomeEvenAndOddDatesCarryOver) {
    testing::TestGame t;
    t.Found(1);
    ControlConsoleForm console(t.game);
    console.FormLoad();
    console.TxtTimeChange(0, "23");
    console.TxtTimeChange(1, "7");
    console.TxtDateChange(0, "40");
    console.TxtDateChange(1, "4");
    console.FormUnload();
    EXPECT_EQ(t.game.state.gameMinute, 6);
    EXPECT_EQ(t.game.state.gameDay, 40);
    t.game.state.gameMinute = 58;
    SimulationTick(t.game, true); // midnight: day 41 is beyond April
    EXPECT_EQ(t.game.state.gameDay, 1);
    EXPECT_EQ(t.game.state.gameMonth, 5);
}

TEST(ControlConsole, StarsAndDifficultyAtOnceAndTheMenuFollowsOnClose) {
    testing::TestGame t;
    t.Found(1);
    auto visibleRooms = [&] {
        int n = 0;
        for (const auto& entry : t.game.buildMenu)
            n += entry.visible && entry.caption != "-";
        return n;
    };
    const int atZero = visibleRooms();
    ControlConsoleForm console(t.game);
    console.FormLoad();
    console.SldSterneChange(4);
    EXPECT_EQ(t.game.state.stars, 4);
    console.SldSterneChange(9);
    EXPECT_EQ(console.View().sldSterne, 5);
    EXPECT_EQ(t.game.state.stars, 5);
    EXPECT_EQ(visibleRooms(), atZero);
    console.FormUnload();
    EXPECT_GT(visibleRooms(), atZero);
    console.CmbSchwierigkeitClick(2);
    EXPECT_EQ(t.game.state.difficulty, 3);
    EXPECT_EQ(t.sound.played.back(), "Klick.wav");
}

TEST(ControlConsole, AnySixteenBitValueKeepsTheGameRunning) {
    testing::TestGame t;
    t.Found(1);
    FeedForMonths(t);
    for (const char* value : {"32767", "0", "65535", "99999999"}) {
        ControlConsoleForm console(t.game);
        console.FormLoad();
        for (int box = 0; box < 3; ++box)
            console.TxtDateChange(box, value);
        for (int box = 0; box < 2; ++box)
            console.TxtTimeChange(box, value);
        console.TxtPannenChange(value);
        console.FormUnload();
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
        FeedForMonths(t);
        ControlConsoleForm console(t.game);
        console.FormLoad();
        console.TxtTimeChange(0, "0");
        console.TxtTimeChange(1, "0");
        console.TxtDateChange(0, "1");
        const std::string name = c.field;
        if (name == "hour") console.TxtTimeChange(0, c.value);
        if (name == "day") console.TxtDateChange(0, c.value);
        if (name == "month") console.TxtDateChange(1, c.value);
        console.FormUnload();
        const GameState& s = t.game.state;
        auto field = [&] { return name == "hour" ? s.gameHour : name == "day" ? s.gameDay : s.gameMonth; };
        auto lastMoment = [&] {
            if (s.gameMinute != 58) return false;
            if (name == "hour") return true;
            if (s.gameHour != 23) return false;
            return name == "day" || s.gameDay == 31;
        };
        const int typed = field();
        ASSERT_EQ(typed, std::stoi(c.value));
        while (!lastMoment()) {
            SimulationTick(t.game, true);
            ASSERT_EQ(field(), typed) << s.gameDay << "." << s.gameMonth << " " << s.gameHour << ":" << s.gameMinute;
        }
        SimulationTick(t.game, true);
        EXPECT_NE(field(), typed);
        EXPECT_TRUE(s.gameHour <= 23 && s.gameDay <= DaysInMonth(s) && s.gameMonth <= 12);
    }
}

// A typed amount beyond what a double holds is booked as the largest balance, never as infinity.
TEST(ControlConsole, AHugeAmountIsCappedBeforeItIsBooked) {
    testing::TestGame t;
    t.Found(1);
    ControlConsoleForm console(t.game);
    console.FormLoad();
    console.TxtMoneyChange(std::string(400, '9'));
    console.FormUnload();
    EXPECT_EQ(t.game.state.money, kMoneyCap);
    EXPECT_TRUE(std::isfinite(t.game.state.dailyIncome[31]));
    EXPECT_TRUE(std::isfinite(t.game.state.monthlyIncome[12]));
    EXPECT_EQ(t.game.state.dailyIncome[31], kMoneyCap - 20000);
}

TEST(SecretKeySequence, OpensOnTheLastFiveCharacters) {
    SecretKeySequence keys;
    bool opened = false;
    for (char c : std::string("xxQERP"))
        opened = keys.Type(c);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(keys.Type('o'));
    EXPECT_FALSE(keys.Type('q'));
}

} // namespace
} // namespace velmora
