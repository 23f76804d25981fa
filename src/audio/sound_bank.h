// The sound bank "Data/sound.bnk": one file holding every effect and jingle of the game, with a
// directory of names in front. Layout (little-endian): int16 entry count N; N entries of 32 bytes
// (24-byte Windows-1252 name, NUL-terminated or blank-padded, int32 data offset from the start of the
// file, int32 data length); then the data, each entry a complete sound file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int kSoundBankNameBytes = 24;
inline constexpr int kSoundBankEntryBytes = 32;

struct SoundBankEntry {
    std::string name; // UTF-8, lower-cased and trimmed
    int32_t offset = 0;
    int32_t length = 0;
};

// The directory as the game keeps it: the entries in file order and the one-text name list
// (byte 1, then every name followed by byte 1) that answers "is it in the bank?" at once.
class SoundBank {
public:
    // Reads the directory. A missing or unreadable file, or one cut short inside the directory,
    // keeps the entries read so far (none for a missing file); false tells the caller.
    bool Load(const std::filesystem::path& file);
    // The same from the bank's first bytes in memory.
    bool Parse(std::string_view bytes);
    void Clear();

    // The last entry whose name equals the lower-cased name; nothing when the bank lacks it.
    std::optional<SoundBankEntry> Find(const std::string& name) const;
    const std::vector<SoundBankEntry>& Entries() const { return entries_; }
    const std::string& Names() const { return names_; }

private:
    std::vector<SoundBankEntry> entries_;
    std::string names_ = "\x01";
};

struct SoundBankFile {
    std::string name; // UTF-8; stored in Windows-1252, at most 24 bytes
    std::string data; // the file's bytes
};

// Writes a bank with the files' data behind the directory, in the given order. Returns an empty
// text on success, else a German message (a name too long, too many entries, a write failure).
std::string WriteSoundBank(const std::filesystem::path& file, const std::vector<SoundBankFile>& files);

} // namespace velmora
