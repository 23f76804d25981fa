// Numeric conversions the game's rules rely on, used everywhere instead of ad-hoc casts.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the game's default rounding. It is
// the processor's own rounding (the game never changes the rounding mode); infinities and NaN stay.
inline double RoundHalfEven(double value) {
    // From 2^52 on every double is whole; below it, adding and taking away 2^52 leaves the nearest whole
    // number in the processor's rounding. The same result as std::nearbyint, which is a library call on
    // processors without SSE4.1, and the check-in rounds several times for every guest.
    constexpr double kWhole = 0x1p52;
    if (!(std::fabs(value) < kWhole)) return value; // whole already, infinite or NaN
    const double rounded = value >= 0 ? (value + kWhole) - kWhole : (value - kWhole) + kWhole;
    return std::copysign(rounded, value); // -0.4 rounds to -0, as nearbyint does
}

// Integer part toward minus infinity (-0.5 -> -1).
inline double IntPart(double value) {
    return std::floor(value);
}

// Truncation toward zero (-0.5 -> 0).
inline double Truncate(double value) {
    return std::trunc(value);
}

// Saturating conversion of an already whole value; NaN gives 0. The game never relies on an
// overflow, so clamping keeps odd inputs (typed into the console, read from files) harmless.
template <typename Int> Int SaturateTo(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(whole);
}

inline int16_t ToInt16(double value) {
    return SaturateTo<int16_t>(RoundHalfEven(value));
}
inline int32_t ToInt32(double value) {
    return SaturateTo<int32_t>(RoundHalfEven(value));
}
// ToInt32(value) >= bound, the same answer for every value, without the rounding and conversion in between: a
// comparison of the draw itself, which the processor settles sooner where the game branches on a random draw.
inline bool RoundsToAtLeast(double value, int32_t bound) {
    if (bound <= 0) return ToInt32(value) >= bound; // NaN rounds to 0, minus infinity saturates
    // bound - 0.5 is exact and rounds to the even one of bound - 1 and bound.
    const double half = bound - 0.5;
    return value > half || (value == half && bound % 2 == 0);
}
// Int32Part of a scaled draw, never negative and below 2^31: there the integer part is the truncation, one
// conversion where the general floor takes several steps before the game can branch on the result.
inline int32_t DrawnWhole(double scaledDraw) {
    return static_cast<int32_t>(scaledDraw);
}
inline int32_t Int32Part(double value) {
    return SaturateTo<int32_t>(IntPart(value));
}

// Wraps an int to 16 bits the way a 16-bit counter would; for sums that must stay in range.
inline int16_t Clamp16(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(value);
}

// Single-precision step where a rule computes in single precision.
inline float Single(double value) {
    return static_cast<float>(value);
}

// Flags of the game state: -1 true, 0 false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
inline int16_t Flag(bool value) {
    return value ? kTrue : kFalse;
}
inline bool IsSet(int16_t flag) {
    return flag != 0;
}

} // namespace velmora
