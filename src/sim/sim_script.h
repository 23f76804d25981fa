// Player commands for the simulator, one per line.
#pragma once

#include <istream>
#include <string>

#include "sim/sim_player.h"

namespace velmora::sim {

// Runs every line; throws std::runtime_error "line N: ..." on the first bad line.
void RunScript(Player& player, std::istream& script);
// One line; blank lines and "#" comments do nothing.
void RunScriptLine(Player& player, const std::string& line);

} // namespace velmora::sim
