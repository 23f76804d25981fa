// The clock and the shell's "open" on the desktop: Qt's monotonic timer, the local time, sleeping that
// keeps the windows alive, and the desktop's viewer for documents.
#pragma once

#include <QElapsedTimer>

#include "core/clock.h"
#include "core/shell_open.h"

namespace velmora {

class SystemClockQt final : public Clock {
public:
    SystemClockQt();
    uint32_t TickCount() override;
    double SecondsOfDay() override;
    CalendarDate Today() override;
    // Waits without using the processor; window events (timers, input, repaints) run meanwhile.
    void Sleep(int milliseconds) override;

private:
    QElapsedTimer started_;
};

class ShellOpenQt final : public ShellOpen {
public:
    // A file or folder of the computer, or an address on the web.
    bool Open(const std::string& target, std::function<void()> failedLater = {}) override;
};

} // namespace velmora
