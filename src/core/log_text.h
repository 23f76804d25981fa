// Pure text rules of the event log: the position column, one-line log entries of old savegames, the count label.
// All texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// "(U1 / 7)": "U" marks a basement floor; a negative column shows as 0.
std::string FormatPositionText(int16_t floor, int16_t column, bool withParentheses);

// Reads floor (wantFloor) or column back from a position text, "(...)" suffix included; -99 for an empty text.
// Missing parts read as 0; values beyond 16 bits saturate.
int16_t ParsePositionText(std::string_view text, bool wantFloor);

struct ParsedLogLine {
    std::string timeStamp;
    std::string text;
    int32_t icon;
    int16_t floor;
    int16_t column;
};

// Splits "dd.mm.yyyy hh:mm:text (position)" into its parts and guesses the icon from the text.
ParsedLogLine ParseLogLine(std::string_view line);

// "Keine Einträge", "Ein Eintrag", "{n} Einträge".
std::string LogCountLabel(std::size_t count);

// Visual Basic's Val() rounded to 16 bits: leading blanks skipped, then a number read up to the first character
// that can't continue it (0 when there is none), nearest integer with halves to even, saturated to 16 bits.
int16_t ValInt16(std::string_view text);

} // namespace velmora
