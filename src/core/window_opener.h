// The one place through which commands open the game's windows. The game window fills it with the
// windows that exist; a window that does not exist yet is not available, and its commands are disabled.
#pragma once

#include "core/game_window.h"

namespace velmora {

class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    virtual bool Available(GameWindow window) const = 0;
    // Opens the window (modal ones return when it closes); nothing when it is not available.
    virtual void Open(GameWindow window) = 0;
};

// Opens nothing: for windows tested on their own.
class NoWindows final : public WindowOpener {
public:
    bool Available(GameWindow) const override { return false; }
    void Open(GameWindow) override {}
};

} // namespace velmora
