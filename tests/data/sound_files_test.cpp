// The sounds and music beside the program: every name the game plays is in Data/sound.bnk or,
// for the playlist's pieces, in Data/; names in the bank are Windows-1252; sound.cfg names the
// background and click sounds. (Decoding, loops and levels are checked by velmora-soundcheck.)
#include <gtest/gtest.h>

#include "audio/sound_bank.h"
#include "base/cp1252.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Every test in this file reads from this folder beside the program, so a missing Data folder
// shows up as a failed read rather than a compile error.
const fs::path kData = fs::path(VELMORA_PROGRAM_DIR) / "Data";

// Reads the whole file in binary mode, so no line-end translation alters the bytes. A file that
// cannot be opened gives an empty vector, which the playlist test rejects with
// ASSERT_FALSE(bytes.empty()).
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads size bytes starting at at as a little-endian number, taking the highest byte first and
// shifting left. For bytes 04 01 it gives 0x01, then 0x0104. bytes.at throws for reads past the
// end, and gtest reports that as a failed test instead of reading beyond the buffer.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

// Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a value.
// A failed load is recorded, and the bank is still returned as it stands.
SoundBank LoadBank() {
    SoundBank bank;
    EXPECT_TRUE(bank.Load(kData / "sound.bnk"));
    return bank;
}

// Returns an empty string when the requested range runs past the end. A short file therefore
// compares unequal to any non-empty magic instead of being read out of bounds.
std::string Header(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length) {
    return at + length <= bytes.size() ? std::string(bytes.begin() + at, bytes.begin() + at + length) : "";
}

struct SoundCase {
    const char* name;  // as stored: Windows-1252
    const char* magic; // the file's first bytes
};

// Names are byte strings: the \xFC escape is one Windows-1252 byte, converted before lookup. The
// magic is the container's signature: RIFF for WAV and OggS for Ogg. The .mo3 entries are expected
// to start with the XM text header.
const SoundCase kBankSounds[] = {
    {"Klick.wav", "RIFF"},
    {"Mouseover.wav", "RIFF"},
    {"Bauen.ogg", "OggS"},
    {"Build.ogg", "OggS"},
    {"Error1.ogg", "OggS"},
    {"Error2.ogg", "OggS"},
    {"info.ogg", "OggS"},
    {"fanfare.ogg", "OggS"},
    {"Cheat.ogg", "OggS"},
    {"Car.ogg", "OggS"},
    {"kasse1.ogg", "OggS"},
    {"kasse2.ogg", "OggS"},
    {"DoorOpen.ogg", "OggS"},
    {"Treff.ogg", "OggS"},
    {"casino.ogg", "OggS"},
    {"engine.ogg", "OggS"},
    {"kiosk.ogg", "OggS"},
    {"Wellen.ogg", "OggS"},
    {"K\xFChlraum.ogg", "OggS"},
    {"kino.ogg", "OggS"},
    {"sportmix.ogg", "OggS"},
    {"rauschen.ogg", "OggS"},
    {"Fomp.ogg", "OggS"},
    {"Ende.ogg", "OggS"},
    {"infobar-in.ogg", "OggS"},
    {"infobar-out.ogg", "OggS"},
    {"firework.ogg", "OggS"},
    {"Boing.ogg", "OggS"},
    {"Pfeif.wav", "RIFF"},
    {"Ambience.mo3", "Extended Module: "},
    {"Loose.mo3", "Extended Module: "},
    {"GameOver.mo3", "Extended Module: "},
    {"xmas.mo3", "Extended Module: "},
};

TEST(SoundFiles, EveryGameSoundIsInTheBankAsACompleteFile) {
    const std::vector<std::uint8_t> bank = ReadBytes(kData / "sound.bnk");
    ASSERT_GT(bank.size(), 2u);
    const SoundBank directory = LoadBank();
    for (const SoundCase& sound : kBankSounds) {
        SCOPED_TRACE(sound.name);
        // Find is given UTF-8, so every stored Windows-1252 name must round-trip through
        // Cp1252ToUtf8 to match its entry.
        const auto entry = directory.Find(Cp1252ToUtf8(sound.name));
        ASSERT_TRUE(entry);
        const std::uint32_t offset = entry->offset, length = entry->length;
        // The sum is widened to 64 bits so that an offset near 2^32 cannot wrap around and pass
        // the bounds check.
        ASSERT_LE(std::uint64_t(offset) + length, bank.size());
        // Requires more than 64 bytes, so an entry holding little more than a header fails.
        EXPECT_GT(length, 64u);
        EXPECT_EQ(Header(bank, offset, std::string(sound.magic).size()), sound.magic);
    }
}

