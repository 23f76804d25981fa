#include "persistence/savegame_files.h"

#include <algorithm>
#include <fstream>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "core/game.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_names.h"

namespace fs = std::filesystem;

namespace velmora {

SavegameIcon ClassifySavegame(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return SavegameIcon::Invalid;
    std::ifstream in(file, std::ios::binary);
    char header[4] = {};
    if (!in.read(header, sizeof header)) return SavegameIcon::Invalid;
    // Without the marker the fourth byte means nothing, so it cannot make a stranger file "older".
    if (std::string_view(header, 3) != "SAV") return SavegameIcon::Invalid;
    const auto version = static_cast<unsigned char>(header[3]);
    if (version == 0 || version > kSavegameVersion) return SavegameIcon::Invalid;
    if (size < kMinimumSavegameSize) return SavegameIcon::Invalid;
    return version < kSavegameVersion ? SavegameIcon::Older : SavegameIcon::Valid;
}

std::vector<SavegameEntry> ListSavegames(const fs::path& saveFolder, std::error_code& error) {
    error.clear();
    std::vector<SavegameEntry> entries;
    if (!fs::exists(saveFolder, error)) {
        if (error) return entries;
        fs::create_directories(saveFolder, error);
        if (error) return entries;
    }
    for (fs::directory_iterator it(saveFolder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        // The game writes ".sav" in small letters; on a case-sensitive disk "X.SAV" is not ours.
        if (file.extension() != kSavegameExtension) continue;
        if (EqualsIgnoreCase(file.filename().string(), "autosave.sav")) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        entries.push_back({file.stem().string(), ClassifySavegame(file)});
    }
    // Directory order differs between file systems; the player expects the alphabet.
    std::sort(entries.begin(), entries.end(), [](const SavegameEntry& a, const SavegameEntry& b) {
        const std::string la = Utf8ToLower(a.name), lb = Utf8ToLower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    });
    return entries;
}

bool DeleteSavegame(Game& game, const std::string& name) {
    if (name.empty()) return false;
    if (!AcceptSavegameName(game, name, SavegameNameUse::Existing)) return false;
    const int answer =
        game.frontend.ShowMessage("Soll der Spielstand \"" + name + "\" wirklich unwiderruflich gelöscht werden?",
                                  kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, kDeleteTitle);
    if (answer != kResultYes) return false;

    std::error_code error;
    // A savegame that vanished meanwhile is reported too: the player asked for a file that is not there.
    if (!fs::remove(SavegamePath(game.folders, name), error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error) {
        game.frontend.ShowMessage("Beim Löschen trat ein Fehler auf:" + kLineBreak + FileErrorText(error),
                                  kStyleCritical, kFileErrorTitle);
        return false;
    }
    std::error_code ignored; // most savegames have no preview
    fs::remove(PreviewPath(game.folders, name), ignored);
    return true;
}

namespace {

void ShowRenameError(Game& game, const std::error_code& error) {
    game.frontend.ShowMessage("Beim Umbenennen trat ein Fehler auf:" + kLineBreak + FileErrorText(error),
                              kStyleCritical, kFileErrorTitle);
}

// The preview follows its savegame. A stale picture under the new name would otherwise be shown
// as this savegame's preview.
void RenamePreview(const Folders& folders, const std::string& oldName, const std::string& newName) {
    std::error_code ignored;
    const fs::path from = PreviewPath(folders, oldName), to = PreviewPath(folders, newName);
    if (fs::exists(from, ignored))
        fs::rename(from, to, ignored);
    else
        fs::remove(to, ignored);
}

} // namespace

bool RenameSavegame(Game& game, const std::string& oldName, const std::string& newName) {
    if (newName == oldName) return true;
    if (!AcceptSavegameName(game, oldName, SavegameNameUse::Existing)) return false;
    if (!AcceptSavegameName(game, newName, SavegameNameUse::Create)) return false;
    const fs::path from = SavegamePath(game.folders, oldName), to = SavegamePath(game.folders, newName);

    // A rename on Linux would silently replace the other savegame. The same file under another
    // spelling (a case-insensitive disk) may be renamed.
    std::error_code error;
    if (fs::exists(to, error) && !fs::equivalent(from, to, error)) {
        ShowRenameError(game, std::make_error_code(std::errc::file_exists));
        return false;
    }
    error.clear();
    fs::rename(from, to, error);
    if (error) {
        ShowRenameError(game, error);
        return false;
    }
    RenamePreview(game.folders, oldName, newName);
    // The last-used savegame keeps its place: saving again under its new name asks nothing.
    if (game.settings.lastSavegameFile == oldName) game.settings.lastSavegameFile = newName;
    return true;
}

} // namespace velmora
