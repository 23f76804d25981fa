#include "core/calendar.h"

#include "base/numeric.h"

namespace velmora {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int16_t DaysInMonth(int month, int year) {
    static const int16_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month >= 1 && month <= 12) return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
    // The day before the first of the following month, with months outside 1..12 carried into
    // the year the way a date function does.
    int m = month - 1;
    int y = year + (m >= 0 ? m / 12 : -((11 - m) / 12));
    m = ((m % 12) + 12) % 12 + 1;
    if (m == 2 && IsLeapYear(y)) return 29;
    return kDays[m - 1];
}

int16_t DaysInMonth(const GameState& state) {
    return DaysInMonth(state.gameMonth, state.gameYear);
}

// Each unit is carried only when the unit below it rolls over: a value the console typed beyond its
// range stays until then (an hour of 30 until the next full hour, a day of 40 until midnight, a
// month of 13 until the change of month).
CalendarStep AdvanceCalendar(GameState& s) {
    CalendarStep step;
    s.gameMinute = Clamp16(s.gameMinute + 2);
    if (s.gameMinute <= 59) return step;
    s.gameMinute = 0;
    s.gameHour = Clamp16(s.gameHour + 1);
    if (s.gameHour <= 23) return step;
    s.gameDay = Clamp16(s.gameDay + 1);
    s.gameHour = 0;
    step.dayChanged = true;
    if (s.gameDay <= DaysInMonth(s)) return step;
    s.gameMonth = Clamp16(s.gameMonth + 1);
    s.gameDay = 1;
    step.monthChanged = true;
    if (s.gameMonth <= 12) return step;
    s.gameYear = Clamp16(s.gameYear + 1);
    s.gameMonth = 1;
    return step;
}

void UpdateDaylight(GameState& s) {
    int d = Clamp16(s.gameMonth * 31 + s.gameDay);
    if (d > 192) d = 384 - d;
    s.sunriseHour = ToInt16((192 - d) / 48.0 + 4);
    s.sunsetHour = ToInt16(d / 32.0 + 15);
}

void ResetCalendar(GameState& s, int month, int year) {
    s.gameDay = 1;
    s.gameMonth = static_cast<int16_t>(month);
    s.gameYear = static_cast<int16_t>(year);
    s.gameHour = 9;
    s.gameMinute = 0;
}

} // namespace velmora
