// Starting the launcher's program on its own: straight from the argument list (no shell, so blanks,
// quotes and "$" in a folder name mean nothing special), in a session of its own so it outlives the
// launcher and the terminal it was started from, with every signal unblocked and at its default.
#pragma once

#include "launchers/launcher_table.h"

namespace velmora {

// Does not wait for the program; false when it could not be started (missing, not executable).
bool StartDetached(const LaunchCommand& command);

} // namespace velmora
