// The playlist: the music files of a folder and the entries of the playlist files in it (".hmp",
// the game's own list; ".m3u"; ".pls"), sorted by file name. Entries are paths, or regions of a
// file in the form "path::offset*length" as the sound lookup understands them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Playlist {
public:
    bool built() const { return built_; }
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    // Entry 1..size(); an empty text outside that range.
    std::string Entry(int32_t index) const;
    const std::vector<std::string>& Entries() const { return entries_; }

    void Reset() {
        entries_.clear();
        built_ = false;
    }
    void MarkBuilt() { built_ = true; }
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // Sorts by file-name part, ignoring case.
    void Sort();

private:
    bool built_ = false;
    std::vector<std::string> entries_;
};

// Called with the name of each playlist file read (for the start-up log).
using PlaylistFileSink = std::function<void(const std::string& fileName)>;

// Music file endings in the order the music folder is searched.
const std::vector<std::string>& MusicFileEndings();
bool IsModuleEnding(const std::string& entry);
bool IsStreamEnding(const std::string& entry);

// The text after the last "\" and after the last "/".
std::string FileNamePart(const std::string& path);

// Appends the files of `folder` whose names match `pattern` ("*" and "?" wildcards, case ignored),
// sorted by name; a pattern holding "::" is a file region and is appended as one entry without its
// last character.
void AddFiles(Playlist& playlist, const std::string& pattern, const std::string& folder);

// Appends the entries of every playlist file in `folder`: ".hmp", then ".m3u", then ".pls" files.
void ReadPlaylists(Playlist& playlist, const std::filesystem::path& folder, const PlaylistFileSink& sink);

// Shell-style wildcard match ignoring ASCII and Latin-1 case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

} // namespace velmora
