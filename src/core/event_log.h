// The event log: the player-visible history of the running hotel, owned by the game so that it
// outlives the log window and travels with the savegame.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace velmora {

constexpr int16_t kNoPosition = -99;
constexpr std::size_t kKillLogLimit = 100;

// The pictures of the event list's entries ("logs/{n}.gif"); savegames keep the number.
enum LogIcon : int32_t {
    kLogNoIcon = 0,
    kLogIncome = 1,
    kLogTotal = 2,
    kLogGoodNews = 3,
    kLogStarLost = 4,
    kLogGuestsOut = 5,
    kLogGuestsIn = 6,
    kLogConstruction = 7,
    kLogFood = 8,
    kLogSavegame = 9,
    kLogMishap = 10,
};
inline constexpr int32_t kLogIconCount = kLogMishap;

struct LogEntry {
    std::string timeStamp; // "dd.mm.yyyy hh:mm", or empty for a continuation line
    std::string text;
    int32_t icon = 0;
    int16_t floor = kNoPosition;
    int16_t column = kNoPosition;
    // What the log window's "Position" column shows: empty without a position.
    std::string PositionText() const;
};

class EventLog {
public:
    // Appends one entry; with trimToLimit only the newest 100 entries are kept.
    void Append(LogEntry entry, bool trimToLimit);
    void Clear() { entries_.clear(); }
    // Drops the oldest entries beyond 100 (the log window's trim box).
    void TrimToLimit();
    // Oldest first. A deque: with the trimming on, every new entry drops the oldest one.
    const std::deque<LogEntry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    // The count label under the list.
    std::string CountLabel() const;

private:
    std::deque<LogEntry> entries_;
};

} // namespace velmora
