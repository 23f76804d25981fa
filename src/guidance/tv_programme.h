// A television programme file (".vid"), little-endian: the signature "VP", then entries up to the end of the
// file, each a name length byte, the name (Windows-1252), a signed 32-bit data length and the data. A programme
// holds its script (the programme's name + ".ini") and its frame pictures; the television unpacks them into a
// scratch folder of the data folder. The files come from outside, so the reader never reads past the bytes it
// has and no entry name may lead out of the scratch folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kProgrammeSignature = "VP";
// A programme is a few dozen small pictures; anything far larger is no programme of ours and would only
// fill the data folder.
inline constexpr std::uintmax_t kProgrammeFileLimit = 64u << 20;
inline constexpr std::size_t kProgrammeEntryLimit = 1000;

struct ProgrammeEntry {
    std::string name;       // UTF-8, a plain file name (IsSafeProgrammeName)
    std::size_t offset = 0; // of the data within the file's bytes
    std::size_t length = 0;
};

struct ProgrammeReadResult {
    bool signatureOk = false;
    // The entries read before the end or before the first damaged one; entries with unsafe names are left out.
    std::vector<ProgrammeEntry> entries;
    // German: why the reading stopped early or what was left out; empty when every entry was read.
    std::string message;
};

// Reads the directory of a programme file's bytes. A damaged entry (cut short, negative length) ends the
// reading with the entries before it; an entry whose name is unsafe is skipped.
ProgrammeReadResult ReadProgrammeData(std::string_view bytes);

// A UTF-8 name that stays inside the folder it is written to: not empty, no folder separators ("/", "\"), no
// drive (":"), no "..", not ".", and no control characters (C0, DEL or C1).
bool IsSafeProgrammeName(std::string_view name);

struct ExtractResult {
    bool ok = false;
    // Every file written, once each, for the clean-up; also when the extraction stopped half way.
    std::vector<std::filesystem::path> written;
    std::string message; // German, empty when everything went well
};

// Unpacks a programme file into a folder that must already exist as a real folder (no link to elsewhere).
// A file of an entry's name is replaced: the old one is unlinked first, so a link placed there is never
// followed. A later entry of the same name replaces an earlier one.
ExtractResult ExtractProgramme(const std::filesystem::path& file, const std::filesystem::path& folder);

// Deletes the given files, which must lie directly in the folder; links are removed themselves, never
// followed, and folders are left alone.
void RemoveScratchFiles(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

} // namespace velmora
