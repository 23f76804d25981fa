// A clock that only moves when the simulator moves it, so that a seed repeats a run exactly.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/clock.h"

namespace velmora {

class VirtualClock final : public Clock {
public:
    VirtualClock(CalendarDate today, double startSecondsOfDay) : today_(today), start_(startSecondsOfDay) {}

    uint32_t TickCount() override { return static_cast<uint32_t>(elapsedMs_); }
    double SecondsOfDay() override {
        // Asked for every guest of a check-in while the clock stands still: worked out once per moment.
        if (secondsAt_ != elapsedMs_) {
            seconds_ = std::fmod(start_ + elapsedMs_ / 1000.0, 86400.0);
            secondsAt_ = elapsedMs_;
        }
        return seconds_;
    }
    CalendarDate Today() override { return today_; }
    void Sleep(int milliseconds) override { Advance(milliseconds); }
    void Advance(int milliseconds) {
        if (milliseconds > 0) elapsedMs_ += static_cast<uint64_t>(milliseconds);
    }

private:
    CalendarDate today_;
    double start_;
    uint64_t elapsedMs_ = 0;
    uint64_t secondsAt_ = UINT64_MAX;
    double seconds_ = 0;
};

} // namespace velmora
