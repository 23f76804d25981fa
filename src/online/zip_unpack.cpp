/*
 * Turns ZIP entry names into relative paths and writes the entries below a target folder.
 * UnpackArchive first checks every name with SafeEntryPath, then duplicates, symbolic links and
 * sizes, and only after that creates folders and files. Before each write, InsideWithoutLinks
 * checks that no symbolic link already on disk lies along the path.
 */
#include "online/zip_unpack.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "online/zip_reader.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {

// Names are plain relative paths of printable characters.
bool PlainCharacter(unsigned char c) {
    // Control characters, DEL, backslash and colon are refused; bytes from 128 up pass, so UTF-8
    // names are allowed.
    return c >= 32 && c != 127 && c != '\\' && c != ':';
}

// Follows the target's path down to the file, refusing to pass through a symbolic link that someone
// placed there before.
bool InsideWithoutLinks(const fs::path& target, const fs::path& relative) {
    fs::path walk = target;
    for (const fs::path& part : relative) {
        walk /= part;
        std::error_code error;
        // A part that does not exist yet reads as no link, so new folders pass; the target itself
        // is not tested, only the parts below it.
        if (fs::is_symlink(fs::symlink_status(walk, error))) return false;
    }
    return true;
}

} // namespace

std::optional<fs::path> SafeEntryPath(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/') return std::nullopt;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return PlainCharacter(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    fs::path path;
    std::size_t start = 0;
    // Using <= runs one last round for the part after a trailing "/", and the loop ends once start
    // passes the end. "./a//b/" yields a/b.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") path /= std::string(part);
        start = end + 1;
    }
    // A name of only "." and "/" parts, such as "./", has no place.
    if (path.empty()) return std::nullopt;
    return path;
}

UnpackResult UnpackArchive(ZipReader& reader, std::string_view archive, const fs::path& target, UnpackLimits limits) {
    const auto entries = reader.Open(archive);
    if (!entries) return {false, "Das Archiv kann nicht gelesen werden."};
    if (entries->size() > limits.maxEntries) return {false, "Das Archiv enthält zu viele Dateien."};
    // Every name is checked before anything is written.
    std::vector<fs::path> places;
    std::set<fs::path> taken;
    uint64_t total = 0;
    for (const ZipEntry& entry : *entries) {
        const auto place = SafeEntryPath(entry.name);
        if (!place || entry.symlink) return {false, "Das Archiv enthält einen unzulässigen Eintrag: " + entry.name};
        // "a/b", "a//b" and "./a/b" land in the same place: only one of them may be there.
        if (!taken.insert(*place).second) return {false, "Das Archiv enthält " + entry.name + " mehrfach."};
        total += entry.size;
        // Testing the entry's own size also catches one so large that adding it wraps total
        // around.
        if (entry.size > limits.maxTotalBytes || total > limits.maxTotalBytes)
            return {false, "Das Archiv ist zu groß."};
        places.push_back(*place);
    }
    std::error_code error;
    // Folder errors are not checked here; a folder that cannot be made shows up as a file that
    // cannot be written.
    fs::create_directories(target, error);
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const ZipEntry& entry = (*entries)[i];
        const fs::path& place = places[i];
        if (!InsideWithoutLinks(target, place))
            return {false, "Das Archiv enthält einen unzulässigen Eintrag: " + entry.name};
        if (entry.directory) {
            fs::create_directories(target / place, error);
            continue;
        }
        // The declared size is the limit, so data that unpacks to more than the listing said is
        // refused.
        const auto data = reader.Read(i, entry.size);
        if (!data) return {false, "Der Eintrag " + entry.name + " kann nicht gelesen werden."};
        fs::create_directories((target / place).parent_path(), error);
        std::ofstream out(target / place, std::ios::binary | std::ios::trunc);
        out.write(data->data(), static_cast<std::streamsize>(data->size()));
        if (!out) return {false, "Die Datei " + entry.name + " kann nicht geschrieben werden."};
    }
    return {true, ""};
}

} // namespace velmora
