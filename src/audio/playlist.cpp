/*
 * Collects playlist entries from playlist files and folder listings. ReadPlaylists reads .hmp,
 * .m3u and .pls files in a folder, decodes each line as UTF-8 or Windows-1252, turns it into an
 * absolute path and splits it into a file pattern and a folder; AddFiles then adds each file of
 * that folder that matches the pattern. Patterns use "*" and "?" and ignore case. Entries are
 * numbered from 1 and sorted by lowercase file name, and the last three characters of an entry
 * decide whether it is a module or a stream.
 */
#include "audio/playlist.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/cp1252.h"
#include "base/text.h"

namespace velmora {
namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string TrimLine(const std::string& text) {
    return Trim(text, " \t\r\n");
}

std::string UpperLastThree(const std::string& entry) {
    // Names shorter than three characters use the whole name; only ASCII letters are uppercased.
    std::string ending = entry.size() >= 3 ? entry.substr(entry.size() - 3) : entry;
    for (char& c : ending)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ending;
}

bool EndsWithAny(const std::string& entry, std::initializer_list<const char*> endings) {
    const std::string ending = UpperLastThree(entry);
    return std::any_of(endings.begin(), endings.end(), [&](const char* e) { return ending == e; });
}

// Playlists written on Windows separate folders with "\"; the file system here wants "/".
std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || !IsSeparator(folder.back())) folder += '/';
    return folder;
}

// A rooted path needs no folder in front: "/..." here, "\\server\..." and "C:\..." in lists
// made on Windows.
bool IsRooted(const std::string& path) {
    // A path containing ":\" anywhere counts as rooted.
    return (!path.empty() && path[0] == '/') || path.rfind("\\\\", 0) == 0 || path.find(":\\") != std::string::npos;
}

