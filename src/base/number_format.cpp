/*
 * Formats numbers for display with '.' grouping and ',' decimals, rounding halves to even, and
 * scans a leading decimal number from text. ReadDecimalPrefix returns the value and the bytes it
 * used, so callers can demand the whole text or accept a prefix, as ParseNumericValue does.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "base/numeric.h"

namespace velmora {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::string FormatThousands(double value) {
    const double whole = RoundHalfEven(value);
    if (!std::isfinite(whole)) return "0";
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
    const std::string plain = digits;
    std::string grouped;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A dot goes before each digit that has a multiple of three digits after it: 1234568
        // becomes 1.234.568.
        if (i > 0 && (plain.size() - i) % 3 == 0) grouped += '.';
        grouped += plain[i];
    }
    return whole < 0 ? "-" + grouped : grouped;
}

std::string FormatRatio(double ratio) {
    const double cents = RoundHalfEven(ratio * 100.0);
    if (!std::isfinite(cents)) return "0,00";
    const double magnitude = std::fabs(cents);
    const double whole = std::floor(magnitude / 100.0);
    char fraction[8];
    // 1234.567 gives cents 123457, whole 1234 and fraction 57, so "1.234,57"; the sign is added
    // here because FormatThousands(0) would drop it for -0,05.
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(magnitude - whole * 100.0));
    return (cents < 0 ? "-" : "") + FormatThousands(whole) + "," + fraction;
}

std::string FormatMoney(double value) {
    return "$ " + FormatThousands(value);
}

std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;

    // Significant digits without leading zeros, and the decimal exponent of the point in front of them.
    std::string digits;
    std::int64_t pointExponent = 0;
    std::size_t mantissaDigits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits) {
        // Leading zeros are skipped and each kept integer digit moves the point one place right:
        // "12.5" gives digits 125 and exponent 2, read as 0.125e2.
        if (!digits.empty() || text[pos] != '0') digits += text[pos], ++pointExponent;
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits) {
            if (!digits.empty() || text[pos] != '0') {
                digits += text[pos];
            } else {
                // Fraction zeros before the first significant digit move the point left: "0.05"
                // gives digits 5 and exponent -1.
                --pointExponent;
            }
        }
    }
    // A sign or point without any digit is no number; ".5" and "5." are.
    if (mantissaDigits == 0) return std::nullopt;

    // An exponent mark needs a following character, and the exponent is used only if digits
    // follow, so "1e" and "1e+" stop after the 1.
    if (pos + 1 < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        std::size_t e = pos + 1;
        const bool expNegative = text[e] == '-';
        if (text[e] == '-' || text[e] == '+') ++e;
        if (e < text.size() && IsDigit(text[e])) {
            std::int64_t exponent = 0;
            for (; e < text.size() && IsDigit(text[e]); ++e) {
                exponent = std::min<std::int64_t>(exponent * 10 + (text[e] - '0'), 1'000'000'000);
            }
            pointExponent += expNegative ? -exponent : exponent;
            pos = e;
        }
    }

    double value = 0.0;
    constexpr std::int64_t kBeyondDouble = 400; // 0.d * 10^400 overflows, 0.d * 10^-400 underflows
    if (!digits.empty() && pointExponent > kBeyondDouble) {
        value = std::numeric_limits<double>::infinity();
    } else if (!digits.empty() && pointExponent >= -kBeyondDouble) {
        const std::string normal = "0." + digits + "e" + std::to_string(pointExponent);
        const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
        // from_chars leaves value untouched when out of range, so overflow and underflow are set
        // here.
        if (result.ec == std::errc::result_out_of_range) {
            value = pointExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return DecimalPrefix{negative ? -value : value, pos};
}

double ParseNumericValue(std::string_view text) {
    // Only blanks, tabs and line feeds are skipped; text without a leading number gives 0, and "
    // 12abc" gives 12.
    const auto start = text.find_first_not_of(" \t\n");
    if (start == std::string_view::npos) return 0.0;
    const auto number = ReadDecimalPrefix(text.substr(start));
    return number ? number->value : 0.0;
}

} // namespace velmora
