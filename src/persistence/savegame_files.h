// The player's savegames in the save folder: which files the dialog lists and with which icon, and
// deleting and renaming a savegame together with its preview picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

class Game;

// The list's icon numbers.
enum class SavegameIcon { Valid = 1, Invalid = 2, Older = 3 };

// A file shorter than this cannot hold a savegame, whatever its header says.
constexpr std::uintmax_t kMinimumSavegameSize = 1024;

struct SavegameEntry {
    std::string name; // the file name without ".sav"
    SavegameIcon icon = SavegameIcon::Invalid;
    bool operator==(const SavegameEntry&) const = default;
};

// The icon from the first four bytes and the size; a file that cannot be read is invalid.
SavegameIcon ClassifySavegame(const std::filesystem::path& file);

// Every "*.sav" file of the folder except the automatic savegame, sorted by name ignoring case.
// A missing folder is created. `error` tells why the folder could not be listed.
std::vector<SavegameEntry> ListSavegames(const std::filesystem::path& saveFolder, std::error_code& error);

inline const std::string kDeleteTitle = "Datei löschen";
inline const std::string kFileErrorTitle = "Dateifehler";

// Asks "Soll der Spielstand ... gelöscht werden?"; on Yes deletes the savegame and its preview.
// True when the savegame is gone.
bool DeleteSavegame(Game& game, const std::string& name);

// Renames the savegame and its preview. False when the list's edit has to be cancelled: a refused
// name, an existing savegame of the new name, or a failed rename (each with its message).
bool RenameSavegame(Game& game, const std::string& oldName, const std::string& newName);

} // namespace velmora
