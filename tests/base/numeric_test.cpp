#include "base/numeric.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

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
    EXPECT_EQ(ToInt16(std::nan("")), 0);
    EXPECT_EQ(Clamp16(70000), 32767);
}

} // namespace
} // namespace velmora
