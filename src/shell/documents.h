// Opening documents in the player's own viewer: the German help pages beside the program, the change
// log, web pages.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

class Game;

// Asks the system to open the path; false when it could not.
bool OpenDocument(Game& game, const std::filesystem::path& path);
// A help page of the program folder's "Readme" ("minimap.htm", "_Readme.htm", ...).
bool OpenHelpPage(Game& game, const std::string& page);

} // namespace velmora
