/*
 * Lets the player pick a room from the build menu and enter build or demolish mode. A menu click
 * parses the entry's tag into a BuildDescription and checks the site limit; BuildRoom then stores
 * the description in the game's build state, pauses a running game and sets the flags and cursor
 * that placement reads. EnterDemolishMode first leaves any build mode, then sets the demolish
 * flag. The site limit grows with the hotel's stars.
 */
#include "hotel/build_mode.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "hotel/room_info.h"

namespace velmora {

int MaxSites(int16_t stars) {
    // Grows with the square of stars + 1: 0 stars allow 20 sites, 2 stars allow 180.
    return ToInt32((stars + 1.0) * (stars + 1.0) * 20.0);
}

bool SiteLimitReached(Game& game, bool showMessage) {
    const int max = MaxSites(game.state.stars);
    if (game.grid.SiteCount() < max) return false;
    if (showMessage) {
        const std::string starsText =
            game.state.stars == 1 ? std::string("einem Stern") : std::to_string(game.state.stars) + " Sternen";
        game.frontend.ShowMessage("Du kannst mit " + starsText + " maximal " + std::to_string(max) +
                                      " Räume gleichzeitig bauen.",
                                  kStyleInformation, "Velmora");
        game.frontend.FocusMainWindow();
    }
    // Reaching the limit leaves build mode whether or not the message is shown, so no further site
    // can be placed.
    ExitBuildModes(game);
    return true;
}

void BuildRoom(Game& game, const BuildDescription& room) {
    if (GameBlocked(game)) return;
    if (!game.hooks.tutorial->AllowsRoom(game, room.code)) return;
    if (game.state.speedLevel != 0) {
        PauseForDialog(game, true);
        // Records that build mode took this pause; if the game was already paused, the flag is
        // left as it was.
        game.build.pausedByBuild = true;
    }
    BuildMode& mode = game.build;
    mode.description = room;
    mode.pressedCell = mode.dragCell = kNoCell;
    mode.lastTriedCell = kNoCell;
    game.frontend.SetPreviewBlink(true);
    game.frontend.SetStatusText(kBuildModeStatus);
    mode.buildFlag = true;
    mode.demolishFlag = false;
    game.frontend.SetPlayFieldCursor(PlayFieldCursor::Build);
    // The tutorial speaks up as soon as the room it asked for hangs under the mouse.
    game.hooks.tutorial->Update(game);
}

std::optional<BuildDescription> DescriptionFromTag(const std::string& tag) {
    std::vector<double> fields;
    std::istringstream in(tag);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(ParseNumericValue(field));
    // Fields are split at '|' and read as numbers; a tag with fewer than nine fields gives
    // nothing.
    if (fields.size() < 9) return std::nullopt; // the separator
    BuildDescription room;
    room.price = fields[0];
    room.code = ToInt32(fields[2]);
    room.graphic = ToInt32(fields[3]);
    room.lowest = ToInt32(fields[4]);
    room.highest = ToInt32(fields[5]);
    room.width = ToInt32(fields[6]);
    room.height = ToInt32(fields[7]);
    room.minutes = ToInt32(fields[8]);
    return room;
}

void BuildMenuEntryClicked(Game& game, int n) {
    game.sound.PlaySound(kMouseOverSound, 0, kEffectSlot, true);
    // The hover sound plays even for an index out of range, and entry 0 is never treated as a
    // room.
    if (n < 1 || n >= static_cast<int>(game.buildMenu.size())) return;
    if (GameBlocked(game) || SiteLimitReached(game, true)) return;
    if (const auto room = DescriptionFromTag(game.buildMenu[n].tag)) BuildRoom(game, *room);
}

void EnterDemolishMode(Game& game) {
    if (GameBlocked(game)) return;
    ExitBuildModes(game);
    // The space key's pause: the game stays paused when the mode ends, until the player resumes it.
    if (game.state.speedLevel != 0) TogglePause(game);
    game.build.demolishFlag = true;
    game.build.pressedCell = game.build.dragCell = kNoCell;
    game.frontend.SetPlayFieldCursor(PlayFieldCursor::Demolish);
    game.frontend.SetStatusText(kDemolishModeStatus);
    CloseRoomInfo(game);
}

} // namespace velmora
