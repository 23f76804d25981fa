/*
 * Tests the calendar. DaysInMonth follows Gregorian leap rules and carries months outside 1 to 12
 * into neighbouring years. AdvanceCalendar moves the clock by 2 minutes a tick, which makes 720
 * ticks a day, and reports day and month changes. UpdateDaylight sets the sunrise and sunset hours
 * from the date.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Calendar, DaysInMonthFollowsTheGregorianLeapRules) {
    struct Case {
        int month, year, days;
    };
    // 2100 is divisible by 100 but not by 400, so it has no leap day, while 2000 does.
    for (const Case c :
         {Case{2, 2024, 29}, {2, 2023, 28}, {2, 2100, 28}, {2, 2000, 29}, {4, 2025, 30}, {12, 2025, 31}, {1, 2025, 31}})
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(Calendar, MonthsOutsideTheYearCarryInsteadOfIndexingOutOfRange) {
    EXPECT_EQ(DaysInMonth(13, 2023), 31); // January 2024
    EXPECT_EQ(DaysInMonth(14, 2023), 29); // February 2024
    EXPECT_EQ(DaysInMonth(0, 2024), 31);  // December 2023
    // 12 * 2731 = 32772, so month -32768 equals month 4 of year 2024 - 2731 = -707.
    EXPECT_EQ(DaysInMonth(-32768, 2024), DaysInMonth(-32768 + 12 * 2731, 2024 - 2731));
    // 32767 = 7 + 12 * 2730, so this is July of year -32768 + 2730.
    EXPECT_EQ(DaysInMonth(32767, -32768), DaysInMonth(7, -32768 + 2730));
}

TEST(Calendar, LastTickOfTheYearMovesToNewYear) {
    GameState s;
    s.gameDay = 31, s.gameMonth = 12, s.gameYear = 2024, s.gameHour = 23, s.gameMinute = 58;
    const CalendarStep step = AdvanceCalendar(s);
    EXPECT_TRUE(step.dayChanged);
    EXPECT_TRUE(step.monthChanged);
    EXPECT_EQ(s.gameDay, 1);
    EXPECT_EQ(s.gameMonth, 1);
    EXPECT_EQ(s.gameYear, 2025);
    EXPECT_EQ(s.gameHour, 0);
    EXPECT_EQ(s.gameMinute, 0);
}

TEST(Calendar, ADayHas720Ticks) {
    GameState s;
    s.gameDay = 28, s.gameMonth = 2, s.gameYear = 2024, s.gameHour = 0, s.gameMinute = 0;
    // Ticks 1 to 719 stay on the same day; the 720th reaches midnight.
    for (int i = 0; i < 719; ++i)
        ASSERT_FALSE(AdvanceCalendar(s).dayChanged);
    EXPECT_TRUE(AdvanceCalendar(s).dayChanged);
    EXPECT_EQ(s.gameDay, 29); // leap day
}

TEST(Calendar, DawnAndDusk) {
    struct Case {
        int day, month, sunrise, sunset;
    };
    // 30 and 31 December give the same hours.
    for (const Case c : {Case{1, 1, 7, 16}, {6, 6, 4, 21}, {31, 12, 8, 14}, {30, 12, 8, 14}}) {
        GameState s;
        s.gameDay = static_cast<int16_t>(c.day);
        s.gameMonth = static_cast<int16_t>(c.month);
        UpdateDaylight(s);
        EXPECT_EQ(s.sunriseHour, c.sunrise) << c.day << "." << c.month;
        EXPECT_EQ(s.sunsetHour, c.sunset) << c.day << "." << c.month;
    }
}

} // namespace
} // namespace velmora
