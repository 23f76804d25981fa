// Which landscape sets are there: "Data/Images/Rooms/{name}.ini" beside the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class Game;

// The set's name as its file is spelt, found without regard to case; nothing when there is no such set.
std::optional<std::string> FindLandscapeSet(const std::filesystem::path& roomsFolder, const std::string& name);

// A hotel names a set that is not there (a savegame from another installation, a set removed since):
// the hotel takes the standard landscape and the player is told once, since the next save stores
// "standard". Nothing changes while the program has no landscape sets at all.
void FallBackToAnExistingLandscape(Game& game);

inline const std::string kStandardLandscape = "standard";

} // namespace velmora
