// Windows-1252 conversion, UTF-8 character helpers and the decimal scanner.
#include "shell/cp1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

// Each case is checked in both directions. Bytes 0x80 to 0x9F become the typographic characters of
// the Windows range. Bytes 0xA0 to 0xFF become the Latin-1 code point of the same value, encoded
// as two UTF-8 bytes. An embedded NUL passes through, because the last case builds its strings
// with an explicit length of 3.
TEST(Cp1252, DecodesLatin1AndTheWindowsRange) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"A", "A"},
        {"\x80", "€"},
        {"\x8A\x9A", "Šš"},
        {"\x84\x93", "„“"},
        {"\x9F", "Ÿ"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "ÄÖÜäöüß"},
        {"\xA0", "\xC2\xA0"},
        {"\xFF", "ÿ"},
        // The undefined bytes keep their own C1 code point.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    }
}

// All 256 byte values in order, including the five undefined ones, come back unchanged. This works
// because the undefined bytes map to their own C1 code points.
TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// The question marks count invalid bytes or runs. Overlong "\xC0\xAF" gives two, because C0 cannot
// start a sequence and AF is then a stray continuation byte. The surrogate and the sequence beyond
// U+10FFFF give one per byte. The truncated "\xE2\x82" collapses to a single mark, and "A" after
// it survives.
TEST(Cp1252, UnmappableAndMalformedBecomeOneQuestionMarkEach) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"ł", "?"},     // no 1252 form
        {"a😀b", "a?b"}, // four-byte character
        {"\x80", "?"},  // stray continuation byte
        {"\xE2\x82"
         "A",
         "?A"},                       // truncated three-byte sequence, the next character survives
        {"\xE2\x82", "?"},            // truncated at the end of the text
        {"\xC0\xAF", "??"},           // overlong form
        {"\xED\xA0\x80", "???"},      // encoded surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\xF5\xFF\xFE", "???"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.bytes;
}

// "Gäste €" is 10 bytes but counts 7 characters. Utf8Left keeps whole characters, so it never
// splits "€" or "ä". Utf8Offset gives the byte position of the nth character and stops at the
// text's size: "äb" is 3 bytes long.
TEST(Utf8, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("Gäste €"), 7u);
    EXPECT_EQ(Utf8Length("😀"), 1u);
    EXPECT_EQ(Utf8Length("\xE2\x82"
                         "A\xFF"),
              3u); // malformed runs count once each

    EXPECT_EQ(Utf8Left("Gäste", 2), "Gä");
    EXPECT_EQ(Utf8Left("Gäste", 0), "");
    EXPECT_EQ(Utf8Left("Gäste", 99), "Gäste");
    EXPECT_EQ(Utf8Left("€€€", 2), "€€");
    EXPECT_EQ(Utf8Left("\xFF\xFEx", 2), "\xFF\xFE"); // malformed bytes are kept as they are

    EXPECT_EQ(Utf8Offset("äb", 1), 2u);
    EXPECT_EQ(Utf8Offset("äb", 5), 3u);
}

// Only ASCII capitals and the Latin-1 capitals À to Þ are lowered, and × is left alone. Ÿ and Š
// lie outside that range and stay as they are. ß is not expanded to "ss", so "Größe" and "GRÖSSE"
// differ. A malformed byte compares only with itself, and a truncated "\xC3" does not match "ä".
TEST(Utf8, FoldsAsciiAndLatin1CapitalsOnly) {
    EXPECT_EQ(Utf8ToLower("ÄÖÜ ABC ÀÞ × ß Ÿ Š É"), "äöü abc àþ × ß Ÿ Š é");
    EXPECT_EQ(Utf8ToLower("\xFF"
                          "A"),
              "\xFF"
              "a");

    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Velmora", "VELMORA", true},
        {"Volume.Modules", "volume.modules", true},
        {"ÄRGER", "ärger", true},
        {"Größe", "GRÖSSE", false},
        {"×", "÷", false},
        {"ab", "abc", false},
        {"", "", true},
        {"\xFF", "\xFF", true},
        {"\xFF", "?", false},
        {"\xC3", "\xC3\xA4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// The scanner stops before an exponent marker that has no digits after it, so "2e" and "2e+" read
// only "2". "D" is accepted as an exponent marker, and a trailing dot belongs to the number.
// Leading zeros of any count are consumed, and an exponent far below range gives 0 while still
// consuming every character.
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

// The text must start with a digit, or a sign or dot followed by one; leading whitespace is
// refused. Values beyond double range become infinity, and the reported length still covers the
// whole text. In the last check, 10^2000 times 10^-1998 is 10^2.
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

} // namespace
} // namespace velmora
