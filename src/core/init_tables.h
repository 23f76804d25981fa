// The tables filled once at start and the landscape decorations.
#pragma once

#include <filesystem>

namespace velmora {

class Game;

// Start calendar, night ramp, random bits, clock hands, staff names from "Data/names.cfg".
void InitTables(Game& game);
// 150 attempts to put a decoration where no other one stands nearby.
void ScatterDecorations(Game& game);

} // namespace velmora
