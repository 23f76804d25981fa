// The files that say which pictures the play field uses: "Data/Images/graphics.ini" (the room pictures, in
// texture order) and a landscape set's "Data/Images/Rooms/{set}.ini" (its two pictures and their tiling).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// The room pictures' names (without ".png"), in the file's order: records of three fields separated by
// commas or line breaks, the name first; the two numbers after it are not used. Reading stops at the first
// empty name. Nothing for a missing file.
std::vector<std::string> ReadGraphicsIni(const std::filesystem::path& file);

struct BackgroundSetSettings {
    int16_t tileColumns = 0; // "width": the landscape picture covers this many columns
    int16_t height = 0;      // "height"
    bool useMask = false;    // black is transparent
    bool foreground = true;
    std::string file = "standard.png";
    std::string info = "standardinfo.png";
};

// The set's settings, with the defaults for missing keys.
BackgroundSetSettings ReadBackgroundSet(const std::filesystem::path& roomsFolder, const std::string& name);

// How many copies of the landscape picture the background strip draws side by side to cover the 110
// columns of the play field: 110 / tileColumns + 1. A set without a usable width draws one copy.
int BackgroundStripCopies(int tileColumns);

} // namespace velmora
