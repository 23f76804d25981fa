// The game calendar: days per month, the two-minute step, dawn and dusk.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace velmora {

bool IsLeapYear(int year);
// Days of gameMonth in gameYear; a month outside 1..12 counts from January of the carried year,
// so values typed into the console never index out of range.
int16_t DaysInMonth(const GameState& state);
int16_t DaysInMonth(int month, int year);

// 11:00 sharp: the moment of the day's check-in. While it lasts the player neither builds nor demolishes,
// and the automatic savegame never holds it, so loading cannot repeat the check-in.
inline bool IsCheckInMoment(const GameState& s) {
    return s.gameHour == 11 && s.gameMinute == 0;
}

struct CalendarStep {
    bool dayChanged = false;
    bool monthChanged = false;
};
// Moves the clock on by two minutes and carries into hour, day, month and year, each when the unit
// below it rolls over.
CalendarStep AdvanceCalendar(GameState& state);

void UpdateDaylight(GameState& state);

// Sets day 1, 09:00 of the given month and year.
void ResetCalendar(GameState& state, int month, int year);

} // namespace velmora
