// Taking over the savegames that older versions kept in the "Save" folder beside the program, once
// at start-up, into the player's own save folder.
#pragma once

#include <string>

namespace velmora {

class Game;

inline const std::string kImportTitle = "Velmora";

enum class OldSaveImport {
    Nothing,  // no old folder, nothing new in it, or the compatibility mode
    Imported, // copied and the old files removed; the success message was shown
    Failed    // the message was shown; the caller ends the program at once
};

// Copies every file of programFolder/Save into the save folder and removes the old folder. Nothing
// is overwritten: a file that is already there with the same content is skipped, and a savegame
// whose name is taken by a different one comes in as "Name (importiert)" (then "Name (importiert 2)",
// ...) together with its preview.
// Leftovers that cannot be removed (a read-only program folder) are only logged: the savegames are
// safe, and the next start finds nothing new to import.
OldSaveImport ImportOldSaveFolder(Game& game);

} // namespace velmora
