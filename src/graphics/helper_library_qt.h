// Loads libormeth from the program folder's Data folder by its absolute path and finds its two routines.
#pragma once

#include <filesystem>
#include <string>

#include "helperlib/ormeth.h"

namespace velmora {

struct HelperRoutines {
    ApplyAlphaFunction applyAlpha = nullptr;
    LockRoomsFunction lockRooms = nullptr;
};

// Both routines, or none with the reason (the game then uses its own copies).
HelperRoutines LoadHelperLibrary(const std::filesystem::path& programFolder, std::string& error);

} // namespace velmora
