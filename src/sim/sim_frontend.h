// The simulator's screen: records everything like RecordingFrontend and, when asked, answers the
// food order window the way its buttons would.
#pragma once

#include <string>

#include "core/recording_frontend.h"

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
    }
    void ShowFoodOrderWindow() override;
    // A finishing site refreshes the room information, so its subject follows the renumbering.
    void RoomInfoChanged(int floor, int column) override;

private:
    Game* game_ = nullptr;
    AutoOrder autoOrder_ = AutoOrder::kNone;
};

} // namespace velmora::sim
