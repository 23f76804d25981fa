/*
 * Composes the administration window's contents from the game state and the hotel grid.
 * HotelInfosText builds the "Räume" text through the Add… helpers in a fixed order, each appending
 * whole lines to one Lines buffer, and RefreshAdministration wraps that text with the chain
 * picture, stars, money and trimmed name. RenameHotel writes the padded name back into the state
 * and tells the frontend.
 */
#include "hotel/hotel_infos.h"

#include <cmath>
#include <cstdio>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "base/text.h"
#include "business/room_balance.h"
#include "core/game.h"
#include "hotel/build_mode.h"

namespace velmora {

namespace {

// Pairs a room code with the label printed before its count.
struct CountedRoom {
    int code;
    const char* label;
};

// The position of each entry is also the index into guestCount, so this order must follow
// guestCount's order.
constexpr CountedRoom kGuestRooms[] = {
    {kSingleRoom, "Normale Einzelzimmer: "},
    {kDoubleRoom, "Normale Doppelzimmer: "},
    {kLuxurySingle, "Luxus-Einzelzimmer: "},
    {kLuxuryDouble, "Luxus-Doppelzimmer: "},
    {kSuite, "Suiten: "},
};

constexpr CountedRoom kLeisureRooms[] = {
    {kKiosk, "Kiosks: "},           {kLounge, "Gesellschaftsräume: "}, {kCasino, "Casinos: "},
    {kSportsHall, "Sporthallen: "}, {kPool, "Schwimmbäder: "},         {kCinema, "Kinos: "},
};

// A code without a slot in roomCount (negative index) counts as zero rooms rather than reading
// outside the array.
int32_t CountOf(const GameState& s, int code) {
    const int index = RoomCountIndex(code);
    return index < 0 ? 0 : s.roomCount[index];
}

// Collects output lines; every Add ends its line with kLineBreak, so Add("") yields a blank line.
class Lines {
public:
    void Add(const std::string& line) { text_ += line + kLineBreak; }
    bool Empty() const { return text_.empty(); }
    std::string Text() const { return text_; }

private:
    std::string text_;
};

void AddGuestRooms(const Game& game, Lines& lines) {
    const GameState& s = game.state;
    bool any = false;
    // Room types with no rooms are left out entirely, so an empty hotel adds no lines here.
    for (std::size_t i = 0; i < std::size(kGuestRooms); ++i) {
        const int32_t count = CountOf(s, kGuestRooms[i].code);
        if (count == 0) continue;
        lines.Add(kGuestRooms[i].label + std::to_string(count) + " (" + std::to_string(s.guestCount[i]) + " belegt)");
        any = true;
    }
    // The single/double ratio and the following blank line appear only when at least one guest
    // room type was listed.
    if (!any) return;
    lines.Add("Verhältnis Einzel- / Doppelzimmer: " + FormatRatio(BalanceRatio(CountRoomMix(game.grid))));
    lines.Add("");
}

void AddParkingAndLeisure(const GameState& s, Lines& lines) {
    if (CountOf(s, kCarPark) != 0)
        lines.Add("Tiefgaragen-Stellplätze: " + std::to_string(s.parkingCapacity) + " (" +
                  std::to_string(s.carsParked) + " belegt)");
    for (const CountedRoom& room : kLeisureRooms) {
        const int32_t count = CountOf(s, room.code);
        if (count != 0) lines.Add(room.label + std::to_string(count));
    }
}

// Guest rooms that no leisure room reaches attract no guest who wishes for one.
void AddAttractiveness(const HotelGrid& grid, Lines& lines) {
    int64_t habitable = 0, unattractive = 0;
    for (int column = 1; column <= kMaxColumn; ++column) {
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
            if (!IsGuestRoomCode(grid.roomGrid(floor, column))) continue;
            ++habitable;
            if (grid.amenityGrid(floor, column).Empty()) ++unattractive;
        }
    }
    // Integer division truncates: 1 unattractive of 3 habitable rooms shows as 33%. A hotel with
    // no unattractive rooms gets no line at all.
    if (habitable == 0) {
        lines.Add("Du besitzt keine bewohnbaren Zimmer.");
    } else if (unattractive > 0) {
        // Whole numbers: a share taken as unattractive / habitable × 100 in floating point shows
        // 29 of 100 rooms as 28%.
        lines.Add(std::to_string(unattractive * 100 / habitable) + "% deiner Zimmer sind unattraktiv.");
    }
}

void AddConstruction(const Game& game, Lines& lines) {
    const int sites = game.grid.SiteCount();
    // Sites are slots 1..size()-1, so one site gets the singular sentence and two or more the
    // plural.
    if (sites >= 2) {
        lines.Add("Zurzeit werden " + std::to_string(sites) + " Räume gebaut.");
    } else if (sites == 1) {
        lines.Add("Zurzeit wird ein Raum gebaut.");
    } else {
        lines.Add("Zurzeit werden keine Räume gebaut.");
    }
    lines.Add("Maximale zugelassene Baustellen: " + std::to_string(MaxSites(game.state.stars)));
}

} // namespace

std::string HotelInfosText(const Game& game) {
    Lines lines;
    AddGuestRooms(game, lines);
    AddParkingAndLeisure(game.state, lines);
    // The blank line separates the room counts from the attractiveness line only when some count
    // was written.
    if (!lines.Empty()) lines.Add("");
    AddAttractiveness(game.grid, lines);
    AddConstruction(game, lines);
    return lines.Text();
}

AdministrationView RefreshAdministration(const Game& game) {
    const GameState& s = game.state;
    AdministrationView view;
    view.chainPicture = s.hotelChain + 4;
    // With 3 stars, entries 0..2 are true and 3..4 false.
    for (int k = 1; k <= 5; ++k)
        view.fullStars[k - 1] = s.stars >= k;
    // Without a loaded game the money shows as zero and never red, whatever s.money holds.
    const bool loaded = !NoGameLoaded(s);
    view.moneyText = FormatMoney(loaded ? s.money : 0.0);
    view.moneyNegative = loaded && s.money < 0;
    view.hotelName = Trim(s.hotelName);
    view.roomsText = HotelInfosText(game);
    return view;
}

// The name is stored padded; RefreshAdministration trims it again for display.
void RenameHotel(Game& game, const std::string& typed) {
    game.state.hotelName = PadHotelName(typed);
    game.frontend.UpdateTitle();
    game.frontend.HotelChanged();
}

} // namespace velmora
