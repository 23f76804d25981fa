/*
 * Reads and writes the sound bank's directory. Load reads the entry count and then as many 32-byte
 * entries as it announces. Parse turns each entry into a trimmed, lower-cased name with its offset
 * and length, and keeps both the entry list and a name text in which byte 1 separates the names.
 * Find checks that text first and only then scans the entries. WriteSoundBank builds the directory
 * and all the data in memory and hands them to the atomic writer in one piece.
 */
#include "audio/sound_bank.h"

#include <fstream>

#include "base/atomic_file.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text.h"
#include "core/game_state.h"

namespace velmora {
namespace {

// Little-endian: byte 0 is the lowest byte of the result.
int32_t ReadInt32(const unsigned char* bytes) {
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                                uint32_t(bytes[3]) << 24);
}

// Appends the lowest `bytes` bytes of value, lowest first; with 2 the count is cut to 16 bits,
// which the 32767 limit keeps in range.
void AppendInt(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A directory name: cut at the first NUL, blanks around it removed, lower-cased.
std::string IndexName(const char* raw) {
    // Always takes the full 24-byte field; Parse has already checked that the whole entry lies
    // inside the data.
    std::string name(raw, kSoundBankNameBytes);
    if (const auto nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
    return Utf8ToLower(Cp1252ToUtf8(Trim(name)));
}

} // namespace

void SoundBank::Clear() {
    entries_.clear();
    // Back to the single separator the member starts with, so every stored name has byte 1 on both
    // sides.
    names_.assign(1, '\x01');
}

bool SoundBank::Parse(std::string_view bytes) {
    Clear();
    if (bytes.size() < 2) return false;
    // The count is signed: a stored value of 0x8000 or more is negative, the loop reads nothing
    // and the answer is still true.
    const auto count =
        static_cast<int16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 2 + static_cast<std::size_t>(i) * kSoundBankEntryBytes;
        // A directory cut short stops here, and the entries before it stay.
        if (at + kSoundBankEntryBytes > bytes.size()) return false;
        const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        // In each 32-byte entry the name is bytes 0..23, the offset starts at byte 24 and the
        // length at byte 28.
        SoundBankEntry entry{IndexName(bytes.data() + at), ReadInt32(raw + 24), ReadInt32(raw + 28)};
        names_.append(entry.name).push_back('\x01');
        entries_.push_back(std::move(entry));
    }
    return true;
}

bool SoundBank::Load(const std::filesystem::path& file) {
    Clear();
    // Only the directory is read; the sounds stay on disk until they are played.
    std::ifstream in(file, std::ios::binary);
    std::string directory(2, '\0');
    if (!in.read(directory.data(), 2)) return false;
    const auto count =
        static_cast<int16_t>(static_cast<unsigned char>(directory[0]) | static_cast<unsigned char>(directory[1]) << 8);
    // Only a positive count reads further. The text is then cut to what actually arrived, so Parse
    // fails on a partial entry: with count 3 and 70 bytes after the count, the text has 72 bytes,
    // the third entry at 66 would need 98, and two entries are kept.
    if (count > 0) {
        directory.resize(2 + static_cast<std::size_t>(count) * kSoundBankEntryBytes);
        in.read(directory.data() + 2, static_cast<std::streamsize>(directory.size() - 2));
        directory.resize(2 + static_cast<std::size_t>(in.gcount()));
    }
    return Parse(directory);
}

std::optional<SoundBankEntry> SoundBank::Find(const std::string& name) const {
    const std::string key = Utf8ToLower(name);
    std::string needle = "\x01";
    needle.append(key).push_back('\x01');
    // The separators around the key stop "door" from matching inside "doorbell".
    if (names_.find(needle) == std::string::npos) return std::nullopt;
    // Searches from the back, so a name stored twice yields the later entry.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->name == key) return *it;
    return std::nullopt;
}

std::string WriteSoundBank(const std::filesystem::path& file, const std::vector<SoundBankFile>& files) {
    // The count is written as 16 bits and read back as a signed int16.
    if (files.size() > 32767) return "Zu viele Einträge für eine Sounddatei.";
    std::string bytes;
    AppendInt(bytes, static_cast<uint32_t>(files.size()), 2);
    // The data starts right after the directory: with 3 files the first offset is 2 + 3*32 = 98.
    uint64_t offset = 2 + kSoundBankEntryBytes * files.size();
    for (const SoundBankFile& entry : files) {
        const std::string name = Utf8ToCp1252(entry.name);
        if (name.empty() || name.size() > kSoundBankNameBytes) return "Ungültiger Soundname: " + entry.name;
        // Offsets and lengths are read back as int32, so no entry may end beyond 0x7FFFFFFF.
        if (offset + entry.data.size() > 0x7FFFFFFF) return "Die Sounddatei wird zu groß.";
        std::string field = name;
        // Pads with NUL; a 24-byte name fills the field with no terminator, which IndexName
        // handles by always reading a fixed 24 bytes.
        field.resize(kSoundBankNameBytes, '\0');
        bytes += field;
        AppendInt(bytes, static_cast<uint32_t>(offset), 4);
        AppendInt(bytes, static_cast<uint32_t>(entry.data.size()), 4);
        offset += entry.data.size();
    }
    for (const SoundBankFile& entry : files)
        bytes += entry.data;
    // This fixed "<bank>.tmp" name is opened with truncation instead of the fresh exclusive name
    // the writer would pick.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (const AtomicWriteResult written = WriteFileAtomically(file, bytes, {.temporary = temporary}); !written)
        return "Die Sounddatei kann nicht geschrieben werden: " + FileErrorText(written.error);
    return {};
}

} // namespace velmora
