// The game's sound effects: one recipe per file name. Each recipe renders a finished mono sound
// (levelled, faded, and for loops already seamless) at 44100 Hz.
#pragma once

#include "dsp.h"

#include <string>
#include <vector>

namespace velmora::sound {

struct EffectRecipe {
    std::string name; // file name as the game asks for it (UTF-8)
    bool loop;        // played with the loop flag: the end must run into the start
    Mono (*render)();
};

const std::vector<EffectRecipe>& EffectRecipes();

// Recipes of the user interface and game events, and of the rooms, the intro and the fireworks.
std::vector<EffectRecipe> InterfaceRecipes();
std::vector<EffectRecipe> RoomRecipes();

// Levels shared by all recipes (peak in dBFS): quiet interface ticks, louder events.
constexpr double kUiPeakDb = -12.0;
constexpr double kEventPeakDb = -4.0;
constexpr double kBedPeakDb = -8.0;

} // namespace velmora::sound
