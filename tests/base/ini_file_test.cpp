// The INI store: private-profile reading and writing on Windows-1252 files.
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, named after the test plus a random number so that runs
// cannot collide; TearDown removes it with an error code, so cleanup never throws.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("velmora_ini_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        file_ = folder_ / "settings.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Writing in binary lets the tests fix line endings and Windows-1252 bytes exactly.
    void WriteBytes(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string ReadBytes() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counting the folder's entries shows whether a write left a temporary file behind.
    std::size_t EntriesInFolder() const { return std::distance(fs::directory_iterator(folder_), {}); }

    fs::path folder_;
    fs::path file_;
};

// Section and key names match without regard to case or surrounding blanks. Values are trimmed,
// and one matching pair of quotes is removed while mismatched or lone quotes are kept. The first
// duplicate key wins, bare "\n" also ends a line, and file bytes are read as Windows-1252 and
// returned as UTF-8.
TEST_F(IniFileTest, ReadsByTheProfileRules) {
    WriteBytes("orphan=1\r\n"
               "[Velmora]\r\n"
               "ShowIntro=1\r\n"
               "  Padded Key \t=  padded value \t\r\n"
               "Quoted=\"  inner  \"\r\n"
               "Single='x'\r\n"
               "Mismatch=\"x'\r\n"
               "Lone=\"\r\n"
               "Empty=\r\n"
               "Dup=first\r\n"
               "Dup=second\r\n"
               "no equals line\r\n"
               "Stra\xDF"
               "e=\xC4\x80\r\n"
               "\xC4rger=ja\r\n"
               "\n"
               "[velmora]\n"
               "Later=1\n"
               "  [ Sound ]  ; volumes\n"
               "Volume.Modules=50\n"
               "Volume.Other=75");
    struct Case {
        const char* section;
        const char* key;
        const char* value; // nullptr: the default
    };
    const Case cases[] = {
        {"velmora", "showintro", "1"},
        {"VELMORA", "padded key", "padded value"},
        {" Velmora ", " ShowIntro\t", "1"},
        {"Velmora", "Quoted", "  inner  "},
        {"Velmora", "Single", "x"},
        {"Velmora", "Mismatch", "\"x'"},
        {"Velmora", "Lone", "\""},
        {"Velmora", "Empty", ""},
        {"Velmora", "Dup", "first"},
        {"Velmora", "straße", "Ä€"},
        {"Velmora", "ärger", "ja"},
        {"Velmora", "Later", nullptr}, // only the first "Velmora" section counts
        {"Velmora", "no equals line", nullptr},
        {"Velmora", "orphan", nullptr}, // keys before any section belong to none
        {"Velmora", "Volume.Modules", nullptr},
        {"sound", "volume.modules", "50"},
        {"Sound", "Volume.Other", "75"}, // last line without a line break
        {"Missing", "ShowIntro", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniRead(file_, c.section, c.key, "<default>"), c.value ? c.value : "<default>")
            << c.section << " / " << c.key;
    }
}

// Without a file, the default has its trailing blanks removed and is cut to 1279 characters, the
// same as a value read from a file. A folder path also yields the default, and reading never
// creates the file.
TEST_F(IniFileTest, MissingFileGivesTheDefaultAsTheProfileReaderCopiesIt) {
    EXPECT_EQ(IniRead(file_, "Velmora", "Key", ">"), ">");
    EXPECT_EQ(IniRead(file_, "Velmora", "Key", "abc  "), "abc");
    EXPECT_EQ(IniRead(file_, "Velmora", "Key", "Müller"), "Müller");
    EXPECT_EQ(IniRead(file_, "Velmora", "Key", std::string(2000, 'd')), std::string(1279, 'd'));
    EXPECT_EQ(IniRead(folder_, "Velmora", "Key", "dir"), "dir"); // a folder is no INI file
    EXPECT_FALSE(fs::exists(file_));
}

// The limit counts characters after conversion: 1300 bytes of 0xE4 become 1279 "ä" of two UTF-8
// bytes each. Quotes are removed before the cut, so 1279 quoted 'y' survive whole.
TEST_F(IniFileTest, CutsValuesTo1279CharactersAfterRemovingQuotes) {
    WriteBytes("[V]\r\nplain=" + std::string(2000, 'x') + "\r\numlauts=" + std::string(1300, '\xE4') + "\r\nquoted=\"" +
               std::string(1279, 'y') + "\"\r\n");
    EXPECT_EQ(IniRead(file_, "V", "plain", ""), std::string(1279, 'x'));
    std::string umlauts;
    for (int i = 0; i < 1279; ++i)
        umlauts += "ä";
    EXPECT_EQ(IniRead(file_, "V", "umlauts", ""), umlauts);
    EXPECT_EQ(IniRead(file_, "V", "quoted", ""), std::string(1279, 'y'));
}

