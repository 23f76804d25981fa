/*
 * Holds the event log in a deque, appending at the back and trimming from the front, so the newest
 * entries survive.
 */
#include "core/event_log.h"

#include "core/log_text.h"

namespace velmora {

std::string LogEntry::PositionText() const {
    return floor == kNoPosition ? std::string() : FormatPositionText(floor, column, false);
}

void EventLog::Append(LogEntry entry, bool trimToLimit) {
    entries_.push_back(std::move(entry));
    if (trimToLimit) TrimToLimit();
}

void EventLog::TrimToLimit() {
    // A loop, not one pop, so one call cuts a log that grew untrimmed straight down to 100.
    while (entries_.size() > kKillLogLimit)
        entries_.pop_front();
}

std::string EventLog::CountLabel() const {
    return LogCountLabel(entries_.size());
}

} // namespace velmora
