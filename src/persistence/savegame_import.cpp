#include "persistence/savegame_import.h"

#include "base/file_bytes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/message_style.h"
#include "core/game.h"
#include "persistence/savegame_names.h"

namespace fs = std::filesystem;

namespace velmora {

namespace {

// A savegame and its preview share the stem and travel together.
using FileGroups = std::map<std::string, std::vector<fs::path>>;

FileGroups OldFiles(const fs::path& oldFolder) {
    FileGroups groups;
    std::error_code error;
    for (fs::directory_iterator it(oldFolder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) groups[it->path().stem().string()].push_back(it->path());
    }
    return groups;
}

bool SameContent(const fs::path& a, const fs::path& b) {
    const auto left = ReadWholeFile(a), right = ReadWholeFile(b);
    return left && right && *left == *right;
}

fs::path Renamed(const fs::path& file, const std::string& stem, const fs::path& folder) {
    return folder / fs::path(stem + file.extension().string());
}

// The stem under which the group comes in: its own when every file of it is missing in the folder
// or already there unchanged, else the first free "(importiert)" stem.
std::string TargetStem(const std::string& stem, const std::vector<fs::path>& files, const fs::path& folder) {
    std::error_code error;
    const bool fits = std::all_of(files.begin(), files.end(), [&](const fs::path& file) {
        const fs::path target = Renamed(file, stem, folder);
        return !fs::exists(target, error) || SameContent(file, target);
    });
    if (fits) return stem;
    for (int n = 1;; ++n) {
        const std::string candidate = stem + " (importiert" + (n > 1 ? " " + std::to_string(n) : "") + ")";
        const bool free = std::none_of(files.begin(), files.end(), [&](const fs::path& file) {
            return fs::exists(Renamed(file, candidate, folder), error);
        });
        if (free) return candidate;
    }
}

void ShowFailure(Game& game, const std::error_code& error) {
    const std::string folder = game.folders.saveFolder.string();
    game.frontend.ShowMessage("Beim Importieren der alten Spielstände trat ein Fehler auf (\"" + FileErrorText(error) +
                                  "\")." + kLineBreak + "Bitte verschiebe deine Spielstände nach " + folder +
                                  ", bevor du den Velmora erneut startest.",
                              kStyleCritical, kImportTitle);
}

// Leftovers are harmless: everything in them is in the save folder now.
void RemoveOldFolder(Game& game, const fs::path& oldFolder, const FileGroups& groups) {
    std::error_code error;
    for (const auto& [stem, files] : groups)
        for (const fs::path& file : files)
            if (!fs::remove(file, error) && error)
                game.startupLog.Write("error in ImportOldSaveFolder: " + file.string() + ": " + FileErrorText(error));
    // A folder that still holds sub-folders stays, with them.
    if (!fs::remove(oldFolder, error) && error)
        game.startupLog.Write("error in ImportOldSaveFolder: " + oldFolder.string() + ": " + FileErrorText(error));
}

} // namespace

OldSaveImport ImportOldSaveFolder(Game& game) {
    if (game.folders.linuxMode) return OldSaveImport::Nothing;
    const fs::path oldFolder = game.folders.programFolder / "Save";
    const FileGroups groups = OldFiles(oldFolder);
    if (groups.empty()) return OldSaveImport::Nothing;

    const fs::path& saveFolder = game.folders.saveFolder;
    std::error_code error;
    fs::create_directories(saveFolder, error);
    int copied = 0;
    for (const auto& [stem, files] : groups) {
        const std::string targetStem = TargetStem(stem, files, saveFolder);
        for (const fs::path& file : files) {
            const fs::path target = Renamed(file, targetStem, saveFolder);
            if (fs::exists(target, error)) continue; // already there unchanged
            // copy_options::none refuses an existing target, so nothing is ever overwritten.
            if (!fs::copy_file(file, target, fs::copy_options::none, error)) {
                ShowFailure(game, error ? error : std::make_error_code(std::errc::io_error));
                return OldSaveImport::Failed;
            }
            ++copied;
        }
    }
    RemoveOldFolder(game, oldFolder, groups);
    // Files that were all in the save folder already were imported by an earlier start.
    if (copied == 0) return OldSaveImport::Nothing;
    game.frontend.ShowMessage("Deine alten Spielstände wurden erfolgreich importiert." + kLineBreak +
                                  "Sie befinden sich nun im Ordner " + saveFolder.string() + ".",
                              kStyleInformation, kImportTitle);
    return OldSaveImport::Imported;
}

} // namespace velmora
