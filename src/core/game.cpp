/*
 * Appends event-log entries stamped with the game calendar and notifies the frontend after each
 * one.
 */
#include "core/game.h"

#include <cstdio>

namespace velmora {

std::string CalendarTimeStamp(const GameState& s) {
    char buffer[48];
    // Day, month and time are zero-padded, the year is not: 5 March 2025, 9:07 gives "05.03.2025
    // 09:07".
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%d %02d:%02d", s.gameDay, s.gameMonth, s.gameYear, s.gameHour,
                  s.gameMinute);
    return buffer;
}

void AddLogEntry(Game& game, const std::string& text, int32_t icon, int16_t floor, int16_t column) {
    AddLogEntryStamped(game, text, CalendarTimeStamp(game.state), icon, floor, column);
}

void AddLogEntryStamped(Game& game, const std::string& text, const std::string& timeStamp, int32_t icon, int16_t floor,
                        int16_t column) {
    // Any nonzero killLog trims to the newest 100.
    game.eventLog.Append({timeStamp, text, icon, floor, column}, game.settings.killLog != 0);
    game.frontend.EventLogChanged();
}

} // namespace velmora
