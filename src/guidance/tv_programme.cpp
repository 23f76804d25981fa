/*
 * Reads programme files and unpacks their entries into the scratch folder. ReadProgrammeFile
 * bounds the file's size, and ReadProgrammeData walks the entries, checking every length against
 * the bytes left. ExtractProgramme writes each entry whose name passed IsSafeProgrammeName, after
 * ClearName has unlinked whatever had that name. The list of written files it returns is what
 * RemoveScratchFiles later deletes, each checked again against the folder.
 */
#include "guidance/tv_programme.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

#include "base/cp1252.h"
#include "base/file_bytes.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

// The data length after each name takes four bytes.
constexpr std::size_t kLengthSize = 4;

// Builds the value from the highest byte down, so the bytes are little-endian: 10 27 00 00 (hex)
// gives 0x2710 = 10000, and FF FF FF FF gives -1. The caller makes sure four bytes follow offset.
int32_t ReadInt32(std::string_view bytes, std::size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<int32_t>(value);
}

bool IsControl(std::string_view name, std::size_t at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    // C0 controls and DEL.
    if (byte < 0x20 || byte == 0x7f) return true;
    // C1 controls are U+0080..U+009F, in UTF-8 the lead byte 0xC2 before 0x80..0x9F.
    if (byte == 0xc2 && at + 1 < name.size()) {
        const auto next = static_cast<unsigned char>(name[at + 1]);
        return next >= 0x80 && next <= 0x9f;
    }
    return false;
}

bool IsRealFolder(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is no real folder.
    return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

// Unlinks whatever file or link has the name, so that writing never goes through a link.
bool ClearName(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) return true;
    // A folder of that name is never removed; the write fails instead.
    if (status.type() == fs::file_type::directory) return false;
    return fs::remove(target, ec) && !ec;
}

bool WriteEntry(const fs::path& target, std::string_view data) {
    if (!ClearName(target)) return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // The flush result also carries a failure to open or to write.
    return static_cast<bool>(out.flush());
}

ExtractResult Failed(std::string message) {
    ExtractResult result;
    result.message = std::move(message);
    return result;
}

std::optional<std::string> ReadProgrammeFile(const fs::path& file, std::string& message) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // A size above the limit is refused before reading. If the size can't be told, the check after
    // reading still bounds it.
    if (!ec && size > kProgrammeFileLimit) {
        message = "Die Programmdatei \"" + file.filename().string() + "\" ist zu groß.";
        return std::nullopt;
    }
    std::string bytes;
    if (ReadRegularFile(file, bytes) != FileRead::Read || bytes.size() > kProgrammeFileLimit) {
        message = "Die Programmdatei \"" + file.filename().string() + "\" kann nicht gelesen werden.";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool IsSafeProgrammeName(std::string_view name) {
    // Any "..", even inside a longer name such as "a..b", is refused.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    for (std::size_t at = 0; at < name.size(); ++at)
        if (IsControl(name, at)) return false;
    return true;
}

ProgrammeReadResult ReadProgrammeData(std::string_view bytes) {
    ProgrammeReadResult result;
    if (bytes.substr(0, kProgrammeSignature.size()) != kProgrammeSignature) {
        result.message = "Die Datei ist kein Fernsehprogramm.";
        return result;
    }
    result.signatureOk = true;
    std::size_t at = kProgrammeSignature.size();
    std::size_t entries = 0;
    while (at < bytes.size()) {
        // Counted before each entry, so the 1001st entry stops the reading.
        if (++entries > kProgrammeEntryLimit) {
            result.message = "Das Programm hat zu viele Einträge.";
            return result;
        }
        const std::size_t nameLength = static_cast<unsigned char>(bytes[at++]);
        // Here at is at most the size, so the subtraction can't wrap. With a name length of 3, at
        // least 7 bytes must remain, for the name and the data length.
        if (bytes.size() - at < nameLength + kLengthSize) {
            result.message = "Das Programm ist abgeschnitten.";
            return result;
        }
        const std::string name = Cp1252ToUtf8(bytes.substr(at, nameLength));
        at += nameLength;
        const int32_t length = ReadInt32(bytes, at);
        at += kLengthSize;
        // The length is compared against the bytes left rather than added to at, so a huge length
        // can't overflow.
        if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - at) {
            result.message = length < 0 ? "Das Programm nennt eine negative Länge." : "Das Programm ist abgeschnitten.";
            return result;
        }
        // An unsafe name is skipped but its data is still stepped over. The message stays even
        // when later entries read well.
        if (IsSafeProgrammeName(name))
            result.entries.push_back({name, at, static_cast<std::size_t>(length)});
        else
            result.message = "Das Programm enthält einen unzulässigen Dateinamen.";
        at += static_cast<std::size_t>(length);
    }
    return result;
}

ExtractResult ExtractProgramme(const fs::path& file, const fs::path& folder) {
    if (!IsRealFolder(folder)) return Failed("Der Ordner \"" + folder.string() + "\" ist nicht verwendbar.");
    std::string message;
    const std::optional<std::string> bytes = ReadProgrammeFile(file, message);
    if (!bytes) return Failed(message);
    const ProgrammeReadResult read = ReadProgrammeData(*bytes);
    // Only an unreadable file or a wrong signature fails outright. A damaged or skipped entry
    // leaves the entries before it, and its message, in the result.
    if (!read.signatureOk) return Failed(read.message);

    ExtractResult result;
    result.message = read.message;
    for (const ProgrammeEntry& entry : read.entries) {
        const fs::path target = folder / entry.name;
        const bool written = WriteEntry(target, std::string_view(*bytes).substr(entry.offset, entry.length));
        // Also a half-written file is the television's own and must go again.
        std::error_code ec;
        const bool present = written || fs::symlink_status(target, ec).type() == fs::file_type::regular;
        // A name met twice is listed once.
        if (present && std::find(result.written.begin(), result.written.end(), target) == result.written.end())
            result.written.push_back(target);
        // The first failed write stops the unpacking, and ok stays false.
        if (!written) {
            result.message = "Die Datei \"" + entry.name + "\" kann nicht geschrieben werden.";
            return result;
        }
    }
    result.ok = true;
    return result;
}

void RemoveScratchFiles(const fs::path& folder, const std::vector<fs::path>& files) {
    if (!IsRealFolder(folder)) return;
    for (const fs::path& file : files) {
        // Only files directly in the folder are touched; a path elsewhere is passed over.
        if (file.parent_path() != folder) continue;
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(file, ec).type();
        // A link is removed as a link. Folders and other file types remain.
        if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(file, ec);
    }
}

} // namespace velmora
