// What build and demolish mode keep while the player builds: the room type being built and the cells
// the mouse pressed and dragged over. The rules that enter and leave the modes are in hotel/build_mode.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/hotel_grid.h"

namespace velmora {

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

// An entry of the build menu, made from the room catalogue (hotel/room_catalogue.h).
struct BuildMenuEntry {
    std::string caption;
    // price|stars|code|graphic|lowest floor|highest floor|width|height|build minutes
    std::string tag;
    bool visible = false;
};

} // namespace velmora
