/*
 * Tracks which of the game's registered windows are open, which one the player is using, and which
 * ones close when he turns to another. Each window is an entry in a map ordered by id, holding its
 * role, an open flag and a sequence number taken when it opens. Both a press (PlayerTurnedTo) and
 * an opening (Opened) go through TakeUp: CloseLeft closes the windows that close when left, oldest
 * first, then the window becomes active and the main-window-left listener runs. GameLost closes
 * everything but the main window and blocks openings until GameResumed.
 */
#include "core/window_activation.h"

#include <algorithm>

namespace velmora {
namespace {

// Only Transient and Television close when left; Main, Companion and Persistent stay open.
bool ClosesWhenLeft(WindowRole role) {
    return role == WindowRole::Transient || role == WindowRole::Television;
}

// Using or opening the manager or the television takes the player away from nothing.
bool TakesThePlayer(WindowRole role) {
    return role != WindowRole::Television && role != WindowRole::Companion;
}

} // namespace

void WindowActivation::Register(WindowId window, WindowRole role) {
    // operator[] creates the entry on first use; registering a known id again changes only its
    // role and keeps its open flag and age.
    Entry& entry = windows_[window];
    entry.role = role;
    // The main window is there from the start, beneath every other.
    if (role == WindowRole::Main) entry.open = true;
}

WindowActivation::WindowId WindowActivation::Add(WindowRole role) {
    // One above the highest id in the map: with ids 1 and 4 registered, the new one is 5.
    const WindowId window = windows_.empty() ? 1 : windows_.rbegin()->first + 1;
    Register(window, role);
    return window;
}

void WindowActivation::Forget(WindowId window) {
    windows_.erase(window);
    allowedWhenLost_.erase(window);
    if (active_ == window) active_.reset();
}

WindowRole WindowActivation::RoleOf(WindowId window) const {
    const auto found = windows_.find(window);
    // An unregistered id counts as Persistent, so turning to it still closes the left windows, but
    // it never closes that way itself.
    return found == windows_.end() ? WindowRole::Persistent : found->second.role;
}

std::vector<WindowActivation::WindowId> WindowActivation::CloseLeft(WindowId keep) {
    std::vector<WindowId> closing;
    for (const auto& [id, entry] : windows_)
        if (id != keep && entry.open && ClosesWhenLeft(entry.role)) closing.push_back(id);
    // The map iterates by id, not by opening, so the list is re-sorted to put the oldest opening
    // first.
    std::sort(closing.begin(), closing.end(),
              [this](WindowId a, WindowId b) { return windows_.at(a).openedAt < windows_.at(b).openedAt; });
    for (const WindowId id : closing)
        Closed(id);
    return closing;
}

WindowActivation::Opening WindowActivation::Opened(WindowId window) {
    const WindowRole role = RoleOf(window);
    // While lost, only the main window and the allowed ones open; shown stays false and nothing is
    // recorded.
    if (lost_ && role != WindowRole::Main && !allowedWhenLost_.contains(window)) return {};
    Opening opening{true, {}};
    if (TakesThePlayer(role)) opening.closing = TakeUp(window, role);
    Entry& entry = windows_[window];
    // The age is taken only on a closed-to-open change, so reopening an open window keeps its
    // place in the order.
    if (!entry.open) entry.openedAt = ++openings_;
    entry.open = true;
    entry.role = role;
    return opening;
}

void WindowActivation::Closed(WindowId window) {
    const auto found = windows_.find(window);
    // The main window is never marked closed, so Active can always fall back to it.
    if (found != windows_.end() && found->second.role != WindowRole::Main) found->second.open = false;
    if (active_ == window) active_.reset();
}

std::vector<WindowActivation::WindowId> WindowActivation::PlayerTurnedTo(WindowId window) {
    const WindowRole role = RoleOf(window);
    if (!TakesThePlayer(role)) return {};
    return TakeUp(window, role);
}

std::vector<WindowActivation::WindowId> WindowActivation::TakeUp(WindowId window, WindowRole role) {
    std::vector<WindowId> closing = CloseLeft(window);
    active_ = window;
    // Fires on every take-up of a non-main window, even when the main window was not the active
    // one before.
    if (role != WindowRole::Main && mainWindowLeft_) mainWindowLeft_();
    return closing;
}

std::vector<WindowActivation::WindowId> WindowActivation::GameLost() {
    lost_ = true;
    std::vector<WindowId> closing;
    for (const auto& [id, entry] : windows_)
        if (entry.open && entry.role != WindowRole::Main) closing.push_back(id);
    std::sort(closing.begin(), closing.end(),
              [this](WindowId a, WindowId b) { return windows_.at(a).openedAt < windows_.at(b).openedAt; });
    for (const WindowId id : closing)
        Closed(id);
    return closing;
}

bool WindowActivation::IsOpen(WindowId window) const {
    const auto found = windows_.find(window);
    return found != windows_.end() && found->second.open;
}

std::optional<WindowActivation::WindowId> WindowActivation::Active() const {
    // active_ may still name a window that closed since; the main window is returned then, or the
    // first Main in id order.
    if (active_ && IsOpen(*active_)) return active_;
    for (const auto& [id, entry] : windows_)
        if (entry.role == WindowRole::Main) return id;
    return std::nullopt;
}

} // namespace velmora
