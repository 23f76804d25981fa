// Build and demolish mode: the build menu's entries, entering the modes and the site limit. Leaving them
// and whether the game lets the player change the hotel at all are in business/speed.h, beside the pause
// that build mode takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/build_state.h"

namespace velmora {

class Game;

// The most construction sites that may run at once.
int MaxSites(int16_t stars);
bool SiteLimitReached(Game& game, bool showMessage);
void BuildRoom(Game& game, const BuildDescription& room);
// The room a build-menu tag describes; nothing for the separator.
std::optional<BuildDescription> DescriptionFromTag(const std::string& tag);
// A click on build-menu entry n.
void BuildMenuEntryClicked(Game& game, int n);
void EnterDemolishMode(Game& game);
// The status lines of build and demolish mode.
inline const std::string kBuildModeStatus =
    "Du befindest dich im Baumodus. Drücke ESC oder die rechte Maustaste, um ihn zu verlassen.";
inline const std::string kDemolishModeStatus = "Klicke auf einen Raum, um ihn zu planieren. Drücke ESC oder die "
                                               "rechte Maustaste, um den Planiermodus zu verlassen.";

} // namespace velmora