// Halves round to even (9000.5 → 9000, 9001.5 → 9002, -2.5 → -2), and exponents, quotes, blanks
// and '+' are accepted. A result outside int16, such as 32767.5 rounding to 32768, or text that
// does not parse gives the default 11 with ok false; a missing key gives the default with ok true.
TEST_F(IniFileTest, ConvertsIntegersLikeCInt) {
    struct Case {
        const char* text; // nullptr: key missing
        int16_t value;
        bool ok;
    };
    const Case cases[] = {
        {"9000.5", 9000, true},   {"9001.5", 9002, true},     {"-2.5", -2, true},     {" 42 ", 42, true},
        {"'7'", 7, true},         {"1e3", 1000, true},        {"-1", -1, true},       {"32767", 32767, true},
        {"-32768", -32768, true}, {"-32768.5", -32768, true}, {"+5", 5, true},        {"32767.5", 11, false},
        {"32768", 11, false},     {"-40000", 11, false},      {"1e99999", 11, false}, {"12abc", 11, false},
        {"", 11, false},          {"abc", 11, false},         {"1 2", 11, false},     {".", 11, false},
        {"-", 11, false},         {nullptr, 11, true},
    };
    for (const Case& c : cases) {
        WriteBytes(c.text ? "[Velmora]\nValue=" + std::string(c.text) + "\n" : "[Velmora]\n");
        // ok starts as the opposite of the expected value, so the call itself must set it.
        bool ok = !c.ok;
        EXPECT_EQ(IniReadInt(file_, "Velmora", "Value", 11, &ok), c.value) << (c.text ? c.text : "missing");
        EXPECT_EQ(ok, c.ok) << (c.text ? c.text : "missing");
    }
    // The ok pointer may be left out.
    EXPECT_EQ(IniReadInt(file_, "Velmora", "Value", -7), -7);
}

// A new file gets CRLF lines and new sections go at the end. "velmora" finds the existing
// [Velmora], whose header keeps its first spelling, and KillLog is placed after that section's
// last key.
TEST_F(IniFileTest, WritingCreatesFileAndSections) {
    ASSERT_TRUE(IniWrite(file_, "Velmora", "ShowIntro", "0"));
    EXPECT_EQ(ReadBytes(), "[Velmora]\r\nShowIntro=0\r\n");
    ASSERT_TRUE(IniWriteInt(file_, "Sound", "Volume.Modules", -50));
    ASSERT_TRUE(IniWriteInt(file_, "velmora", "KillLog", 1));
    EXPECT_EQ(ReadBytes(), "[Velmora]\r\nShowIntro=0\r\nKillLog=1\r\n[Sound]\r\nVolume.Modules=-50\r\n");
    EXPECT_EQ(IniReadInt(file_, "SOUND", "volume.modules", 0), -50);
    EXPECT_EQ(EntriesInFolder(), 1u); // no temporary file left behind
}

// A rewritten key's whole line is replaced with the name as now given, a bare "=" and CRLF, while
// every other line keeps its own ending. A new key goes after the section's last key line, ahead
// of blank and comment lines, and a last line without a break gains CRLF when it is rewritten.
TEST_F(IniFileTest, WritingKeepsEveryOtherLineByteForByte) {
    WriteBytes("; settings\n"
               "[Velmora]\r\n"
               "ShowIntro = 1 \r\n"
               "  odd line\n"
               "Update=0\n"
               "\r\n"
               "; trailing comment\r\n"
               "[Sound]\n"
               "Volume.Other=75");
    ASSERT_TRUE(IniWrite(file_, "VELMORA", "showintro", "0"));
    ASSERT_TRUE(IniWrite(file_, "Velmora", "AutoSave", "-1"));
    ASSERT_TRUE(IniWrite(file_, "Sound", "Volume.Other", "80"));
    ASSERT_TRUE(IniWrite(file_, "Sound", "CurrentSong", "3"));
    EXPECT_EQ(ReadBytes(), "; settings\n"
                           "[Velmora]\r\n"
                           "showintro=0\r\n"
                           "  odd line\n"
                           "Update=0\n"
                           "AutoSave=-1\r\n"
                           "\r\n"
                           "; trailing comment\r\n"
                           "[Sound]\n"
                           "Volume.Other=80\r\n"
                           "CurrentSong=3\r\n");
}

