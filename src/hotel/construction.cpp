/*
 * Turns the build description into a construction site and later into a finished room. PlaceRoom
 * checks the site limit, the spot (through CanPlaceRoom) and the money, then appends a site and
 * stamps its cells with the site code and the site's index. AdvanceConstruction takes two minutes
 * off each site per call. When a site runs out, it writes the room's code into the site's cells
 * and drops the site with RemoveSite, which renumbers the sites after it. Site indices start at 1,
 * and index 0 of the list is never a site.
 */
#include "hotel/construction.h"

#include <cmath>
#include <string>

#include "base/message_style.h"
#include "base/number_format.h"
#include "business/accounts.h"
#include "business/guests.h"
#include "business/mishaps.h"
#include "business/room_balance.h"
#include "business/speed.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "hotel/amenities.h"
#include "hotel/build_mode.h"
#include "hotel/room_info_subject.h"

namespace velmora {

namespace {
constexpr int kMinutesPerTick = 2;
// Taken off the price, scaled by the difficulty's build price, for each empty-room cell the new
// room covers.
constexpr double kEmptyRoomCredit = 25;

} // namespace

bool HasRoomAbove(const HotelGrid& grid, int floor, int column) {
    // Floor 100 has nothing above it, so it never carries anything.
    if (floor < 0 || floor > 99 || column < 1 || column > 100) return false;
    const int above = grid.roomGrid(floor + 1, column);
    return above != 0 && above <= 240;
}

bool CanPlaceRoom(Game& game, int floor, int column) {
    game.build.currentCell = {floor, column};
    const BuildDescription& room = game.build.description;
    const HotelGrid& grid = game.grid;
    const int w = room.width, h = room.height;
    // The given floor is the room's top row: a 3-wide, 2-high room at floor 5, column 10 spans
    // floors 4..5 and columns 10..12.
    const int bottom = floor - h + 1;
    const int right = column + w - 1;
    if (w < 1 || h < 1) return false;
    if (bottom < room.lowest || floor > room.highest) return false;
    if (column < 1 || right > game.state.landWidth) return false;
    if (column == 1 && floor >= 0) return false;
    // Outside the grid nothing can be placed; the rules above already keep real rooms inside.
    if (bottom < kMinFloor || floor > kMaxFloor || right > kMaxColumn) return false;
    // A room above ground needs a solid cell, code 2..240, under each of its columns; rooms whose
    // bottom is at floor 0 or below need none.
    if (bottom > 0) {
        for (int c = column; c <= right; ++c) {
            const int below = grid.roomGrid(bottom - 1, c);
            if (below < 2 || below > 240) return false;
        }
    }
    for (int c = column; c <= right; ++c) {
        for (int f = bottom; f <= floor; ++f) {
            const int code = grid.roomGrid(f, c);
            if (!(code < 2 || code == kEmptyRoom || code > 240)) return false;
        }
    }
    // An empty room may not be placed where one already stands, and only the bottom-right cell is
    // checked for that.
    if (room.code == kEmptyRoom && grid.roomGrid(bottom, right) == kEmptyRoom) return false;
    return true;
}

void PlaceRoom(Game& game) {
    BuildMode& mode = game.build;
    if (GameBlocked(game) || !mode.buildFlag) return;
    if (SiteLimitReached(game, true)) return;
    const BuildDescription room = mode.description;
    double price = room.price;
    const double credit = kEmptyRoomCredit * DifficultyOf(game.state.difficulty).buildPrice;

    const Cell cell = mode.currentCell;
    const bool fits = CanPlaceRoom(game, cell.floor, cell.column);
    // A failed spot is reported once: moving over or dragging across the same cell again stays
    // silent until another cell is tried.
    if (!fits && cell == mode.lastTriedCell) return;
    mode.lastTriedCell = cell;
    if (!fits) {
        game.sound.PlaySound(kErrorSound, 0, kEffectSlot, true);
        return;
    }
    // The check uses the full price; the empty-room credit is only taken off afterwards.
    if (game.state.money - price < 0) {
        game.sound.PlaySound(kInfoSound, 0, kEffectSlot, true);
        game.frontend.ShowMessage("Dir fehlen noch $ " + FormatThousands(std::abs(game.state.money - price)) +
                                      ", um diesen Raum zu bauen.",
                                  kStyleInformation, "Zu wenig Geld");
        ExitBuildModes(game);
        game.frontend.FocusMainWindow();
        return;
    }

    HotelGrid& grid = game.grid;
    ConstructionSite site;
    site.roomCode = room.code;
    site.minutesLeft = site.minutesTotal = room.minutes;
    site.price = room.price;
    site.width = static_cast<int16_t>(room.width);
    site.height = static_cast<int16_t>(room.height);
    site.topFloor = static_cast<int16_t>(cell.floor);
    site.leftColumn = static_cast<int16_t>(cell.column);
    grid.constructionSites.push_back(site);
    // The site was just appended, so its index equals the count.
    const int k = grid.SiteCount();
    for (int c = cell.column; c < cell.column + room.width; ++c) {
        for (int f = cell.floor; f > cell.floor - room.height; --f) {
            // Tested before the cell is overwritten with the site code: a credit of 25 at build
            // price 1 on two empty cells turns 1000 into 950.
            if (grid.roomGrid(f, c) == kEmptyRoom) price -= credit;
            grid.SetRoomCode(f, c, kConstructionSite);
            grid.siteGrid(f, c) = static_cast<int16_t>(k);
            grid.lockedGrid(f, c) = -1;
        }
    }
    AddExpense(game, price);
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
    game.frontend.RedrawPlacementPreview();
    AddLogEntry(game, RoomName(room.code) + " wird gebaut. Kosten: $ " + FormatThousands(price), kLogConstruction,
                static_cast<int16_t>(cell.floor), static_cast<int16_t>(cell.column));
    game.sound.PlaySound(kBuildSound, 0, kEffectSlot, true);
    // The room stays placed; building at night only ends the mode and raises the mishap.
    if (IsNightWorkTime(game.state)) {
        ExitBuildModes(game);
        TriggerMishap(game, kMishapNightWork);
        game.frontend.FocusMainWindow();
    }
}

void RemoveSite(Game& game, int k) {
    HotelGrid& grid = game.grid;
    if (k < 1 || k > grid.SiteCount()) return;
    grid.constructionSites.erase(grid.constructionSites.begin() + k);
    // erase shifted every later site down one place, but their cells and a room-info view of them
    // still carry the old number, one higher.
    for (int index = k; index <= grid.SiteCount(); ++index) {
        const ConstructionSite& moved = grid.constructionSites[index];
        for (int c = moved.leftColumn; c < moved.leftColumn + moved.width; ++c)
            for (int f = moved.topFloor; f > moved.topFloor - moved.height; --f)
                if (InGrid(f, c)) grid.siteGrid(f, c) = static_cast<int16_t>(index);
        RenumberSiteInSubject(game.infoSubject, index + 1, index);
    }
}

namespace {

void RefreshInfoForSite(Game& game, int k) {
    if (k < 1 || k > game.grid.SiteCount()) return;
    const ConstructionSite& site = game.grid.constructionSites[k];
    game.frontend.RoomInfoChanged(site.topFloor, site.leftColumn);
}

void CompleteSite(Game& game, int k) {
    HotelGrid& grid = game.grid;
    // Copied, since RemoveSite erases the entry a reference would point to.
    const ConstructionSite site = grid.constructionSites[k];
    for (int f = site.topFloor; f > site.topFloor - site.height; --f) {
        for (int c = site.leftColumn; c < site.leftColumn + site.width; ++c) {
            if (!InGrid(f, c)) continue;
            grid.SetRoomCode(f, c, site.roomCode);
            grid.occupiedGrid(f, c) = 0;
            grid.nightsGrid(f, c) = 0;
            grid.lockedGrid(f, c) = 0;
            grid.siteGrid(f, c) = 0;
        }
    }
    if (SubjectSite(game.infoSubject) == k) game.frontend.RoomInfoChanged(site.topFloor, site.leftColumn);
    RemoveSite(game, k);
}

} // namespace

void AdvanceConstruction(Game& game) {
    const int shown = SubjectSite(game.infoSubject);
    if (shown > 0) RefreshInfoForSite(game, shown);

    bool completed = false;
    HotelGrid& grid = game.grid;
    // k advances only when the site stays, because after a completion the next site has moved into
    // index k.
    for (int k = 1; k <= grid.SiteCount();) {
        ConstructionSite& site = grid.constructionSites[k];
        site.minutesLeft -= kMinutesPerTick;
        if (site.minutesLeft <= 0) {
            CompleteSite(game, k);
            completed = true;
        } else {
            ++k;
        }
    }
    // Room counts, coverage and the map are refreshed only when a room was finished.
    if (!completed) return;
    CountRooms(game);
    RebuildAmenities(game);
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
    if (RoomBalance(game) == 0 && game.state.roomBalanceWarned != 0) {
        game.state.roomBalanceWarned = 0;
        game.frontend.ShowManager(
            "Gut so. Jetzt ist dein Hotel wieder ausgeglichen. So kannst du dich den Sterneprüfern präsentieren!",
            ManagerMood::Happy, ManagerButton::Close, false);
    }
}

} // namespace velmora
