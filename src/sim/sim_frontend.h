// The simulator's screen: records everything like RecordingFrontend, keeps the manager's window so
// scripts can click its buttons, and, when asked, answers the food order window the way its buttons would.
#pragma once

#include <optional>
#include <string>

#include "guidance/manager_form.h"
#include "sim/recording_frontend.h"

namespace velmora::sim {

enum class AutoOrder { kNone, kMax, kSmart };

// Orders through the food order window: "Maximum bestellen" or "Geschickt bestellen", then
// "Bestellung abschicken".
void OrderLikeTheButton(Game& game, AutoOrder how);

class SimFrontend final : public RecordingFrontend {
public:
    void Attach(Game& game, AutoOrder autoOrder) {
        game_ = &game;
        autoOrder_ = autoOrder;
        ClickThroughInspections(game);
        manager_.emplace(game);
    }
    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) override;
    void CloseManager() override;
    // frmManager as the game would show it; only after Attach.
    ManagerForm& Manager() { return *manager_; }
    void ShowFoodOrderWindow() override;
    // A finishing site refreshes the room information, so its subject follows the renumbering.
    void RoomInfoChanged(int floor, int column) override;
    // The grid or the colours changed: the small map's palette and picture follow, as in the game.
    void MinimapChanged(bool gridChanged) override;

private:
    Game* game_ = nullptr;
    AutoOrder autoOrder_ = AutoOrder::kNone;
    std::optional<ManagerForm> manager_;
};

} // namespace velmora::sim
