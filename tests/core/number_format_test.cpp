/*
 * These tests check number formatting. FormatThousands rounds to a whole number with halves to
 * even (2.5 to 2, 119.5 to 120) and groups thousands with dots, keeping a leading minus.
 * FormatMoney puts "$ " before that text. ParseNumericValue reads the leading number of a string
 * and gives 0 when there is none.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(NumberFormat, GroupsThousandsWithDots) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case c : {Case{0, "0"}, {999, "999"}, {1000, "1.000"}, {123456, "123.456"}, {1234567, "1.234.567"},
                         {-123456, "-123.456"}, {-12, "-12"}, {999999999999999.0, "999.999.999.999.999"},
                         {2.5, "2"}, {119.5, "120"}})
        EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
    EXPECT_EQ(FormatMoney(10000), "$ 10.000");
}

TEST(NumberFormat, NumericValueReadsLikeTheGameExpects) {
    struct Case {
        const char* text;
        double value;
    };
    // When reading, "." is the decimal point, so "1.5|2" gives 1.5, even though output uses dots
    // to group thousands.
    for (const Case c : {Case{"  42abc", 42}, {"-7", -7}, {"1.5|2", 1.5}, {"abc", 0}, {"", 0}, {"+3", 3}, {".5", 0.5}})
        EXPECT_EQ(ParseNumericValue(c.text), c.value) << c.text;
}

} // namespace
} // namespace velmora
