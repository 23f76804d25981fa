/*
 * Formats whole amounts with "." grouping and reads numbers from text. FormatThousands rounds
 * once, groups the digits of the magnitude and puts the sign in front afterwards.
 * ParseNumericValue gathers an optional sign, digits and at most one point, then hands them to
 * strtod.
 */
#include "core/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/numeric.h"

namespace velmora {

std::string FormatThousands(double value) {
    const double whole = RoundHalfEven(value);
    // Infinity and NaN show as "0".
    if (!std::isfinite(whole)) return "0";
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
    const std::string plain = digits;
    std::string grouped;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A point goes before each digit whose count of remaining digits is a multiple of three,
        // so in "1234567" it comes before the 2 and before the 5.
        if (i > 0 && (plain.size() - i) % 3 == 0) grouped += '.';
        grouped += plain[i];
    }
    // -0.4 rounds to -0, which is not below zero, so it shows as "0".
    return whole < 0 ? "-" + grouped : grouped;
}

std::string FormatMoney(double value) { return "$ " + FormatThousands(value); }

double ParseNumericValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point on its own, as in "-." or "abc", gives 0; a second point ends the number,
    // so "1.2.3" reads as 1.2.
    if (!digits) return 0;
    // Exponents are not part of the game's numbers; 400 digits are still read as a huge value.
    return std::strtod(number.c_str(), nullptr);
}

} // namespace velmora
