// Numbers, dates and times as the simulator's command line and scripts write them.
#pragma once

#include <cstdint>
#include <string>

#include "core/clock.h"

namespace velmora::sim {

// A whole decimal number within [low, high]; throws std::runtime_error naming `what` otherwise.
int64_t ParseInteger(const std::string& text, const std::string& what, int64_t low, int64_t high);
// "DD.MM.YYYY", a real calendar date.
CalendarDate ParseDate(const std::string& text);
// "HH:MM" as minutes of the day.
int ParseTimeOfDay(const std::string& text);

} // namespace velmora::sim
