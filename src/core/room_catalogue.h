// The room catalogue "Data/rooms.cfg" and the build menu made from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/build_state.h"

namespace velmora {

class Game;

// Reads the catalogue into menu entries: element 0 the hidden placeholder, 1..n the rooms, then
// the separator "-". A missing file gives only the separator.
std::vector<BuildMenuEntry> ReadBuildMenu(const std::filesystem::path& catalogue, int32_t difficulty, int16_t stars);

// Rebuilds the game's build menu for the current difficulty and stars.
void ValidateMenu(Game& game);

} // namespace velmora