TEST(SoundFiles, AmbienceHasTheFiveDaySectionsEachJumpingToItself) {
    const std::vector<std::uint8_t> bank = ReadBytes(kData / "sound.bnk");
    const auto ambience = LoadBank().Find("Ambience.mo3");
    ASSERT_TRUE(ambience);
    const std::uint32_t offset = ambience->offset, length = ambience->length;
    // The entry is copied out so that the XM offsets below can be counted from the start of the
    // module.
    const std::vector<std::uint8_t> xm(bank.begin() + offset, bank.begin() + offset + length);
    // In the XM header, offset 58 holds the format version, 60 the header size, 64 the song
    // length, 68 the channel count, 70 the pattern count, and 80 the order table.
    ASSERT_EQ(Little(xm, 58, 2), 0x0104u);
    const std::uint32_t orders = Little(xm, 64, 2), channels = Little(xm, 68, 2), patterns = Little(xm, 70, 2);
    // The five day sections are the first five order-table entries, so at least five orders must
    // exist.
    ASSERT_GE(orders, 5u);
    // Walk the patterns to find each one's last row; its first cell carries the jump.
    std::size_t at = 60 + Little(xm, 60, 4);
    std::vector<std::pair<int, int>> last_jumps; // (effect, parameter) of each pattern's last row
    // Each pattern header gives its own length at +0, its row count at +5 and its packed data size
    // at +7. The packed cells start right after the header.
    for (std::uint32_t p = 0; p < patterns; ++p) {
        const std::uint32_t rows = Little(xm, at + 5, 2), packed = Little(xm, at + 7, 2);
        std::size_t cell = at + Little(xm, at, 4);
        int effect = 0, parameter = 0;
        // A cell is either five raw bytes (note, instrument, volume, effect, parameter) or, when
        // bit 7 is set, a flag byte whose low five bits tell which of those fields follow.
        for (std::uint32_t i = 0; i < rows * channels; ++i) {
            std::uint8_t fields[5] = {};
            const std::uint8_t flags = xm.at(cell);
            if (flags & 0x80) {
                ++cell;
                for (int f = 0; f < 5; ++f)
                    fields[f] = (flags >> f) & 1 ? xm.at(cell++) : 0;
            } else {
                for (int f = 0; f < 5; ++f)
                    fields[f] = xm.at(cell++);
            }
            // This is the index of the last row's first channel. For 64 rows and 8 channels, i is
            // 63 × 8 = 504.
            if (i == (rows - 1) * channels) effect = fields[3], parameter = fields[4];
        }
        last_jumps.emplace_back(effect, parameter);
        // Skips the header and then the packed data to reach the next pattern header.
        at += Little(xm, at, 4) + packed;
    }
    for (int section = 0; section < 5; ++section) {
        SCOPED_TRACE(section);
        const int pattern = xm.at(80 + section);
        ASSERT_LT(pattern, static_cast<int>(last_jumps.size()));
        // Effect 0x0B is the XM position jump. A parameter equal to the section's own order index
        // makes each section loop on itself until the game moves on.
        EXPECT_EQ(last_jumps[pattern], std::make_pair(0x0B, section));
    }
}

TEST(SoundFiles, PlaylistNamesPiecesThatLieInData) {
    std::ifstream list(kData / "music.hmp");
    ASSERT_TRUE(list);
    int modules = 0, streams = 0;
    for (std::string line; std::getline(list, line);) {
        // Blank lines and lines starting with ';' are skipped; every other line is a file name
        // relative to Data.
        if (line.empty() || line[0] == ';') continue;
        SCOPED_TRACE(line);
        const std::vector<std::uint8_t> bytes = ReadBytes(kData / line);
        ASSERT_FALSE(bytes.empty());
        if (Header(bytes, 0, 4) == "OggS")
            ++streams;
        else if (Header(bytes, 0, 17) == "Extended Module: ")
            ++modules;
        else
            ADD_FAILURE() << "neither OGG nor XM";
    }
    // Both kinds of piece must occur at least twice, so the playlist cannot consist of only
    // modules or only streams.
    EXPECT_GE(modules, 2);
    EXPECT_GE(streams, 2);
}

TEST(SoundFiles, SoundConfigurationListsBackgroundAndClickSoundsInWindows1252) {
    const std::vector<std::uint8_t> bytes = ReadBytes(kData / "sound.cfg");
    // The bytes are kept undecoded, so the \xFC literal below is compared byte for byte against
    // the Windows-1252 text.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("[Velmora]"), std::string::npos);
    const auto background = text.find("Background=");
    const auto click = text.find("Click=");
    ASSERT_NE(background, std::string::npos);
    ASSERT_NE(click, std::string::npos);
    // The line runs from the key to the next '\n'. When no newline follows, npos makes substr take
    // the rest of the text, and a trailing '\r' does not affect find.
    const std::string background_line = text.substr(background, text.find('\n', background) - background);
    const std::string click_line = text.substr(click, text.find('\n', click) - click);
    // These are the looped background sounds. A missing one is reported by name, and the loop
    // carries on checking the others.
    for (const char* loop : {"Treff.ogg", "kino.ogg", "K\xFChlraum.ogg", "rauschen.ogg", "firework.ogg"}) {
        EXPECT_NE(background_line.find(loop), std::string::npos) << loop;
    }
    for (const char* ui : {"Klick.wav", "Mouseover.wav", "Fomp.ogg"})
        EXPECT_NE(click_line.find(ui), std::string::npos) << ui;
}

} // namespace
} // namespace velmora
