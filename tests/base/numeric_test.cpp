/*
 * Checks the rounding and conversion helpers. RoundHalfEven is tested against fixed tie cases. It
 * is also compared bit for bit with std::nearbyint on edge values and on 40000 seeded random
 * values. RoundsToAtLeast must agree with comparing ToInt32's result to the bound. The last two
 * tests pin down floor versus truncation and the saturation of the narrowing conversions. No test
 * shares state with another.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace velmora {
namespace {

// The last case is -19/32 + 15 = 14.40625, which is not a tie and so rounds down to 14.
TEST(Numeric, RoundsHalvesToEven) {
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{0.5, 0},
                         {1.5, 2},
                         {2.5, 2},
                         {3.5, 4},
                         {-0.5, 0},
                         {-1.5, -2},
                         {-2.5, -2},
                         {2.4999, 2},
                         {7.33, 7},
                         {50.4, 50},
                         {-19 / 32.0 + 15, 14}})
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// Bit for bit what the library's rounding gives, signs of zero, the edge at 2^52, infinities and NaN included.
TEST(Numeric, RoundingIsTheLibrarysToTheLastBit) {
    // Comparing bit patterns rather than values makes 0.0 and -0.0 differ, so the sign of a zero
    // result is checked too.
    const auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  0x1p52 - 0.5,
                                  -(0x1p52 - 0.5),
                                  0x1p52 - 1.5,
                                  0x1p52,
                                  0x1p52 + 1,
                                  0x1p53 + 2,
                                  -0x1p60,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // The fixed seed gives the same random values on every run, so a failure can be reproduced.
    std::mt19937_64 draw(7);
    for (int i = 0; i < 20000; ++i) {
        // draw() % 64 - 8 gives exponents from -8 to 55, so the scale runs from 2^-8 to 2^55, past
        // the 2^52 edge.
        const double scale = std::ldexp(1.0, static_cast<int>(draw() % 64) - 8);
        // The top 53 bits times 2^-53 fall in [0, 1), and minus 0.5 that is [-0.5, 0.5). With a
        // scale of 2^10 the value lies in [-512, 512).
        values.push_back((static_cast<double>(draw() >> 11) * 0x1p-53 - 0.5) * scale);
        values.push_back(std::floor(values.back()) + 0.5); // exact halves
    }
    // std::nearbyint rounds in the current mode, which by default is round to nearest with ties to
    // even.
    for (const double value : values)
        EXPECT_EQ(bits(RoundHalfEven(value)), bits(std::nearbyint(value))) << std::hexfloat << value;
    // NaN is checked with isnan, because no bit pattern of a NaN is asserted.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(Numeric, ComparingARoundedValueNeedsNoConversion) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {nan, inf, -inf, 0.0, -0.0, 1e20, -1e20, 0x1p52 + 1};
    // INT32_MIN and INT32_MAX check that NaN, the infinities and ±1e20 compare as their saturated
    // values.
    std::vector<int32_t> bounds = {INT32_MIN, -3, 0, 1, 2, 349, 350, 351, INT32_MAX};
    // For example, 350.5 and 349.5 both round to 350, so bound 351 must give false for both and
    // bound 350 true.
    for (int whole = -4; whole <= 352; ++whole)
        for (const double offset : {-0.5, -0x1p-40, 0.0, 0x1p-40, 0.5})
            values.push_back(whole + offset); // ties to even and odd, and just beside them
    for (const double value : values)
        for (const int32_t bound : bounds)
            EXPECT_EQ(RoundsToAtLeast(value, bound), ToInt32(value) >= bound) << value << " >= " << bound;
}

// IntPart floors (-0.5 gives -1), while Truncate goes toward zero (-0.5 gives 0).
TEST(Numeric, IntegerPartGoesDownTruncationGoesToZero) {
    EXPECT_EQ(IntPart(-0.5), -1);
    EXPECT_EQ(IntPart(150.99), 150);
    EXPECT_EQ(Truncate(-0.5), 0);
    EXPECT_EQ(Truncate(-1.7), -1);
}

TEST(Numeric, SixteenBitResultsSaturateInsteadOfWrapping) {
    EXPECT_EQ(ToInt16(40000.0), 32767);
    EXPECT_EQ(ToInt16(-40000.0), -32768);
    EXPECT_EQ(ToInt32(1e20), INT32_MAX);
    // NaN converts to 0 rather than to either end of the range.
    EXPECT_EQ(ToInt16(std::nan("")), 0);
    EXPECT_EQ(Clamp16(70000), 32767);
}

} // namespace
} // namespace velmora
