// The shared number formatter for every amount shown to the player.
#pragma once

#include <string>

namespace velmora {

// Whole number with its digits grouped in threes by "." (1234567 -> "1.234.567", -123456 ->
// "-123.456"); a fraction is rounded to the nearest whole number, halves to even.
std::string FormatThousands(double value);

// "$ " followed by FormatThousands.
std::string FormatMoney(double value);

// Visual Basic's Val(): leading blanks skipped, a number read up to the first character that
// cannot continue it, 0 when there is none.
double ParseNumericValue(std::string_view text);

} // namespace velmora