// Writing uses the lookup that reading uses: first section, first key, and lines without "="
// ignored. A new key goes right after the section's last key line, or after its header, and a
// final line lacking a break first gets CRLF.
TEST_F(IniFileTest, WritingFindsTheSameLinesAsReading) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"[A]", "[A]\r\nk=v\r\n"},                        // section without keys, no final break
        {"x=1", "x=1\r\n[A]\r\nk=v\r\n"},                 // keys outside any section stay apart
        {"[A]\nk=1\n[a]\nk=2\n", "[A]\nk=v\n[a]\nk=2\n"}, // the first section wins
        {"[A]\nk=1\nK=2\n", "[A]\nk=v\nK=2\n"},           // the first key wins
        {"[A]\nkey\n", "[A]\nk=v\r\nkey\n"},              // a line without "=" is no key
        {"[B]\n[A]\nj=1\n\n[C]\nk=3\n", "[B]\n[A]\nj=1\nk=v\r\n\n[C]\nk=3\n"},
    };
    for (const Case& c : cases) {
        WriteBytes(c.before);
        ASSERT_TRUE(IniWrite(file_, "A", "k", "v"));
        EXPECT_EQ(ReadBytes(), c.after) << c.before;
        EXPECT_EQ(IniRead(file_, "a", "K", ""), "v") << c.before;
    }
    // A header runs to the line's last "]", so any section name written comes back.
    ASSERT_TRUE(IniWrite(file_, "Odd]Name", "k", "odd"));
    EXPECT_EQ(IniRead(file_, "odd]name", "k", ""), "odd");
    EXPECT_EQ(IniRead(file_, "Odd", "k", "none"), "none");
}

// ł has no Windows-1252 form, so it is stored as '?' and comes back as '?'. Names go through the
// same conversion and folding, so "GRÖSSE" misses a section written as "Größe" while "GRÖßE" finds
// it.
TEST_F(IniFileTest, TextIsWindows1252OnDisk) {
    ASSERT_TRUE(IniWrite(file_, "Velmora", "LastSavegameFile", "Müller & Söhne € ł"));
    EXPECT_EQ(ReadBytes(), "[Velmora]\r\nLastSavegameFile=M\xFCller & S\xF6hne \x80 ?\r\n");
    EXPECT_EQ(IniRead(file_, "Velmora", "LastSavegameFile", ""), "Müller & Söhne € ?");
    // Names are converted the same way, so a write and a read with the same name meet.
    ASSERT_TRUE(IniWrite(file_, "Größe", "Länge", "1"));
    EXPECT_EQ(IniRead(file_, "GRÖSSE", "LÄNGE", "no"), "no");
    EXPECT_EQ(IniRead(file_, "GRÖßE", "LÄNGE", "no"), "1");
}

// A missing parent folder makes the write fail without creating that folder. A directory standing
// where the file should be is left in place, and no temporary file remains beside it.
TEST_F(IniFileTest, WriteFailuresLeaveNothingBehind) {
    EXPECT_FALSE(IniWrite(folder_ / "missing" / "settings.ini", "A", "k", "v"));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    fs::create_directory(file_); // a folder where the file should be
    EXPECT_FALSE(IniWrite(file_, "A", "k", "v"));
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

// The fixed seed makes the 300 rounds repeatable. Every round must give back its input bytes
// unchanged through Bytes, answer each Get without failing, and then find "v" after Set even when
// the names differ in case.
TEST(IniDocument, KeepsAnyBytesAndAnswersEveryLookup) {
    // Deterministic noise from the characters that matter to the parser.
    const std::string alphabet = "[]=\"' \t\r\naA\xC4\xE4\x81";
    std::mt19937 random(1252);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random() % alphabet.size()];
        IniDocument document = IniDocument::Parse(bytes);
        EXPECT_EQ(document.Bytes(), bytes);
        for (const char* name : {"a", "A", "", "ä"}) {
            const auto value = document.Get(name, name);
            // Each byte in this alphabet converts to at most two UTF-8 bytes, so no value can
            // exceed twice the input size.
            EXPECT_LE(value.value_or("").size(), bytes.size() * 2);
        }
        document.Set("a", "a", "v");
        EXPECT_EQ(document.Get("A", "A"), "v") << bytes;
    }
}

// With 300 keys in one section, Get returns nullopt for a missing key, Read returns the given
// default, and Set appends the new key directly after the last one.
TEST(IniDocument, ServesBulkReadsAndWrites) {
    std::string bytes = "[Velmora]\r\n";
    for (int n = 1; n <= 300; ++n)
        bytes += "r" + std::to_string(n) + "=Zimmer " + std::to_string(n) + "\r\n";
    IniDocument document = IniDocument::Parse(bytes);
    EXPECT_EQ(document.Get("velmora", "R300"), "Zimmer 300");
    EXPECT_EQ(document.Get("velmora", "r301"), std::nullopt);
    EXPECT_EQ(document.Read("velmora", "r301", "0|0"), "0|0");
    document.Set("Velmora", "r301", "Suite");
    EXPECT_EQ(document.Bytes(), bytes + "r301=Suite\r\n");
}

} // namespace
} // namespace velmora
