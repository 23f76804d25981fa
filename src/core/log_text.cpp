// Text rules of the event log, shared by the log window, the savegame loader and the scene's position display.
#include "core/log_text.h"

#include "base/number_format.h"
#include "base/text.h"

#include "base/cp1252.h"
#include "base/numeric.h"

#include <array>
#include <cstdlib>

namespace velmora {
namespace {

constexpr int16_t kNoPosition = -99;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// One icon rule: the first rule whose test matches decides.
struct IconRule {
    std::array<std::string_view, 4> parts; // any of them, as substring (or as prefix for atStart)
    bool atStart;
    int32_t icon;
};

constexpr std::array<IconRule, 15> kIconRules = {{
    {{"wurde importiert", "wurde gesichert."}, false, 9},
    {{"eingerichtet", "erbaut", "gebaut", "errichtet"}, false, 7},
    {{"planiert"}, false, 7},
    {{"ziehen aus"}, false, 5},
    {{"ziehen ein"}, false, 6},
    {{"sind angekommen"}, false, 8},
    {{"wurden bestellt"}, false, 8},
    {{"Nicht genügend Nahrungsmittel", "werden knapp"}, false, 8},
    {{"keinen Stern spendiert bekommen"}, false, 4},
    {{"Stern abgezogen"}, false, 4},
    {{"Dein Hotel erhält"}, false, 3},
    {{"Gesamt: "}, true, 2},
    {{"Steuern nicht bezahlen"}, false, 10},
    {{"Willkommen im Velmora!"}, false, 3},
    {{"Panne!"}, false, 10},
}};

int32_t IconForText(std::string_view text) {
    for (const IconRule& rule : kIconRules) {
        for (const std::string_view part : rule.parts) {
            if (part.empty()) continue;
            if (rule.atStart ? text.starts_with(part) : Contains(text, part)) return rule.icon;
        }
    }
    return 0;
}

// The position inside "(...)" at the end of a text: what follows the last "(", without the final ")". Without any
// "(" the whole text but the ")" is taken.
std::string_view InsideParentheses(std::string_view text) {
    const auto open = text.rfind('(');
    text.remove_suffix(1);
    return open == std::string_view::npos ? text : text.substr(open + 1);
}

// Floor before the first "/", column after it. Without a "/" the floor is read from the whole text and the column
// from nothing, so a damaged position gives 0 instead of an error.
struct Position {
    int16_t floor;
    int16_t column;
};

Position ReadPosition(std::string_view text) {
    const auto slash = text.find('/');
    const std::string_view before = text.substr(0, slash);
    const std::string_view after = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    // "U" is one byte, so the second character starts at byte 1.
    const double floor = before.starts_with('U') ? -ParseNumericValue(before.substr(1)) : ParseNumericValue(before);
    return {ToInt16(floor), ToInt16(ParseNumericValue(after))};
}

} // namespace

int16_t ValInt16(std::string_view text) {
    return ToInt16(ParseNumericValue(text));
}

std::string FormatPositionText(int16_t floor, int16_t column, bool withParentheses) {
    std::string text = withParentheses ? "(" : "";
    if (floor < 0) text += 'U';
    text += std::to_string(std::abs(int32_t{floor})); // int32: the absolute value of -32768 fits
    text += " / ";
    text += std::to_string(column < 0 ? 0 : column);
    if (withParentheses) text += ')';
    return text;
}

int16_t ParsePositionText(std::string_view text, bool wantFloor) {
    text = TrimView(text);
    if (text.empty()) return kNoPosition;
    if (text.ends_with(')')) text = InsideParentheses(text);
    const Position position = ReadPosition(text);
    return wantFloor ? position.floor : position.column;
}

ParsedLogLine ParseLogLine(std::string_view line) {
    line = TrimView(line);
    ParsedLogLine parsed{"", std::string(line), 0, kNoPosition, kNoPosition};

    // A line that begins with a date ("dd.mm."): the time stamp runs to the second colon ("hh:mm:"). Without a second
    // colon there is no time stamp to split off and the whole line stays text.
    const std::size_t third = Utf8Offset(line, 2);
    const std::size_t sixth = Utf8Offset(line, 5);
    if (line.size() > sixth && line[third] == '.' && line[sixth] == '.') {
        const auto first = line.find(':');
        const auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second != std::string_view::npos) {
            parsed.timeStamp = line.substr(0, second);
            parsed.text = line.substr(second + 1);
        }
    }

    parsed.icon = IconForText(parsed.text);

    // Without any "(" there is no position to cut off, so the text stays whole.
    const std::string_view text = parsed.text;
    const auto open = text.rfind('(');
    if (text.ends_with(')') && open != std::string_view::npos) {
        const Position position = ReadPosition(InsideParentheses(text));
        parsed.floor = position.floor;
        parsed.column = position.column;
        parsed.text = std::string(TrimView(text.substr(0, open))); // a copy: `text` views parsed.text
    }
    return parsed;
}

std::string LogCountLabel(std::size_t count) {
    if (count == 0) return "Keine Einträge";
    if (count == 1) return "Ein Eintrag";
    return std::to_string(count) + " Einträge";
}

} // namespace velmora
