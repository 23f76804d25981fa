#include "core/control_console.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(t.game.state.dailyIncome[31] + t.game.state.dailyExpenses[31], 0);
}

TEST(ControlConsole, MoneyGoesThroughTheBookings) {
    testing::TestGame t;
    t.Found(2); // 10000
    ControlConsole console(t.game);
    console.Load();
    console.MoneyEdited("25.000$");
    EXPECT_EQ(console.money, "25000");
    console.Close();
    EXPECT_EQ(t.game.state.money, 25000);
    EXPECT_EQ(t.game.state.dailyIncome[31], 15000);
    console.Load();
    console.MoneyEdited("1000");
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
    EXPECT_EQ(t.game.state.gameMinute, 6);
    EXPECT_EQ(t.game.state.gameDay, 40);
    t.game.state.gameMinute = 58;
    SimulationTick(t.game, true); // midnight: day 41 is beyond April
    EXPECT_EQ(t.game.state.gameDay, 1);
    EXPECT_EQ(t.game.state.gameMonth, 5);
}

TEST(ControlConsole, StarsAtOnceAndTheMenuFollowsOnClose) {
    testing::TestGame t;
    t.Found(1);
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
    EXPECT_EQ(visibleRooms(), atZero);
    console.Close();
    EXPECT_GT(visibleRooms(), atZero);
    console.SelectDifficulty(2);
    EXPECT_EQ(t.game.state.difficulty, 3);
}

TEST(ControlConsole, AnySixteenBitValueKeepsTheGameRunning) {
    testing::TestGame t;
    t.Found(1);
    ControlConsole console(t.game);
    for (const char* value : {"32767", "0", "65535", "99999999"}) {
        console.Load();
        console.day = console.month = console.year = console.hour = console.minute = console.mishaps = value;
        console.Close();
        for (int i = 0; i < 800; ++i)
            SimulationTick(t.game, true);
    }
    // The calendar has carried every value back into its range.
    const GameState& s = t.game.state;
    EXPECT_TRUE(s.gameMinute >= 0 && s.gameMinute <= 58);
    EXPECT_TRUE(s.gameHour >= 0 && s.gameHour <= 23);
    EXPECT_TRUE(s.gameDay >= 1 && s.gameDay <= 31);
    EXPECT_TRUE(s.gameMonth >= 1 && s.gameMonth <= 12);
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
