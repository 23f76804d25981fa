/*
 * Checks number formatting and parsing. FormatThousands rounds halves to even (2.5 → 2, 119.5 →
 * 120) and groups digits with dots, FormatMoney adds "$ " in front, and FormatRatio shows two
 * decimals after a comma. ParseNumericValue skips leading blanks, reads the number at the start
 * and gives 0 when there is none. ReadDecimalPrefix reports both the value and the count of
 * characters it consumed.
 */
#include "base/number_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

TEST(NumberFormat, GroupsThousandsWithDots) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case c : {Case{0, "0"},
                         {999, "999"},
                         {1000, "1.000"},
                         {123456, "123.456"},
                         {1234567, "1.234.567"},
                         {-123456, "-123.456"},
                         {-12, "-12"},
                         {999999999999999.0, "999.999.999.999.999"},
                         {2.5, "2"},
                         {119.5, "120"}})
        EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
    EXPECT_EQ(FormatMoney(10000), "$ 10.000");
}

TEST(NumberFormat, NumericValueReadsLikeTheGameExpects) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {Case{"  42abc", 42}, {"-7", -7}, {"1.5|2", 1.5}, {"abc", 0}, {"", 0}, {"+3", 3}, {".5", 0.5}})
        EXPECT_EQ(ParseNumericValue(c.text), c.value) << c.text;
}

// A trailing dot is consumed ("7." has length 2), but an exponent only counts when digits follow
// it ("2e" has length 1). D works as an exponent letter just like E, leading zeros count toward
// the length, and an underflowing exponent yields 0.
TEST(DecimalPrefix, ReadsTheLongestNumberAtTheStart) {
    struct Case {
        std::string text;
        double value;
        std::size_t length;
    };
    const Case cases[] = {
        {"12abc", 12, 2},
        {"-3.5x", -3.5, 4},
        {"+.5", 0.5, 3},
        {"7.", 7, 2},
        {"1e3", 1000, 3},
        {"2E-1", 0.2, 4},
        {"1D2", 100, 3},
        {"2e", 2, 1},
        {"2e+", 2, 1},
        {"0009", 9, 4},
        {"0.0001", 0.0001, 6},
        {std::string(500, '0') + "7", 7, 501},
        {"1e-99999999999999999999", 0, 23},
    };
    for (const Case& c : cases) {
        const auto prefix = ReadDecimalPrefix(c.text);
        ASSERT_TRUE(prefix) << c.text;
        EXPECT_DOUBLE_EQ(prefix->value, c.value) << c.text;
        EXPECT_EQ(prefix->length, c.length) << c.text;
    }
}

// Text must begin with a digit, or a sign or dot followed by one; a leading blank is refused here,
// unlike in ParseNumericValue. An overflow becomes an infinity with the sign kept, while the whole
// text still counts as consumed.
TEST(DecimalPrefix, RejectsTextsWithoutDigitsAndSaturatesHugeOnes) {
    for (const char* text : {"", "-", "+", ".", "-.", "e5", " 5", "abc"})
        EXPECT_FALSE(ReadDecimalPrefix(text)) << text;

    for (const std::string& text : {std::string("1e400"), "1" + std::string(400, '0'), std::string("9e99999999999")}) {
        const auto prefix = ReadDecimalPrefix(text);
        ASSERT_TRUE(prefix);
        EXPECT_TRUE(std::isinf(prefix->value) && prefix->value > 0) << text;
        EXPECT_EQ(prefix->length, text.size());
    }
    EXPECT_TRUE(std::isinf(ReadDecimalPrefix("-1e400")->value));
    // Many digits with a negative exponent still describe a large number.
    EXPECT_DOUBLE_EQ(ReadDecimalPrefix("1" + std::string(2000, '0') + "e-1998")->value, 100.0);
}

TEST(NumberFormat, RatioUsesADecimalComma) {
    EXPECT_EQ(FormatRatio(1.5), "1,50");
    EXPECT_EQ(FormatRatio(2.0 / 3.0), "0,67");
    EXPECT_EQ(FormatRatio(0), "0,00");
    EXPECT_EQ(FormatRatio(1234.5), "1.234,50");
}

} // namespace
} // namespace velmora
