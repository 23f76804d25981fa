/*
 * Opens help documents through the shell and explains in a message when that fails. A missing file
 * gets a reinstall hint, and an existing file that cannot be shown gets a pointer to its folder.
 */
#include "core/documents.h"

#include <system_error>

#include "base/message_style.h"
#include "core/game.h"

namespace velmora {

namespace {

void TellNotOpened(Game& game, const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as a missing file.
    const bool exists = std::filesystem::exists(path, error);
    game.frontend.ShowMessage(DocumentNotOpenedText(path, exists), kStyleExclamation, "Velmora");
}

} // namespace

std::string DocumentNotOpenedText(const std::filesystem::path& path, bool exists) {
    const std::string file = "\"" + path.filename().string() + "\"";
    const std::string folder = "\"" + path.parent_path().string() + "\"";
    if (!exists)
        return "Die Datei " + file + " wurde nicht gefunden." + kLineBreak + kLineBreak + "Sie gehört in den Ordner " +
               folder + ". Bitte installiere das Spiel neu.";
    return "Die Datei " + file + " konnte nicht geöffnet werden: Es ist kein Programm eingerichtet, das sie anzeigt." +
           kLineBreak + kLineBreak + "Sie liegt im Ordner " + folder +
           ". Du kannst sie dort mit deinem Browser öffnen.";
}

bool OpenDocument(Game& game, const std::filesystem::path& path) {
    // Failure can be reported through the callback the shell is given or through a false return
    // here, and both lead to the same message.
    const bool started = game.shell.Open(path.string(), [&game, path] { TellNotOpened(game, path); });
    if (!started) TellNotOpened(game, path);
    return started;
}

bool OpenHelpPage(Game& game, const std::string& page) {
    return OpenDocument(game, game.folders.programFolder / "Readme" / page);
}

} // namespace velmora