// The files of a folder in name order (the directory's own order is arbitrary here).
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Any listing error ends the loop quietly, so an unreadable folder gives an empty list;
    // entries whose type cannot be read are left out.
    for (fs::directory_iterator it(WithSlashes(folder), error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // Byte order, so uppercase names sort before lowercase ones.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes; a continuation byte or an invalid
        // lead byte in lead position yields -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // A sequence cut off by the end of the text fails; plain ASCII always passes and is left
        // unchanged.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Lists made here are UTF-8; lists from Windows players are Windows-1252.
std::string DecodeLine(const std::string& line) {
    return IsValidUtf8(line) ? line : Cp1252ToUtf8(line);
}

enum class ListKind { Hmp, M3u, Pls };

// The path a playlist line names, or nothing for comments, empty lines and lines of no interest.
std::string PathOfLine(const std::string& line, ListKind kind) {
    // Hmp lines starting with ';' and m3u lines starting with '#' are comments; pls keeps only
    // "file...=..." lines, matched regardless of case, so "File1=music/a.ogg" gives "music/a.ogg".
    if (line.empty()) return {};
    switch (kind) {
    case ListKind::Hmp:
        return line[0] == ';' ? std::string() : line;
    case ListKind::M3u:
        return line[0] == '#' ? std::string() : line;
    case ListKind::Pls:
        if (!MatchesPattern(line, "file*=*")) return {};
        return line.substr(line.find('=') + 1);
    }
    return {};
}

} // namespace

std::string Playlist::Entry(int32_t index) const {
    // Numbering starts at 1; 0, negative and too large indexes give an empty text.
    if (index < 1 || index > size()) return {};
    return entries_[static_cast<std::size_t>(index - 1)];
}

void Playlist::Sort() {
    // Only the file name counts, lowercased; the stable sort keeps entries with equal names in the
    // order they were added.
    std::stable_sort(entries_.begin(), entries_.end(), [](const std::string& a, const std::string& b) {
        return Utf8ToLower(FileNamePart(a)) < Utf8ToLower(FileNamePart(b));
    });
}

// Lowercase and without a dot, as BuildPlaylist turns each into a "*.ending" pattern.
const std::vector<std::string>& MusicFileEndings() {
    static const std::vector<std::string> endings = {"it",  "mo3", "mod", "mp1", "mp2", "mp3",
                                                     "mtm", "ogg", "s3m", "umx", "wav", "xm"};
    return endings;
}

bool IsModuleEnding(const std::string& entry) {
    // The two-letter endings carry their dot; the three-letter ones need none, so "xmod" counts as
    // a module.
    return EndsWithAny(entry, {".IT", "MO3", "MOD", "S3M", ".XM", "MTM", "UMX"});
}

bool IsStreamEnding(const std::string& entry) {
    return EndsWithAny(entry, {"MP1", "MP2", "MP3", "OGG", "WAV"});
}

std::string FileNamePart(const std::string& path) {
    const auto last = path.find_last_of("/\\");
    return last == std::string::npos ? path : path.substr(last + 1);
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Both sides are lowercased and converted to Windows-1252 so that each character is one byte
    // for "?".
    const std::string text = Utf8ToCp1252(Utf8ToLower(name));
    const std::string glob = Utf8ToCp1252(Utf8ToLower(pattern));
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t t = 0, g = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (g < glob.size() && (glob[g] == '?' || glob[g] == text[t])) {
            ++t;
            ++g;
        } else if (g < glob.size() && glob[g] == '*') {
            star = g++;
            resume = t;
        } else if (star != std::string::npos) {
            g = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "a*" matches "a".
    while (g < glob.size() && glob[g] == '*')
        ++g;
    return g == glob.size();
}

void AddFiles(Playlist& playlist, const std::string& pattern, const std::string& folder) {
    const std::string prefix = WithTrailingSeparator(folder);
    // Entries containing "::" are added directly, without their last character, and without
    // listing any folder.
    if (pattern.find("::") != std::string::npos) {
        playlist.Add(prefix + pattern.substr(0, pattern.size() - 1));
        return;
    }
    // A plain name matches only itself, ignoring case, so a list line naming a missing file adds
    // nothing.
    for (const std::string& name : FileNames(prefix))
        if (MatchesPattern(name, pattern)) playlist.Add(WithSlashes(prefix) + name);
}

void ReadPlaylists(Playlist& playlist, const fs::path& folderPath, const PlaylistFileSink& sink) {
    // Entries are made absolute against the folder, so the folder itself must be absolute.
    std::error_code error;
    const fs::path absolute = fs::absolute(folderPath, error);
    // When the path cannot be made absolute the folder is used as given.
    const std::string folder = WithTrailingSeparator((error ? folderPath : absolute).string());
    const std::vector<std::string> files = FileNames(folder);
    if (files.empty()) return;

    // Every list is read first, then its entries are looked up, so a list may name another list's folder.
    std::vector<std::pair<std::string, std::string>> namesAndFolders;
    // Hmp lists are read first, then m3u, then pls, and each kind's files in name order.
    for (const auto& [ending, kind] :
         {std::pair{"*.hmp", ListKind::Hmp}, std::pair{"*.m3u", ListKind::M3u}, std::pair{"*.pls", ListKind::Pls}}) {
        for (const std::string& file : files) {
            if (!MatchesPattern(file, ending)) continue;
            if (sink) sink(file);
            // Read in binary so the line's '\r' stays and TrimLine removes it.
            std::ifstream in(WithSlashes(folder) + file, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                std::string path = PathOfLine(TrimLine(DecodeLine(line)), kind);
                if (path.empty()) continue;
                // A bare file name belongs to the list's own folder; other relative paths are also
                // put under that folder unless they are rooted.
                if (path.find_first_of("/\\") == std::string::npos) path = folder + path;
                if (!IsRooted(path)) path = folder + path;
                // The path always contains a separator here, since the folder prefix ends in one.
                const auto last = path.find_last_of("/\\");
                namesAndFolders.emplace_back(path.substr(last + 1), path.substr(0, last));
            }
        }
    }
    for (const auto& [name, directory] : namesAndFolders)
        if (!name.empty()) AddFiles(playlist, name, directory);
}

} // namespace velmora
