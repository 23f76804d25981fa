// The sound tools the build runs: velmora-modwrite turns a tiny score into an XM module with the
// notes, jumps and message it names; velmora-bankpack packs files under their names.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The tools are expected one level above the program folder, under tools/sound.
const fs::path kTools = fs::path(VELMORA_PROGRAM_DIR) / ".." / "tools" / "sound";

class SoundTools : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name. Leftovers of an earlier
        // run with the same name are removed first.
        dir_ = fs::temp_directory_path() /
               ("velmora_sound_tools_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::vector<std::uint8_t> Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int Run(const std::string& tool, const std::string& arguments) {
        // The tool path is quoted for the shell and error output is discarded. Only zero versus
        // nonzero of std::system's status is compared.
        return std::system(("\"" + (kTools / tool).string() + "\" " + arguments + " 2>/dev/null").c_str());
    }
    fs::path dir_;
};

// Reads size bytes starting at at as a little-endian number, from the highest byte down. For
// example, bytes 04 01 give 0x0104. bytes.at throws when the offset runs past the end.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

TEST_F(SoundTools, ModuleWriterKeepsHeaderOrdersNotesJumpsAndMessage) {
    Write("tiny.score", "title Tiny\nauthor Velmora\nspeed 5\nbpm 130\nchannels 2\n"
                        "instrument bell vibes volume 40\n"
                        "pattern one 4\n  1 bell : C4 E4@32 . ~\nend\n"
                        "pattern two 2\n  2 bell : G4:2\nend\n"
                        "order one two>1\n");
    ASSERT_EQ(Run("velmora-modwrite", (dir_ / "tiny.score").string() + " " + (dir_ / "tiny.xm").string()), 0);
    const std::vector<std::uint8_t> xm = Read("tiny.xm");
    // The first pattern starts at 336: the header size field sits at offset 60 and its value is
    // 276.
    ASSERT_GT(xm.size(), 336u);
    EXPECT_EQ(std::string(xm.begin(), xm.begin() + 17), "Extended Module: ");
    EXPECT_EQ(std::string(xm.begin() + 17, xm.begin() + 21), "Tiny");
    EXPECT_EQ(xm[37], 0x1A);
    const struct {
        std::size_t at;
        int size;
        std::uint32_t value;
        const char* what;
    } fields[] = {{58, 2, 0x0104, "version"},       {60, 4, 276, "header size"}, {64, 2, 2, "orders"},
                  {68, 2, 2, "channels"},           {70, 2, 2, "patterns"},      {72, 2, 1, "instruments"},
                  {74, 2, 1, "linear frequencies"}, {76, 2, 5, "speed"},         {78, 2, 130, "tempo"},
                  {80, 1, 0, "first order"},        {81, 1, 1, "second order"}};
    // Each header field is read little-endian and compared, naming the field on failure. Orders 0
    // and 1 show that the order line maps patterns one and two to indices 0 and 1.
    for (const auto& field : fields)
        EXPECT_EQ(Little(xm, field.at, field.size), field.value) << field.what;

    // Pattern one, packed: row 0 C-4 with instrument 1, row 1 E-4 at volume 32, row 2 key-off.
    const std::size_t one = 336;
    // A pattern header is 9 bytes: length, packing type, the row count at +5 (4 here), and the
    // packed size at +7. The packed data follows from +9.
    EXPECT_EQ(Little(xm, one + 5, 2), 4u);
    const std::vector<std::uint8_t> first(xm.begin() + one + 9, xm.begin() + one + 9 + Little(xm, one + 7, 2));
    // A byte with the top bit set says which fields follow: 0x83 is note and instrument, 0x87 adds
    // volume, 0x81 is a note only, and 0x80 is an empty channel. C-4 is 49, E-4 is 53 and 97 is
    // key-off; 0x10 + 32 sets volume 32. Two channels per row give 4 rows.
    const std::vector<std::uint8_t> expected = {0x83,      49,   1,    0x80, 0x87, 53,   1,
                                                0x10 + 32, 0x80, 0x81, 97,   0x80, 0x80, 0x80};
    EXPECT_EQ(first, expected);
    // Pattern two ends with the jump back to order 1 on its last row.
    const std::size_t two = one + 9 + first.size();
    const std::vector<std::uint8_t> second(xm.begin() + two + 9, xm.begin() + two + 9 + Little(xm, two + 7, 2));
    // Row 0 is empty on both channels. Row 1 has G-4 (56) with instrument 1, and 0x98 announces an
    // effect type and parameter: effect 0x0B, a position jump, to order 1.
    const std::vector<std::uint8_t> expected_two = {0x80, 0x83, 56, 1, 0x98, 0x0B, 1, 0x80};
    EXPECT_EQ(second, expected_two);
    // The song message follows the samples.
    const std::string text(xm.begin(), xm.end());
    // rfind finds the last "text" in the file. The message starts 8 bytes after it, and its lines
    // are separated by \r.
    const auto message = text.rfind("text");
    ASSERT_NE(message, std::string::npos);
    EXPECT_EQ(text.substr(message + 8), "title: Tiny\rauthor: Velmora");
}

