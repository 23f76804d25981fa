/*
 * SimFrontend passes each overridden call first to RecordingFrontend, so counts and messages are
 * always recorded, and then acts on the attached game. Before Attach, game_ and manager_ are empty
 * and the calls only record. OrderLikeTheButton replays the food order window's clicks in the
 * order the window would see them.
 */
#include "sim/sim_frontend.h"

#include "core/game.h"
#include "day/food_order.h"
#include "graphics/scene_layout.h"
#include "hotel/minimap.h"
#include "hotel/room_info.h"

namespace velmora::sim {

// Activate, then optionally fill in the maximum or the smart amounts, then send. The form is
// unloaded at the end unless sending already closed it.
void OrderLikeTheButton(Game& game, AutoOrder how) {
    FoodOrderForm form(game);
    form.FormActivate();
    if (how == AutoOrder::kMax) form.CmdMaxBestellClick();
    if (how == AutoOrder::kSmart) form.CmdGeschicktBestellClick();
    form.CmdBestellClick();
    if (!form.View().unloaded) form.FormUnload();
}

void SimFrontend::RoomInfoChanged(int floor, int column) {
    // Refreshed only while a room information subject is open.
    if (game_ && !game_->infoSubject.empty()) velmora::ShowRoomInfo(*game_, floor, column);
}

void SimFrontend::MinimapChanged(bool gridChanged) {
    RecordingFrontend::MinimapChanged(gridChanged);
    // With no data folder, the map is refreshed without being drawn to the play field.
    if (!game_) return;
    // After every check-in and check-out: a picture without a file to go to would be drawn for nobody.
    if (game_->folders.dataFolder.empty())
        RefreshUnseenMinimap(*game_, gridChanged);
    else
        RefreshMinimap(*game_, kPlayFieldSky, gridChanged);
}

void SimFrontend::ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) {
    RecordingFrontend::ShowManager(text, mood, button, showExit);
    if (manager_) manager_->Show(text, mood, button, showExit);
}

void SimFrontend::CloseManager() {
    RecordingFrontend::CloseManager();
    if (manager_) manager_->Close();
}

void SimFrontend::ShowFoodOrderWindow() {
    RecordingFrontend::ShowFoodOrderWindow();
    if (game_ && autoOrder_ != AutoOrder::kNone) OrderLikeTheButton(*game_, autoOrder_);
}

} // namespace velmora::sim
