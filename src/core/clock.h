// Clock port: the platform's tick counter, time of day and date, and sleeping.
#pragma once

#include <cstdint>

namespace velmora {

struct CalendarDate {
    int year = 2025;
    int month = 1;
    int day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds of a free-running counter; wraps like a 32-bit tick counter.
    virtual uint32_t TickCount() = 0;
    // Seconds since midnight, with fractions.
    virtual double SecondsOfDay() = 0;
    virtual CalendarDate Today() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

} // namespace velmora
