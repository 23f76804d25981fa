// The shared number formatter for every amount shown to the player.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Whole number with its digits grouped in threes by "." (1234567 -> "1.234.567", -123456 ->
// "-123.456"); a fraction is rounded to the nearest whole number, halves to even.
std::string FormatThousands(double value);

// A ratio as "#,##0.00" with German separators: 1.5 -> "1,50".
std::string FormatRatio(double ratio);

// "$ " followed by FormatThousands.
std::string FormatMoney(double value);

// A decimal number at the very start of `text`: [sign] digits [. digits] [E|D [sign] digits], with at least one
// mantissa digit. The exponent is taken only when it has a digit ("2e" reads as 2). `length` is the number of bytes
// the number occupies. Magnitudes too large for a double come back as +/-infinity, too small ones as 0; the caller
// decides how to saturate. nullopt when the text does not start with a number.
struct DecimalPrefix {
    double value;
    std::size_t length;
};
std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text);

// Visual Basic's Val(): leading blanks skipped, a number read up to the first character that
// cannot continue it, 0 when there is none.
double ParseNumericValue(std::string_view text);

} // namespace velmora
