/*
 * Tests SoundBank loading and WriteSoundBank on a file in the temporary folder. A bank starts with
 * a two-byte little-endian entry count. Then come 32-byte records, each a 24-byte name followed by
 * little-endian 32-bit offset and length. Entry builds such a record by hand so tests can write
 * odd or damaged banks directly. Lookups fold case, including ü.
 */
#include "audio/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/file_bytes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SoundBankTest : public ::testing::Test {
protected:
    // Each fixture gets a file name with a random number. TearDown removes the file, and a file
    // that was never made is not an error for remove.
    fs::path file = fs::temp_directory_path() / ("velmora_bank_" + std::to_string(std::random_device{}()) + ".bnk");
    void TearDown() override { fs::remove(file); }
    void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
};

std::string Entry(std::string name, uint32_t offset, uint32_t length) {
    // Pads with NULs to 24 bytes (resize would also cut a longer name), then appends offset and
    // length, low byte first.
    name.resize(24, '\0');
    for (uint32_t value : {offset, length})
        for (int i = 0; i < 4; ++i)
            name.push_back(static_cast<char>(value >> (8 * i)));
    return name;
}

TEST_F(SoundBankTest, WrittenBankFindsEveryEntrysBytes) {
    const std::string longName = "abcdefghijklmnopqrst.ogg"; // exactly 24 bytes: stored without NUL
    ASSERT_EQ(longName.size(), 24u);
    ASSERT_EQ(WriteSoundBank(file, {{"Klick.wav", "RIFF1"}, {"Kühlraum.ogg", "OggS22"}, {longName, "L"}}), "");
    const std::string bytes = *ReadWholeFile(file);
    // Record k's name starts at 2+32k; the ü is byte 1 of record 1's name.
    EXPECT_EQ(bytes.substr(2 + 32 + 1, 1), "\xFC"); // "ü" is one Windows-1252 byte
    EXPECT_EQ(bytes.substr(2 + 64, 24), longName);

    SoundBank bank;
    ASSERT_TRUE(bank.Load(file));
    ASSERT_EQ(bank.Entries().size(), 3u);
    // Offsets and lengths index the whole file, and lookups match Klick, kühlraum and KÜHLRAUM
    // with case ignored.
    for (const auto& [name, data] : {std::pair{"KLICK.WAV", "RIFF1"},
                                     {"kühlraum.ogg", "OggS22"},
                                     {"KÜHLRAUM.OGG", "OggS22"},
                                     {longName.c_str(), "L"}}) {
        const auto entry = bank.Find(name);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(bytes.substr(entry->offset, entry->length), data) << name;
    }
    // Only whole names match, not prefixes or suffixes.
    EXPECT_FALSE(bank.Find("Klick"));
    EXPECT_FALSE(bank.Find("lick.wav"));
    // Names lists each name lowercased, each followed by \x01, after a leading \x01.
    EXPECT_EQ(bank.Names(), "\x01klick.wav\x01kühlraum.ogg\x01" + longName + "\x01");
}

TEST_F(SoundBankTest, LaterEntryOfTheSameNameWins) {
    // Names that are equal once case is folded collide, and the later entry replaces the earlier
    // one.
    ASSERT_EQ(WriteSoundBank(file, {{"Boing.ogg", "first"}, {"Other.ogg", "x"}, {"boing.OGG", "second!"}}), "");
    SoundBank bank;
    ASSERT_TRUE(bank.Load(file));
    const auto entry = bank.Find("Boing.ogg");
    ASSERT_TRUE(entry);
    EXPECT_EQ(ReadWholeFile(file)->substr(entry->offset, entry->length), "second!");
}

TEST_F(SoundBankTest, NamesAreCutAtNulAndTrimmed) {
    std::string name = "  Info.ogg";
    name.resize(24, ' '); // blank-padded, no NUL
    // Data starts at 2+2·32 = 66. The first name's surrounding blanks are trimmed, and the bytes
    // after the second name's NUL are ignored.
    WriteRaw(std::string("\x02\x00", 2) + Entry(name, 66, 1) + Entry(std::string("Ende.ogg\0junk", 13), 67, 1) + "ab");
    SoundBank bank;
    ASSERT_TRUE(bank.Load(file));
    ASSERT_TRUE(bank.Find("info.ogg"));
    ASSERT_TRUE(bank.Find("ende.ogg"));
    EXPECT_EQ(bank.Find("ende.ogg")->offset, 67);
}

TEST_F(SoundBankTest, DamagedOrMissingBanksGiveWhatCouldBeRead) {
    SoundBank bank;
    EXPECT_FALSE(bank.Load(file)); // missing
    EXPECT_TRUE(bank.Entries().empty());

    // The count says 3 but only one full record follows, so Load returns false yet keeps the entry
    // it read.
    WriteRaw(std::string("\x03\x00", 2) + Entry("a.ogg", 0, 0) + "short");
    EXPECT_FALSE(bank.Load(file));
    EXPECT_EQ(bank.Entries().size(), 1u);
    EXPECT_TRUE(bank.Find("a.ogg"));

    // 0xFFFF read as a signed count is -1. Load succeeds with no entries, and the entries from the
    // previous load are gone.
    WriteRaw("\xFF\xFF"); // a negative count
    EXPECT_TRUE(bank.Load(file));
    EXPECT_TRUE(bank.Entries().empty());
    EXPECT_FALSE(bank.Find("a.ogg"));
}

TEST_F(SoundBankTest, WriterRefusesNamesThatDoNotFit) {
    // A 25-byte name and an empty name both return an error text, and no file is created.
    EXPECT_NE(WriteSoundBank(file, {{"abcdefghijklmnopqrstu.ogg", "x"}}), ""); // 25 bytes
    EXPECT_NE(WriteSoundBank(file, {{"", "x"}}), "");
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace velmora
