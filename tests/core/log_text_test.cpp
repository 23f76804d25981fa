// Text rules of the event log: position column, one-line entries, count label.
#include "core/log_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Floors below zero are written as "U" plus their size; U32768 shows that -32768 is negated
// without overflow. Negative columns are printed as 0. The parentheses flag wraps the whole text.
TEST(PositionText, Formats) {
    struct Case {
        int16_t floor;
        int16_t column;
        bool parentheses;
        const char* text;
    };
    const Case cases[] = {
        {3, 12, false, "3 / 12"},
        {-1, 7, false, "U1 / 7"},
        {-2, 5, false, "U2 / 5"},
        {4, -3, false, "4 / 0"},
        {-1, 7, true, "(U1 / 7)"},
        {0, 0, true, "(0 / 0)"},
        {-32768, 32767, false, "U32768 / 32767"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPositionText(c.floor, c.column, c.parentheses), c.text);
}

// The second argument chooses the floor (true) or the column (false). Empty or all-blank text
// gives -99 for both, while other text with no readable number gives 0.
TEST(PositionText, ParsesBackEdgeCases) {
    struct Case {
        std::string text;
        int16_t floor;
        int16_t column;
    };
    // The text after the last "(" is read. "U" marks a basement floor only right after "(" or at
    // the start, and the number after it is negated: "U-3" yields 3. Halves round to even, as 2.5
    // to 2 and 3.5 to 4. Values beyond int16 clamp to -32768 or 32767, as does 1e999.
    const Case cases[] = {
        {"3 / 12", 3, 12},
        {"U1 / 7", -1, 7},
        {"(U2 / 5)", -2, 5},
        {"  Kino (4 / 9)  ", 4, 9},
        {"A (b) (U2 / 3)", -2, 3}, // the last "(" counts
        {"", -99, -99},
        {"   ", -99, -99},
        {")", 0, 0},
        {"(", 0, 0},
        {"()", 0, 0},
        {"3 / 4)", 3, 4}, // ")" without "("
        {"12", 12, 0},    // no "/"
        {"U", 0, 0},
        {"U / ", 0, 0},
        {"2.5 / 3.5", 2, 4}, // halves to even
        {"  7abc / 3x", 7, 3},
        {"x / y", 0, 0},
        {"( U1 / 7)", 0, 7}, // the "U" must come right after the "("
        {"U-3 / 1", 3, 1},
        {"99999 / -99999", 32767, -32768},
        {"U99999 / 1e999", -32768, 32767},
        {"1" + std::string(400, '9') + " / 5", 32767, 5},
        {"\xFF(\xFE / \xC3)", 0, 0}, // malformed UTF-8
    };
    // Every case is parsed twice, once for the floor and once for the column, since one call
    // returns only one of them.
    for (const Case& c : cases) {
        EXPECT_EQ(ParsePositionText(c.text, true), c.floor) << c.text;
        EXPECT_EQ(ParsePositionText(c.text, false), c.column) << c.text;
    }
}

// Every floor from -2 to 100, with edge and middle columns, in both bracket styles, must read back
// exactly what was formatted.
TEST(PositionText, RoundTripsEveryPositionOfTheGrid) {
    for (int16_t floor = -2; floor <= 100; ++floor) {
        for (int16_t column : {0, 1, 57, 101}) {
            for (bool parentheses : {false, true}) {
                const std::string text = FormatPositionText(floor, column, parentheses);
                EXPECT_EQ(ParsePositionText(text, true), floor) << text;
                EXPECT_EQ(ParsePositionText(text, false), column) << text;
            }
        }
    }
}

// ValInt16 skips leading whitespace, reads a signed decimal with an optional exponent and stops at
// the first character that does not fit, so "1 2" gives 1. A sign followed by a space gives 0.
// Halves round to even (4.5 to 4, +3.5 to 4), and the result clamps to the int16 range.
TEST(Val, ReadsTheNumberAtTheStart) {
    struct Case {
        std::string text;
        int16_t value;
    };
    const Case cases[] = {
        {"", 0},
        {"  -2.5e1xyz", -25},
        {"\t\n7", 7},
        {"- 5", 0},
        {"+3.5", 4},
        {"4.5", 4},
        {"-0.4", 0},
        {"1 2", 1},
        {"1e99999999999", 32767},
        {"-" + std::string(400, '9'), -32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValInt16(c.text), c.value) << c.text;
}

// ParseLogLine trims the line and takes a time stamp only when the third character, counted in
// UTF-8 characters, is "." and a second colon follows. The stamp then runs up to that colon. A
// trailing "(...)" is cut from the text and parsed as the position; without one, floor and column
// stay -99.
TEST(LogLine, SplitsTimeStampTextAndPosition) {
    struct Case {
        std::string line;
        const char* timeStamp;
        const char* text;
        int16_t floor;
        int16_t column;
    };
    // "ää.ää.xx:yy:Text" gets a stamp because only the third character and the two colons are
    // checked, not the digits. "Kaputt (x)" loses its bracket but reads as 0/0 rather than -99.
    const Case cases[] = {
        {"05.03.2024 14:30:Die Gäste ziehen ein... (U1 / 7)", "05.03.2024 14:30", "Die Gäste ziehen ein...", -1, 7},
        {"  05.03.2024 14:30:Hallo  ", "05.03.2024 14:30", "Hallo", -99, -99},
        {"Hallo: Welt: x", "", "Hallo: Welt: x", -99, -99},       // no date at the start
        {"ä.12.2024 10:00:x", "", "ä.12.2024 10:00:x", -99, -99}, // 3rd character, not 3rd byte
        {"ää.ää.xx:yy:Text", "ää.ää.xx:yy", "Text", -99, -99},
        {"05.03.2024 14 Uhr: Text", "", "05.03.2024 14 Uhr: Text", -99, -99}, // only one colon
        {"01.01.2000 00:00:", "01.01.2000 00:00", "", -99, -99},
        {"Kino (3 / 4)", "", "Kino", 3, 4},
        {"Geht so :)", "", "Geht so :)", -99, -99}, // ")" without "(" is no position
        {"Kaputt (x)", "", "Kaputt", 0, 0},
        {"A (b) (U2 / 3)", "", "A (b)", -2, 3},
        {"", "", "", -99, -99},
        {"05.", "", "05.", -99, -99},
    };
    for (const Case& c : cases) {
        const ParsedLogLine parsed = ParseLogLine(c.line);
        EXPECT_EQ(parsed.timeStamp, c.timeStamp) << c.line;
        EXPECT_EQ(parsed.text, c.text) << c.line;
        EXPECT_EQ(parsed.floor, c.floor) << c.line;
        EXPECT_EQ(parsed.column, c.column) << c.line;
    }
}

// The rules are tried in a fixed order and the first match decides the icon; 0 means no rule
// matched. Matching is case-sensitive substring search, except "Gesamt: ", which must start the
// text. Construction words outrank both "Gesamt: " and mishaps, and "ziehen aus" (5) outranks
// "ziehen ein" (6).
TEST(LogLine, PicksTheIconByTheFirstMatchingRule) {
    struct Case {
        const char* text;
        int32_t icon;
    };
    const Case cases[] = {
        {"Der Spielstand wurde gesichert.", 9},
        {"Spielstand wurde importiert", 9},
        {"Ein Kino wurde eingerichtet", 7},
        {"Ein Kino wurde erbaut", 7},
        {"Ein Kino wurde gebaut (3 / 4)", 7},
        {"Eine Bar wurde errichtet", 7},
        {"Die Fläche wurde planiert", 7},
        {"Die Gäste ziehen aus", 5},
        {"Die Gäste ziehen ein", 6},
        {"Die Nahrungsmittel sind angekommen", 8},
        {"50 Portionen wurden bestellt", 8},
        {"Nicht genügend Nahrungsmittel vorhanden!", 8},
        {"Die Vorräte werden knapp", 8},
        {"Du hast keinen Stern spendiert bekommen", 4},
        {"Dir wurde ein Stern abgezogen", 4},
        {"Dein Hotel erhält einen Stern", 3},
        {"Gesamt: $ 500", 2},
        {"Summe Gesamt: $ 500", 0}, // "Gesamt: " counts only at the start
        {"Du darfst die Steuern nicht bezahlen", 10},
        {"Willkommen im Velmora! Viel Spaß!", 3},
        {"Achtung, Panne! Ein Rohrbruch", 10},
        {"Achtung, Panne! Zimmer wurde gebaut", 7}, // construction comes before mishaps
        {"Die Gäste ziehen aus und ziehen ein", 5},
        {"Gesamt: Zimmer gebaut", 7},
        {"EIN KINO WURDE GEBAUT", 0}, // case-sensitive
        {"Irgendetwas", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLogLine(c.text).icon, c.icon) << c.text;
    EXPECT_EQ(ParseLogLine("05.03.2024 14:30:Gesamt: $ 5").icon, 2); // tested on the text after the time stamp
}

// Every substring of these lines is parsed, including cuts through multibyte sequences, invalid
// UTF-8 and unbalanced brackets. Each must give an icon from 0 to 10 and a stamp plus text no
// longer than the cut. ParsePositionText's result is thrown away; only completing the call is
// checked.
TEST(LogLine, SurvivesEveryCutOfTrickyLines) {
    const std::string lines[] = {
        "05.03.2024 14:30:Die Gäste ziehen ein... (U1 / 7)",
        "\xFF\xFE.\xC3.\xE2\x82:(:)/U(/)",
        "((((U)/)/)))",
    };
    for (const std::string& line : lines) {
        for (std::size_t start = 0; start <= line.size(); ++start) {
            for (std::size_t end = start; end <= line.size(); ++end) {
                const std::string cut = line.substr(start, end - start);
                const ParsedLogLine parsed = ParseLogLine(cut);
                EXPECT_GE(parsed.icon, 0);
                EXPECT_LE(parsed.icon, 10);
                EXPECT_LE(parsed.timeStamp.size() + parsed.text.size(), cut.size());
                (void)ParsePositionText(cut, true);
            }
        }
    }
}

// The counts 0 and 1 have worded labels; any other count is written as plain digits with no
// thousands dots, as 12345 shows.
TEST(LogCountLabel, NamesTheCount) {
    EXPECT_EQ(LogCountLabel(0), "Keine Einträge");
    EXPECT_EQ(LogCountLabel(1), "Ein Eintrag");
    EXPECT_EQ(LogCountLabel(2), "2 Einträge");
    EXPECT_EQ(LogCountLabel(100), "100 Einträge");
    EXPECT_EQ(LogCountLabel(12345), "12345 Einträge");
}

} // namespace
} // namespace velmora
