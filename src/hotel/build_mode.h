// Build and demolish mode: entering and leaving them, the site limit, and whether the game lets
// the player change the hotel at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hotel/hotel_grid.h"

namespace velmora {

class Game;

// The room type being built: what the build menu's entry handed over.
struct BuildDescription {
    int32_t minutes = 0;
    int32_t graphic = 0;
    int32_t code = 0;
    int32_t lowest = 0;
    int32_t highest = 0;
    double price = 0;
    int32_t width = 1;
    int32_t height = 1;
    // minutes|graphic|code|lowest|highest|price|width|height
    std::string Text() const;
};

constexpr Cell kNoCell{-100, -100};

struct BuildMode {
    bool buildFlag = false;
    bool demolishFlag = false;
    BuildDescription description;
    Cell currentCell{0, 0};
    Cell lastTriedCell = kNoCell;
    // Drag record of the play field: where the button went down and where it is now.
    Cell pressedCell = kNoCell;
    Cell dragCell = kNoCell;
    bool pausedByBuild = false;
};

// True while no hotel is loaded or while the month-end star inspection runs.
bool GameBlocked(const Game& game);
// The most construction sites that may run at once.
int MaxSites(int16_t stars);
bool SiteLimitReached(Game& game, bool showMessage);
void BuildRoom(Game& game, const BuildDescription& room);
// The room a build-menu tag describes; nothing for the separator.
std::optional<BuildDescription> DescriptionFromTag(const std::string& tag);
// A click on build-menu entry n.
void BuildMenuEntryClicked(Game& game, int n);
void EnterDemolishMode(Game& game);
void ExitBuildModes(Game& game);
// The status lines of build and demolish mode.
inline const std::string kBuildModeStatus =
    "Du befindest dich im Baumodus. Drücke ESC oder die rechte Maustaste, um ihn zu verlassen.";
inline const std::string kDemolishModeStatus = "Klicke auf einen Raum, um ihn zu planieren. Drücke ESC oder die "
                                               "rechte Maustaste, um den Planiermodus zu verlassen.";

} // namespace velmora
