// Windows-1252 conversion, UTF-8 character helpers and the decimal scanner.
#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

// Every case is checked in both directions, so each mapping must be one-to-one; the case with an
// embedded NUL shows that lengths come from the string itself, not from a terminator.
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

// All 256 byte values decode to distinct characters and encode back unchanged, including the bytes
// with no Windows-1252 character of their own.
TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// A valid lead byte whose sequence is cut short yields a single '?', while overlong forms, encoded
// surrogates and values beyond U+10FFFF yield one '?' per byte, as the counts show.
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

// A malformed run counts as one character: "\xE2\x82" counts once, 'A' once and "\xFF" once,
// giving 3. Utf8Offset returns the byte offset of character n, clamped to the text's size, so "äb"
// (3 bytes) gives 2 for n = 1 and 3 for n = 5.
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

// Only A–Z and the Latin-1 capitals are folded, with × left alone; ß, Ÿ and Š stay as they are.
// EqualsIgnoreCase compares the folded texts, so ß never matches SS, and a malformed byte matches
// only itself, never '?'.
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

} // namespace
} // namespace velmora
