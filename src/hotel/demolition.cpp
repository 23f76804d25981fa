/*
 * Demolishes the room under the build state's current cell. DemolishRoom refuses fixed cells and
 * works out the whole room or site with FindFootprint. It charges a fee by size and by the columns
 * that carry rooms above, and refunds half of a site's unspent price. It then undoes what the room
 * contributed to guests, coverage, parking, food storage and the site list, and rewrites its cells
 * as empty room or air. Mishaps found on the way are raised only at the end.
 */
#include "hotel/demolition.h"

#include <algorithm>
#include <cmath>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "business/food_supply.h"
#include "business/guests.h"
#include "business/mishaps.h"
#include "business/speed.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "hotel/amenities.h"
#include "hotel/construction.h"

namespace velmora {

namespace {

constexpr double kFeePerCell = 50;
constexpr double kFeePerCarriedColumn = 25;

struct Footprint {
    Cell anchor;
    int width = 1;
    int height = 1;
    int site = 0;
    // Half of the unfinished share of a site's price; 0 for finished rooms.
    double refund = 0;
};

Footprint FindFootprint(const HotelGrid& grid, int floor, int column) {
    const int code = grid.roomGrid(floor, column);
    if (code != kConstructionSite) {
        const RoomType& type = RoomTypeOf(code);
        return {RoomAnchorAt(grid, floor, column), type.width, type.height};
    }
    Footprint fp{{floor, column}};
    const int s = grid.siteGrid(floor, column);
    if (s < 1 || s > grid.SiteCount()) return fp; // a stray site cell is cleared on its own
    const ConstructionSite& site = grid.constructionSites[s];
    fp.site = s;
    fp.anchor = {site.topFloor, site.leftColumn};
    fp.width = site.width;
    fp.height = site.height;
    if (site.minutesTotal != 0)
        fp.refund = static_cast<double>(site.minutesLeft) / site.minutesTotal * site.price * 0.5;
    return fp;
}

template <typename Visit> void ForFootprint(const Footprint& fp, Visit visit) {
    for (int c = fp.anchor.column; c < fp.anchor.column + fp.width; ++c)
        for (int f = fp.anchor.floor; f > fp.anchor.floor - fp.height; --f)
            if (InGrid(f, c)) visit(f, c);
}

// Food that no longer fits once this cold store is gone; returns true when stock was lost.
bool ShrinkFoodStore(Game& game) {
    // The store being demolished is still counted, since its cells are cleared afterwards, hence
    // the minus one.
    const int remaining = std::max(0, game.state.roomCount[RoomCountIndex(kColdStore)] - 1);
    const double capacity = static_cast<double>(kColdStoreFoodCapacity) * remaining + kBaseFoodCapacity;
    auto& stock = game.state.foodStock;
    const double total = static_cast<double>(stock[1]) + stock[2] + stock[3] + stock[5];
    if (total <= capacity) return false;
    AddLogEntry(game, "Die Vorräte wurden dadurch verkleinert.", kLogFood, 0, 3);
    // The excess is split over the four kinds and rounded: 1202 in stock against room for 1000
    // cuts 51 from each.
    const int32_t cut = ToInt32((total - capacity) / 4 + 0.5);
    // A store never holds a negative amount, even when one kind alone was below its share of the cut.
    for (int slot : {1, 2, 3, 5})
        stock[slot] = std::max(0, stock[slot] - cut);
    game.frontend.FoodFiguresChanged();
    game.frontend.ShowMessage(
        "Dein Vorrat an Nahrungsmittel wurde verkleinert, da du nun nicht mehr genug Platz für sie hast!",
        kStyleInformation, "Zu wenig Kühlräume");
    game.frontend.FocusMainWindow();
    return true;
}

} // namespace

void DemolishRoom(Game& game) {
    if (GameBlocked(game)) return;
    Cell cell = game.build.currentCell;
    if (cell.column > kMaxColumn || cell.floor > kMaxFloor) return;
    cell.column = std::max(cell.column, 1);
    cell.floor = std::max(cell.floor, kMinFloor);
    HotelGrid& grid = game.grid;
    GameState& s = game.state;

    const int code = grid.roomGrid(cell.floor, cell.column);
    // Codes below 4 and above 240 are refused, and so is an empty room that carries something or
    // lies below ground, where demolishing would only leave an empty room again.
    const bool refused = code < 4 || code > 240 ||
                         (code == kEmptyRoom && (HasRoomAbove(grid, cell.floor, cell.column) || cell.floor < 0));
    if (refused) {
        game.sound.PlaySound(kErrorSound, 0, kEffectSlot, true);
        return;
    }

    const Footprint fp = FindFootprint(grid, cell.floor, cell.column);
    double fee = kFeePerCell * fp.width * fp.height;
    for (int c = fp.anchor.column; c < fp.anchor.column + fp.width; ++c)
        if (HasRoomAbove(grid, fp.anchor.floor, c)) fee += kFeePerCarriedColumn * fp.height;
    fee = IntPart(fee * DifficultyOf(s.difficulty).buildPrice);
    // The refund is not counted toward the money check.
    if (s.money - fee < 0) {
        game.sound.PlaySound(kInfoSound, 0, kEffectSlot, true);
        game.frontend.ShowMessage("Dir fehlen noch $ " + FormatThousands(std::abs(s.money - fee)) +
                                      ", um diesen Raum zu planieren.",
                                  kStyleInformation, "Zu wenig Geld");
        ExitBuildModes(game);
        game.frontend.FocusMainWindow();
        return;
    }
    if (fp.refund > 0) AddIncome(game, fp.refund + 0.0);

    const int16_t floor = static_cast<int16_t>(fp.anchor.floor), column = static_cast<int16_t>(fp.anchor.column);
    AddLogEntry(game, RoomNameAt(grid, floor, column) + " wird planiert.", kLogConstruction, floor, column);

    std::optional<MishapKind> mishap;
    const int anchorCode = grid.roomGrid(floor, column);
    if (IsGuestRoomCode(anchorCode) && grid.occupiedGrid(floor, column) != 0) {
        AddLogEntry(game, "Das Zimmer war bewohnt!", kLogMishap, floor, column);
        int32_t& guests = s.guestCount[anchorCode - kSingleRoom];
        guests = std::max(0, guests - 1);
        // The guest's car leaves with the guest; otherwise its parking place would stay taken for good.
        if (grid.occupiedGrid(floor, column) == 2) s.carsParked = std::max(0, s.carsParked - 1);
        grid.occupiedGrid(floor, column) = 0;
        grid.nightsGrid(floor, column) = 0;
        mishap = kMishapOccupiedRoom;
    }
    // A cinema marks its coverage from its bottom-left cell and a sports hall from both of its cells,
    // so their marks cannot be taken back around the anchor: the coverage is rebuilt once they are gone.
    const RoomType& type = RoomTypeOf(anchorCode);
    // Single-cell leisure rooms are taken back with their own remove radius. The others are
    // rebuilt after their cells are cleared, since the rebuild reads roomGrid.
    const bool rebuildCoverage = type.IsLeisure() && type.IsMultiCell();
    if (type.IsLeisure() && !rebuildCoverage) RemoveAmenityMarks(grid, anchorCode, type.amenityRadius, floor, column);
    if (type.parkingPlaces > 0) {
        s.parkingCapacity -= type.parkingPlaces;
        if (s.carsParked > s.parkingCapacity) {
            AddLogEntry(game, "Da waren Autos drin!", kLogMishap, floor, column);
            s.carsParked = std::max(0, s.parkingCapacity);
            mishap = kMishapCarPark;
        }
    }
    if (anchorCode == kColdStore) ShrinkFoodStore(game);
    // Removing the site renumbers the later sites; the footprint's cells are cleared below in
    // either case.
    if (fp.site > 0) RemoveSite(game, fp.site);

    ForFootprint(fp, [&](int f, int c) {
        // Cells are rewritten from the top floor down, so each lower cell is judged against the
        // cell above as already replaced.
        grid.SetRoomCode(f, c, (HasRoomAbove(grid, f, c) || f < 0) ? kEmptyRoom : kEmptyAir);
        grid.lockedGrid(f, c) = 0;
        grid.siteGrid(f, c) = 0;
    });
    if (rebuildCoverage) RebuildAmenities(game);

    game.sound.PlaySound(kBuildSound, 0, kEffectSlot, true);
    CountRooms(game);
    AddExpense(game, fee);
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
    game.frontend.RedrawDemolishHover();

    // Mishaps wait until the room is gone and the fee is charged; a car-park mishap replaces an
    // occupied-room one found earlier.
    if (mishap) {
        ExitBuildModes(game);
        TriggerMishap(game, *mishap);
    }
    if (IsNightWorkTime(s)) {
        ExitBuildModes(game);
        TriggerMishap(game, kMishapNightWork);
        game.frontend.FocusMainWindow();
    }
}

} // namespace velmora
