// Opening documents in the player's own viewer: the German help pages beside the program, the change
// log, web pages.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

class Game;

// Asks the system to open the path; false when it could not. When no viewer opens it, now or a moment
// later, the player is told which file it was and where it lies, so he can open it himself.
bool OpenDocument(Game& game, const std::filesystem::path& path);
// What the player is told then.
std::string DocumentNotOpenedText(const std::filesystem::path& path, bool exists);
// A help page of the program folder's "Readme" ("minimap.htm", "_Readme.htm", ...).
bool OpenHelpPage(Game& game, const std::string& page);

} // namespace velmora
