/*
 * Passes paths to the game's shell as strings; help pages are found under the program folder's
 * Readme subfolder.
 */
#include "shell/documents.h"

#include "core/game.h"

namespace velmora {

bool OpenDocument(Game& game, const std::filesystem::path& path) {
    return game.shell.Open(path.string());
}

bool OpenHelpPage(Game& game, const std::string& page) {
    return OpenDocument(game, game.folders.programFolder / "Readme" / page);
}

} // namespace velmora
