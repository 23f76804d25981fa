// Which of the game's windows the player is using, and which of them close because he turned to another.
//
// Most small windows of the game (the food order, the administration, the event list, ...) close as soon as
// the player turns to another window. "Turning to" is decided from what the player and the game do - a mouse
// button or a key pressed in a window, a window the game opens - never from the order in which the window
// system reports focus changes: a window the game opens while another closes (the administration after
// founding a hotel, the finances from the administration's button) must not be taken for one the player
// left. The windows only report presses, openings and closings; this class says which windows close.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

enum class WindowRole : uint8_t {
    Main,       // the main window: always there, never closed by the player turning away
    Transient,  // closes when the player turns to another window of the game or the game opens one
    Television, // closes like a transient window, but turning to it or opening it closes nothing
    Companion,  // the manager: always beside the others; turning to it or away from it closes nothing
    Persistent, // closes only by its own means (the developer console, the star inspection)
};

class WindowActivation {
public:
    using WindowId = int;

    struct Opening {
        bool shown = false;            // false: the game is lost, the window stays closed
        std::vector<WindowId> closing; // the windows the player leaves for it, oldest first
    };

    // A window of the game and its role, under an id of the caller's that stays valid until Forget; or under
    // a new id (Add).
    void Register(WindowId window, WindowRole role);
    WindowId Add(WindowRole role);
    void Forget(WindowId window);

    // The game shows the window (a command, another window's button, the game itself).
    Opening Opened(WindowId window);
    // The window closed itself or was closed by the game.
    void Closed(WindowId window);
    // The player pressed a mouse button or a key in this window, or in a message box or window of its own:
    // the windows he turned away from, which close, oldest first.
    std::vector<WindowId> PlayerTurnedTo(WindowId window);

    // The game is lost: every open window but the main window closes (the list), and until a new hotel or a
    // loaded game (GameResumed) only the windows allowed then open.
    std::vector<WindowId> GameLost();
    void GameResumed() { lost_ = false; }
    bool Lost() const { return lost_; }
    // Windows that still open after the game was lost: founding a new hotel, loading one.
    void AllowWhenLost(WindowId window) { allowedWhenLost_.insert(window); }

    // Called whenever the player leaves the main window for another of the game's windows, by a press there or
    // by a window the game opens for him (the manager and the television aside): what belongs to the main
    // window's focus, the room information, goes then.
    void OnMainWindowLeft(std::function<void()> listener) { mainWindowLeft_ = std::move(listener); }

    bool IsOpen(WindowId window) const;
    // The window the player uses now: the last one he turned to or the game opened (the manager and the
    // television aside), while it is open; the main window otherwise.
    std::optional<WindowId> Active() const;

private:
    struct Entry {
        WindowRole role = WindowRole::Persistent;
        bool open = false;
        uint64_t openedAt = 0;
    };
    WindowRole RoleOf(WindowId window) const;
    // Closes the open windows that close when left, but keep; oldest first.
    std::vector<WindowId> CloseLeft(WindowId keep);
    // The player takes up this window: the windows he leaves close, and the main window is left.
    std::vector<WindowId> TakeUp(WindowId window, WindowRole role);

    std::map<WindowId, Entry> windows_;
    std::set<WindowId> allowedWhenLost_;
    std::optional<WindowId> active_;
    uint64_t openings_ = 0;
    bool lost_ = false;
    std::function<void()> mainWindowLeft_;
};

} // namespace velmora
