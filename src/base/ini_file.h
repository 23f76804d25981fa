// The INI store: settings.ini and the INI-style data files, read and written by the Windows private-profile rules.
// Files are Windows-1252 on disk; every name and value crossing this API is UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The game reads every profile string into a 1280-character buffer, so at most 1279 characters come back.
inline constexpr std::size_t kIniValueMaxChars = 1279;

// Missing file, section or key -> defaultValue (with trailing blanks removed and cut to 1279 characters, as the
// profile reader does with its default).
std::string IniRead(const std::filesystem::path& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue);
// IniRead with the default as decimal text, then the game's CInt-style conversion (see ConvertIniInt).
int16_t IniReadInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                   int16_t defaultValue, bool* ok = nullptr);
// Creates the file and the section when missing; false on any I/O failure (the old file then stays untouched).
bool IniWrite(const std::filesystem::path& file, std::string_view section, std::string_view key,
              std::string_view value);
bool IniWriteInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int32_t value);

// Visual Basic's CInt of a string: the whole text (blanks around it allowed) must be a decimal number, optionally
// with a fraction and exponent; it is rounded to the nearest integer with halves to even ("9000.5" -> 9000) and must
// fit -32768..32767. Anything else ("", "12abc", "40000") is a conversion failure: nullopt.
std::optional<int16_t> ConvertIniInt(std::string_view text);

// One INI file in parsed form: for readers that look up many keys (the room catalogue reads hundreds) and for
// writers that change several keys at once. Lines are kept byte for byte, so saving changes only what Set touched.
class IniDocument {
public:
    // A missing or unreadable file gives an empty document.
    static IniDocument Load(const std::filesystem::path& file);
    static IniDocument Parse(std::string_view cp1252Bytes);

    // The value (quotes removed, at most 1279 characters) of the first matching key in the first matching section.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Get, or the default under the profile reader's rules (see IniRead).
    std::string Read(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Replaces the key's line in place, or adds it after the section's last key, or adds the section at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes (Windows-1252).
    std::string Bytes() const;
    // Writes a temporary file in the same folder and renames it over `file`; false on failure.
    bool Save(const std::filesystem::path& file) const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text; // without its line break
        std::string eol;  // "\r\n", "\n" or "" (last line without a break)
        Kind kind = Kind::Other;
        std::string name;        // section or key name: trimmed, UTF-8, case-folded
        std::size_t valueAt = 0; // Key: where the value starts in `text`
    };

    static void Classify(Line& line);
    // Index of the first section header matching `section`, or nullopt.
    std::optional<std::size_t> FindSection(std::string_view foldedSection) const;
    // Index of the first key line matching `key` in the section starting at `header`, or nullopt.
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view foldedKey) const;

    std::vector<Line> lines_;
};

} // namespace velmora
