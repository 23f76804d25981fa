// The INI store by the Windows private-profile rules, on Windows-1252 files.
#include "base/ini_file.h"

#include <cmath>

#include "base/atomic_file.h"
#include "base/cp1252.h"
#include "base/file_bytes.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "base/text.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Blanks and tabs, plus the stray control blanks the profile reader also skips (a lone CR, VT, FF and the DOS
// end-of-file mark).
constexpr std::string_view kBlanks = " \t\r\v\f\x1a";

std::string_view TrimIni(std::string_view s, std::string_view blanks = kBlanks) {
    return TrimView(s, blanks);
}

// How a name given through the API is compared with the file: as the file would spell it in Windows-1252 (so a
// character without a 1252 form matches the '?' a write leaves), case-folded.
std::string FoldQueryName(std::string_view utf8Name) {
    return Utf8ToLower(Cp1252ToUtf8(Utf8ToCp1252(TrimIni(utf8Name))));
}

std::string FoldFileName(std::string_view cp1252Name) {
    return Utf8ToLower(Cp1252ToUtf8(TrimIni(cp1252Name)));
}

} // namespace

std::optional<int16_t> ConvertIniInt(std::string_view text) {
    const std::string_view number = TrimIni(text, " \t");
    const auto prefix = ReadDecimalPrefix(number);
    if (!prefix || prefix->length != number.size() || !std::isfinite(prefix->value)) return std::nullopt;
    const double rounded = RoundHalfEven(prefix->value);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

std::string IniRead(const fs::path& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
    return IniDocument::Load(file).Read(section, key, defaultValue);
}

int16_t IniReadInt(const fs::path& file, std::string_view section, std::string_view key, int16_t defaultValue,
                   bool* ok) {
    const auto value = ConvertIniInt(IniRead(file, section, key, std::to_string(defaultValue)));
    if (ok != nullptr) *ok = value.has_value();
    return value.value_or(defaultValue);
}

bool IniWrite(const fs::path& file, std::string_view section, std::string_view key, std::string_view value) {
    std::string bytes;
    if (ReadRegularFile(file, bytes) == FileRead::Failed) return false;
    IniDocument document = IniDocument::Parse(bytes);
    document.Set(section, key, value);
    return document.Save(file);
}

bool IniWriteInt(const fs::path& file, std::string_view section, std::string_view key, int32_t value) {
    return IniWrite(file, section, key, std::to_string(value));
}

IniDocument IniDocument::Load(const fs::path& file) {
    std::string bytes;
    if (ReadRegularFile(file, bytes) != FileRead::Read) return {};
    return Parse(bytes);
}

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument document;
    while (!bytes.empty()) {
        Line line;
        const auto lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            line.text = bytes;
            bytes = {};
        } else {
            const bool crlf = lf > 0 && bytes[lf - 1] == '\r';
            line.text = bytes.substr(0, crlf ? lf - 1 : lf);
            line.eol = crlf ? "\r\n" : "\n";
            bytes.remove_prefix(lf + 1);
        }
        document.Classify(line);
        document.lines_.push_back(std::move(line));
    }
    return document;
}

void IniDocument::Classify(Line& line) {
    const std::string_view text = line.text;
    const auto start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        line.kind = Kind::Other;
        return;
    }
    // A header runs to the line's last ']'; a '[' line without one is an ordinary line.
    const auto close = text.rfind(']');
    if (text[start] == '[' && close != std::string_view::npos && close > start) {
        line.kind = Kind::Section;
        line.name = FoldFileName(text.substr(start + 1, close - start - 1));
        return;
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        line.kind = Kind::Other;
        return;
    }
    line.kind = Kind::Key;
    line.name = FoldFileName(text.substr(0, equals));
    line.valueAt = equals + 1;
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view foldedSection) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && lines_[i].name == foldedSection) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(std::size_t header, std::string_view foldedKey) const {
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        if (lines_[i].kind == Kind::Key && lines_[i].name == foldedKey) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const auto header = FindSection(FoldQueryName(section));
    if (!header) return std::nullopt;
    const auto at = FindKey(*header, FoldQueryName(key));
    if (!at) return std::nullopt;
    std::string_view value = TrimIni(std::string_view(lines_[*at].text).substr(lines_[*at].valueAt));
    // A value in a matching pair of double or single quotes loses them (before the buffer cut).
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // Windows-1252 has one byte per character, so the cut can happen before the conversion.
    return Cp1252ToUtf8(value.substr(0, kIniValueMaxChars));
}

std::string IniDocument::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    if (auto value = Get(section, key)) return std::move(*value);
    // The profile reader drops trailing blanks of the default and copies it into the same buffer.
    const auto end = defaultValue.find_last_not_of(' ');
    return Utf8Left(defaultValue.substr(0, end == std::string_view::npos ? 0 : end + 1), kIniValueMaxChars);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    Line keyLine;
    keyLine.text = Utf8ToCp1252(TrimIni(key)) + "=" + Utf8ToCp1252(value);
    keyLine.eol = "\r\n";
    Classify(keyLine);

    const auto header = FindSection(FoldQueryName(section));
    if (!header) {
        if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = "\r\n";
        Line headerLine;
        headerLine.text = "[" + Utf8ToCp1252(TrimIni(section)) + "]";
        headerLine.eol = "\r\n";
        Classify(headerLine);
        lines_.push_back(std::move(headerLine));
        lines_.push_back(std::move(keyLine));
        return;
    }
    if (const auto at = FindKey(*header, FoldQueryName(key))) {
        keyLine.eol = lines_[*at].eol; // the line keeps its own break, or its lack of one at the end of the file
        lines_[*at] = std::move(keyLine);
        return;
    }
    std::size_t after = *header;
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        if (lines_[i].kind == Kind::Key) after = i;
    }
    if (lines_[after].eol.empty()) lines_[after].eol = "\r\n";
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), std::move(keyLine));
}

std::string IniDocument::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.eol;
    return bytes;
}

bool IniDocument::Save(const fs::path& file) const {
    // Settings are written often and small; a fresh temporary name keeps two writers apart.
    return static_cast<bool>(WriteFileAtomically(file, Bytes(), {.flush = false, .keepPermissions = true}));
}

} // namespace velmora
