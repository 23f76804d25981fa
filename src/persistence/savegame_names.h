// The names of the player's savegames: which names may become files in the save folder, the name the
// dialog proposes, the file paths of a name, and the German descriptions of failed file operations.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file_error.h"

namespace velmora {

class Game;
struct Folders;

inline const std::string kSavegameExtension = ".sav";
inline const std::string kPreviewExtension = ".bmp";

inline const std::string kInvalidNameTitle = "Ungültiger Name";
inline const std::string kBlankNameText = "Bitte gib einen Namen für den Spielstand ein.";
inline const std::string kForbiddenCharacterText =
    "Der Name darf keines der folgenden Zeichen enthalten:\r\n\\ / : * ? \" < > |";
inline const std::string kDotsOnlyText = "Der Name darf nicht nur aus Punkten bestehen.";
inline const std::string kReservedNameText = "Der Name \"autosave\" ist für den automatischen Spielstand reserviert.";

enum class SavegameNameProblem { None, Blank, ForbiddenCharacter, DotsOnly, Reserved };

// Create: a name that becomes a new file (saving, renaming, importing). It must not leave the save
// folder, must show in the list and must not be taken for the automatic savegame: refused are the
// characters the proposal replaces (so every proposal passes), control characters, names of dots
// alone (".", "..") and "autosave" in any case. Dots inside a name ("Sonnenschein...") are harmless
// without separators.
// Existing: the name of a file already in the folder (loading, deleting, the old name of a rename).
// Only what could reach outside the folder is refused, so that a savegame copied in by hand with a
// ":" in its name can still be loaded, renamed or deleted.
enum class SavegameNameUse { Create, Existing };

SavegameNameProblem CheckSavegameName(std::string_view name, SavegameNameUse use);
// The message for a refused name, empty for None.
std::string SavegameNameProblemText(SavegameNameProblem problem);
// Shows the message when the name is refused; true when it may be used.
bool AcceptSavegameName(Game& game, std::string_view name, SavegameNameUse use);

// What the player typed, without the blanks around it: a file "Hotel .sav" would look exactly like
// "Hotel.sav" in the list.
std::string TidySavegameName(std::string_view typed);

// Every character among < > | \ / ? * : " and every control character becomes a blank.
std::string CleanSavegameProposal(std::string_view text);

// The savegame and its preview for a name; names are UTF-8, as the file names on disk.
std::filesystem::path SavegamePath(const Folders& folders, std::string_view name);
std::filesystem::path PreviewPath(const Folders& folders, std::string_view name);

} // namespace velmora
