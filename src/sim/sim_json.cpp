/*
 * Builds the simulator's JSON summary by hand. JsonString and JsonNumber format single values,
 * Array maps a container through JsonNumber, and Summary writes the game state fields in a fixed
 * order, then the shown messages, then the event log when asked. Each field goes on its own line
 * indented by two spaces. Every field but the last ends in a comma, so which field comes last
 * depends on withLog.
 */
#include "sim/sim_json.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "base/text.h"
#include "core/game_state.h"

namespace velmora::sim {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// NaN and infinity have no JSON form and become null. Whole numbers under 1e16 print without a
// decimal point (3.0 gives "3"). Other values use 17 significant digits, enough to read back the
// same double: 0.1 gives "0.10000000000000001".
std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[64];
    if (value == std::floor(value) && std::fabs(value) < 1e16)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

namespace {

// first skips leading elements: the food and money arrays pass 1, so index 0 is left out. A
// container no longer than first gives "[]".
template <typename Container> std::string Array(const Container& values, std::size_t first = 0) {
    std::string out = "[";
    for (std::size_t i = first; i < values.size(); ++i) {
        if (i > first) out += ", ";
        out += JsonNumber(static_cast<double>(values[i]));
    }
    return out + "]";
}

// Zero-padded to two digits: 5 gives "05".
std::string Two(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string Summary(const Game& game, const RecordingFrontend& frontend, bool withLog) {
    const GameState& s = game.state;
    std::ostringstream out;
    out << "{\n";
    // last drops the trailing comma.
    auto field = [&](const char* name, const std::string& value, bool last = false) {
        out << "  \"" << name << "\": " << value << (last ? "\n" : ",\n");
    };
    // Written as DD.MM.YYYY, for example "03.07.2025".
    field("date", JsonString(Two(s.gameDay) + "." + Two(s.gameMonth) + "." + std::to_string(s.gameYear)));
    field("time", JsonString(Two(s.gameHour) + ":" + Two(s.gameMinute)));
    field("hotelName", JsonString(Trim(s.hotelName)));
    field("hotelChain", JsonNumber(s.hotelChain));
    field("difficulty", JsonNumber(s.difficulty));
    field("stars", JsonNumber(s.stars));
    field("mishapCount", JsonNumber(s.mishapCount));
    field("money", JsonNumber(s.money));
    field("landWidth", JsonNumber(s.landWidth));
    field("landscapeSet", JsonString(s.landscapeSet));
    field("roomCount", Array(s.roomCount));
    field("guestCount", Array(s.guestCount));
    field("parkingCapacity", JsonNumber(s.parkingCapacity));
    field("carsParked", JsonNumber(s.carsParked));
    field("foodStock", Array(s.foodStock, 1));
    field("foodOrdered", Array(s.foodOrdered, 1));
    field("deliveryCountdown", JsonNumber(s.deliveryCountdown));
    field("sites", JsonNumber(game.grid.SiteCount()));
    field("gameLost", s.gameLost ? "true" : "false");
    field("dailyIncome", Array(s.dailyIncome, 1));
    field("dailyExpenses", Array(s.dailyExpenses, 1));
    field("monthlyIncome", Array(s.monthlyIncome, 1));
    field("monthlyExpenses", Array(s.monthlyExpenses, 1));

    std::string messages = "[";
    for (std::size_t i = 0; i < frontend.messages.size(); ++i) {
        const ShownMessage& m = frontend.messages[i];
        // Each element goes on its own line indented four spaces. The closing bracket is indented
        // two spaces, and an empty list stays "[]".
        messages += i ? ",\n    " : "\n    ";
        messages += "{\"kind\": " + JsonString(m.kind) + ", \"title\": " + JsonString(m.title) +
                    ", \"text\": " + JsonString(m.text);
        // Message boxes have a style and the manager a mood; inspection and room texts have neither.
        if (m.kind == "message") messages += ", \"style\": " + JsonNumber(m.styleOrMood);
        if (m.kind == "manager") messages += ", \"mood\": " + JsonNumber(m.styleOrMood);
        messages += "}";
    }
    messages += frontend.messages.empty() ? "]" : "\n  ]";
    // The messages close the object when no log follows.
    field("messages", messages, !withLog);

    if (withLog) {
        std::string log = "[";
        const auto& entries = game.eventLog.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LogEntry& e = entries[i];
            log += i ? ",\n    " : "\n    ";
            log += "{\"time\": " + JsonString(e.timeStamp) + ", \"text\": " + JsonString(e.text) +
                   ", \"icon\": " + JsonNumber(e.icon) + ", \"position\": " + JsonString(e.PositionText()) + "}";
        }
        log += entries.empty() ? "]" : "\n  ]";
        field("log", log, true);
    }
    out << "}\n";
    return out.str();
}

} // namespace velmora::sim
