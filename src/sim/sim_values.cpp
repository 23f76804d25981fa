/*
 * Parses the numbers, dates and times written on the simulator's command line and in its scripts.
 * Any malformed or out-of-range text becomes a std::runtime_error that names the field.
 */
#include "sim/sim_values.h"

#include <charconv>
#include <stdexcept>

#include "core/calendar.h"

namespace velmora::sim {

int64_t ParseInteger(const std::string& text, const std::string& what, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts neither blanks nor '+', and `ptr != end` rejects trailing text such as
    // "12a". A value that overflows int64_t reports an error as well.
    if (text.empty() || error != std::errc() || ptr != end)
        throw std::runtime_error("bad number for " + what + ": \"" + text + "\"");
    if (value < low || value > high)
        throw std::runtime_error(what + " must be between " + std::to_string(low) + " and " + std::to_string(high) +
                                 ", not " + text);
    return value;
}

CalendarDate ParseDate(const std::string& text) {
    // The fixed positions demand two-digit day and month: "1.1.2030" is rejected and "01.01.2030"
    // is accepted.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        throw std::runtime_error("bad date \"" + text + "\", expected DD.MM.YYYY");
    CalendarDate date;
    date.day = static_cast<int>(ParseInteger(text.substr(0, 2), "day", 1, 31));
    date.month = static_cast<int>(ParseInteger(text.substr(3, 2), "month", 1, 12));
    date.year = static_cast<int>(ParseInteger(text.substr(6, 4), "year", 1, 9999));
    // The range check alone lets "31.04.2030" through, and this check against the month's length
    // rejects it.
    if (date.day > DaysInMonth(date.month, date.year)) throw std::runtime_error("no such date: " + text);
    return date;
}

int ParseTimeOfDay(const std::string& text) {
    if (text.size() != 5 || text[2] != ':') throw std::runtime_error("bad time \"" + text + "\", expected HH:MM");
    const int hour = static_cast<int>(ParseInteger(text.substr(0, 2), "hour", 0, 23));
    const int minute = static_cast<int>(ParseInteger(text.substr(3, 2), "minute", 0, 59));
    // Example: "08:30" gives 8 * 60 + 30 = 510.
    return hour * 60 + minute;
}

} // namespace velmora::sim
