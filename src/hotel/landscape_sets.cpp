/*
 * Checks which landscape sets exist as .ini files in the rooms folder and repairs a hotel whose
 * set is absent, falling back to the standard set and telling the player.
 */
#include "hotel/landscape_sets.h"

#include <system_error>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "core/game.h"

namespace velmora {

std::optional<std::string> FindLandscapeSet(const std::filesystem::path& roomsFolder, const std::string& name) {
    const std::string wanted = Utf8ToLower(name + ".ini");
    std::error_code error;
    // The error_code overloads stop the loop quietly when the folder is missing or unreadable,
    // giving no match instead of an exception.
    for (std::filesystem::directory_iterator it(roomsFolder, error), end; !error && it != end; it.increment(error)) {
        if (Utf8ToLower(it->path().filename().string()) == wanted && it->is_regular_file(error))
            return it->path().stem().string();
    }
    return std::nullopt;
}

void FallBackToAnExistingLandscape(Game& game) {
    const auto roomsFolder = game.folders.programFolder / "Data" / "Images" / "Rooms";
    std::string& set = game.state.landscapeSet;
    // A match takes the spelling found on disk, so a name differing only in case is corrected
    // silently.
    if (const auto found = FindLandscapeSet(roomsFolder, set)) {
        set = *found;
        return;
    }
    if (!FindLandscapeSet(roomsFolder, kStandardLandscape)) return;
    const std::string missing = set;
    set = kStandardLandscape;
    game.frontend.ShowMessage("Die Landschaft \"" + missing + "\" dieses Spielstands ist nicht vorhanden." +
                                  kLineBreak + "Dein Hotel steht nun in der Standard-Landschaft.",
                              kStyleExclamation, "Velmora");
}

} // namespace velmora