TEST_F(SoundTools, ModuleWriterRefusesFaultyScores) {
    const struct {
        const char* score;
        const char* fault;
    } cases[] = {
        {"pattern p 4\n  1 piano : C4\nend\norder p\n", "unknown instrument"},
        {"instrument a epiano\npattern p 2\n  1 a : C4:3\nend\norder p\n", "voice longer than its pattern"},
        {"instrument a epiano\npattern p 2\n  1 a : H4\nend\norder p\n", "not a note"},
        {"instrument a epiano\npattern p 2\n  1 a : C4\nend\norder q\n", "unknown pattern in the orders"},
        {"instrument a epiano\npattern p 2\n  1 a : C4\nend\norder p>3\n", "jump beyond the orders"},
        {"instrument a oboe\npattern p 2\nend\norder p\n", "unknown preset"},
    };
    // Every case overwrites the same files. Only a nonzero exit is required, not any particular
    // message.
    for (const auto& c : cases) {
        Write("bad.score", c.score);
        EXPECT_NE(Run("velmora-modwrite", (dir_ / "bad.score").string() + " " + (dir_ / "bad.xm").string()), 0)
            << c.fault;
    }
}

TEST_F(SoundTools, BankPackerStoresNamesInWindows1252WithOffsetsAndLengths) {
    const std::string long_name = "abcdefghijklmnopqrst.ogg"; // exactly 24 letters: no NUL
    Write("K\xC3\xBChlraum.ogg", "cold");
    Write(long_name, "twenty-four");
    // The first name is UTF-8 and quoted for the shell; the packer must store its ü as the single
    // byte 0xFC.
    ASSERT_EQ(Run("velmora-bankpack", (dir_ / "out.bnk").string() + " \"" + (dir_ / "K\xC3\xBChlraum.ogg").string() +
                                          "\" " + (dir_ / long_name).string()),
              0);
    const std::vector<std::uint8_t> bank = Read("out.bnk");
    // The bank is a 2-byte count, then one 32-byte entry per file (24-byte name, 4-byte offset,
    // 4-byte length), then the data. That makes 2 + 64 + 4 + 11 = 81 bytes, where 4 and 11 are the
    // two files' contents.
    ASSERT_EQ(bank.size(), 2u + 2 * 32 + 4 + 11);
    EXPECT_EQ(Little(bank, 0, 2), 2u);
    EXPECT_EQ(std::string(bank.begin() + 2, bank.begin() + 2 + 13), std::string("K\xFChlraum.ogg\0", 13));
    // Offsets count from the start of the bank. The data begins at 66 = 2 + 2·32, so the first
    // file sits at 66 and the second at 66 + 4 = 70.
    EXPECT_EQ(Little(bank, 2 + 24, 4), 66u);
    EXPECT_EQ(Little(bank, 2 + 28, 4), 4u);
    // A 24-letter name fills its slot completely, with no terminating NUL.
    EXPECT_EQ(std::string(bank.begin() + 34, bank.begin() + 34 + 24), long_name);
    EXPECT_EQ(Little(bank, 34 + 24, 4), 70u);
    EXPECT_EQ(Little(bank, 34 + 28, 4), 11u);
    EXPECT_EQ(std::string(bank.begin() + 66, bank.end()), "coldtwenty-four");
}

} // namespace
} // namespace velmora
