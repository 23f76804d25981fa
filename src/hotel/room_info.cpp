#include "hotel/room_info.h"

#include <algorithm>
#include <cmath>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "business/food_supply.h"
#include "core/game.h"
#include "core/hotel_grid.h"
#include "core/sound_names.h"

namespace velmora {

namespace {

constexpr int kLoopFadeMs = 200;
// A cell outside the grid that is neither the sign nor the fence: no room has this code.
constexpr int kNoRoom = -99;

int32_t CountOf(const GameState& s, int code) {
    const int index = RoomCountIndex(code);
    return index < 0 ? 0 : s.roomCount[index];
}

// Int((s + 1)^exponent × perNight): what one visitor of a leisure room spends. Below -1 stars the
// base would be negative and the power undefined; such a hotel is shown an estimate of 0.
std::string VisitorEstimate(int16_t stars, int code) {
    const LeisureSpending& spending = RoomTypeOf(code).spending;
    const double base = std::max(0.0, stars + 1.0);
    return "Einnahmen: ca. $ " + FormatThousands(IntPart(std::pow(base, spending.exponent) * spending.perNight)) +
           " pro Tag je Besucher";
}

// The daily price of a guest room as a plain number; 32-bit arithmetic holds any 16-bit stars.
std::string DailyPrice(int16_t stars, int code) {
    return "Preis: $ " + std::to_string((stars + 1) * RoomTypeOf(code).nightlyPrice) + " pro Tag";
}

std::string RadiusText(int code) {
    return "Radius: " + std::to_string(RoomTypeOf(code).amenityRadius);
}

struct RoomTexts {
    std::string description;
    std::string second;
};

RoomTexts ColdStoreTexts(const GameState& s) {
    return {"Hier wird die Nahrung frisch gehalten. Du benötigst Kühlräume, um mehr Nahrung lagern zu können.",
            "Gesamter Platz: " + FormatThousands(static_cast<double>(FoodCapacity(s))) + kLineBreak +
                "Davon verfügbar: " + FormatThousands(static_cast<double>(FoodFree(s)))};
}

RoomTexts DescribeRoom(const GameState& s, int code) {
    const int16_t stars = s.stars;
    switch (code) {
    case kEntrance:
        return {"Das ist der Eingang des Hotels. Hier können sich die Gäste anmelden.", ""};
    case kSingleRoom:
        return {"Ein normales Hotelzimmer für eine Person. " + DailyPrice(stars, kSingleRoom), ""};
    case kDoubleRoom:
        return {"Ein normales Hotelzimmer für zwei Personen. " + DailyPrice(stars, kDoubleRoom), ""};
    case kLuxurySingle:
        return {"Ein luxuriöses Hotelzimmer für eine Person. " + DailyPrice(stars, kLuxurySingle), ""};
    case kLuxuryDouble:
        return {"Ein luxuriöses Hotelzimmer für zwei Personen. " + DailyPrice(stars, kLuxuryDouble), ""};
    case kSuite:
        return {"Eine sehr luxuriöse Suite für reiche Leute. Preis: $ 1.000.000 pro ½ Jahr", ""};
    case kLounge:
        return {"Hier können sich deine Gäste treffen, Neuigkeiten austauschen und sich kennenlernen. " +
                    VisitorEstimate(stars, code),
                RadiusText(code)};
    case kCasino:
        return {"Hier stehen die besten Spielautomaten des Landes. " + VisitorEstimate(stars, code), RadiusText(code)};
    case kCarPark:
        return {"Hier parken die Gäste ihr Auto." + kLineBreak + "Plätze gesamt: " + std::to_string(s.parkingCapacity) +
                    kLineBreak + "Plätze belegt: " + std::to_string(s.carsParked),
                "Tagespreis: $ " + FormatThousands(RoomTypeOf(kCarPark).fee)};
    case kKiosk:
        return {"Hier gibt's Zeitschriften und Kleinigkeiten. " + VisitorEstimate(stars, code), RadiusText(code)};
    case kPool:
        return {"Das Wellnesszentrum des Hotels. " + VisitorEstimate(stars, code), RadiusText(code)};
    case kColdStore:
        return ColdStoreTexts(s);
    case kEmptyRoom:
        return {"Hier kannst du andere Räume reinbauen. Diese Kosten dann entsprechend weniger Geld.", ""};
    case kCinema:
        return {"Hier können deine Besucher die Klassiker und aktuelle Filme sehen." + kLineBreak +
                    "Eintrittsgeld: $ " + FormatThousands(RoomTypeOf(kCinema).fee) + kLineBreak + "Plätze verfügbar: " +
                    FormatThousands(static_cast<double>(RoomTypeOf(kCinema).seats) * CountOf(s, kCinema)),
                RadiusText(code)};
    case kSportsHall:
        return {"Gesundheitsbewusste Gäste können sich hier austoben, Gewichte stemmen, Fußball spielen und vieles "
                "mehr. " +
                    VisitorEstimate(stars, code),
                RadiusText(code)};
    case kElevatorA:
    case kElevatorB:
    case kElevatorC:
        return {"Mit diesem Aufzug erreichen die Gäste hohe Stockwerke.", ""};
    case kConstructionSite:
        return {"Dieser Raum wird noch gebaut.", ""};
    case kFencePseudo:
        return {"Das ist der Grenzzaun des von dir gemieteten Territoriums." + kLineBreak +
                    "In der Hotel-Verwaltung kannst du weiteres Land kaufen.",
                ""};
    default:
        return {"Da hat wohl jemand gecheatet? ;-)", ""};
    }
}

// The sign right of the plot and the fence right of the last column are not stored in the grid.
int ShownCode(const Game& game, int floor, int column) {
    int code = kNoRoom;
    if (floor == kBillboardFloor && column == kBillboardColumn) {
        code = kBillboardPseudo;
    } else if (InGrid(floor, column)) {
        code = game.grid.roomGrid(floor, column);
    }
    if (floor == 0 && column == game.state.landWidth + 1 && column < kBillboardColumn) code = kFencePseudo;
    return code;
}

// A sound in the same slot replaces the slot's old one, and a name the sound bank does not hold
// loads nothing: so an empty name silences the slot.
void SilenceSlot(Game& game, int slot) {
    game.sound.PlaySound("", 0, slot, false);
}

void PlayRoomSound(Game& game, const RoomType& type) {
    if (!type.sound) return;
    game.sound.PlaySound(type.sound, type.soundSlot == kRoomLoopSlot ? kLoopFlag : 0, type.soundSlot, true);
}

void VisitBillboard(Game& game, RoomInfoPanel& panel) {
    GameState& s = game.state;
    const std::string intro = "Das ist ein Schild mit Quorvex Werbung. ";
    if (s.billboardCooldown > 0) {
        game.sound.PlaySound(kInfoSound, 0, kInfoSlot, true);
        const int days = s.billboardCooldown / 24 / 60;
        const std::string when = days == 0   ? "nachher wieder abholen!"
                                 : days == 1 ? "morgen wieder abholen!"
                                             : "wieder in " + std::to_string(days) + " Tagen abholen!";
        panel.description = intro + "Du kannst deine Werbeeinnahmen erst " + when;
        return;
    }
    double amount = AdvertisingPayout(s.stars);
    game.sound.PlaySound(kCheatSound, 0, kRoomSoundSlot, true);
    panel.description =
        intro + "Und jetzt holst du deine Werbeeinnahmen ab..." + kLineBreak + "+ $ " + FormatThousands(amount) + "!";
    AddIncome(game, amount);
    s.billboardCooldown = kBillboardCooldown;
    AddLogEntry(game, "Cheater! Deine Werbeeinnahmen betragen $ " + FormatThousands(amount) + ".", kLogIncome,
                kBillboardFloor, kBillboardColumn);
}

std::string CellSubject(const RoomInfoPanel& panel) {
    return std::to_string(panel.floor) + "," + std::to_string(panel.column) + "," + std::to_string(panel.width) + "," +
           std::to_string(panel.height);
}

// A site shows the room it will become and names itself by its record, which survives the
// renumbering when other sites finish. A cell pointing at no record (a damaged savegame) keeps
// the plain site description and a cell subject.
void DescribeSite(const Game& game, RoomInfoPanel& panel, std::string& subject) {
    const HotelGrid& grid = game.grid;
    const int k = grid.siteGrid(panel.floor, panel.column);
    if (k < 1 || k > grid.SiteCount()) return;
    const ConstructionSite& site = grid.constructionSites[k];
    panel.width = RoomTypeOf(site.roomCode).width;
    panel.height = RoomTypeOf(site.roomCode).height;
    panel.title = RoomName(site.roomCode);
    panel.secondText = SiteProgressText(site.minutesLeft, site.minutesTotal);
    subject = "build," + std::to_string(k) + "," + std::to_string(panel.width) + "," + std::to_string(panel.height);
}

// Cinemas and sports halls are shown, locked and named by their top-left cell.
void MoveToAnchor(const Game& game, RoomInfoPanel& panel) {
    const RoomType& type = RoomTypeOf(panel.code);
    if (!type.IsMultiCell()) return;
    panel.width = type.width;
    panel.height = type.height;
    const Cell anchor = RoomAnchorAt(game.grid, panel.floor, panel.column);
    panel.floor = anchor.floor;
    panel.column = anchor.column;
}

} // namespace

bool CloseRoomInfo(Game& game) {
    if (game.infoSubject.empty()) return false;
    game.sound.FadeOutSlot(kRoomLoopSlot, kLoopFadeMs);
    game.infoSubject.clear();
    game.frontend.RoomInfoClosed();
    return true;
}

std::string RoomInfoPanel::Body() const {
    return secondText.empty() ? description : description + kLineBreak + secondText;
}

std::string OccupancyText(int16_t nights) {
    if (nights == 0) return "Das Zimmer ist frei.";
    if (nights == 1) return "Das Zimmer ist noch für einen Tag gebucht.";
    return "Das Zimmer ist noch für " + std::to_string(nights) + " Tage gebucht.";
}

std::string SiteProgressText(int32_t minutesLeft, int32_t minutesTotal) {
    const int32_t m = minutesLeft;
    std::string time;
    if (m <= 60) {
        time = std::to_string(m) + " Minuten";
    } else if (m <= 1440) {
        time = std::to_string(m / 60) + " Stunden";
    } else if (m <= 2880) {
        time = "Ein Tag.";
    } else {
        time = std::to_string(m / 60 / 24) + " Tage";
    }
    // Only a damaged savegame has a site without a total; it shows no progress instead of
    // dividing by zero.
    const double progress = minutesTotal > 0 ? 100.0 - static_cast<double>(m) / minutesTotal * 100.0 : 0.0;
    return "Restliche Bauzeit: " + time + kLineBreak + "Fortschritt: " + FormatThousands(progress) + "%";
}

double AdvertisingPayout(int16_t stars) {
    // Grows steeply with the stars; far beyond five it would leave every money field behind.
    return std::min(IntPart(std::pow(2000.0, (stars + 6.0) / 6.0)), kMoneyCap);
}

RoomInfoPanel ShowRoomInfo(Game& game, int floor, int column) {
    RoomInfoPanel panel;
    panel.floor = floor;
    panel.column = column;
    panel.code = ShownCode(game, floor, column);
    SilenceSlot(game, kRoomLoopSlot); // the previous panel's loop ends with it
    MoveToAnchor(game, panel);

    const bool panelWasOpen = !game.infoSubject.empty();
    std::string subject = CellSubject(panel);
    panel.title = RoomName(panel.code);

    if (panel.code == kKitchen) {
        panel.action = RoomInfoAction::kOpenFoodOrder;
        panel.closePanel = panelWasOpen;
        game.infoSubject.clear();
        game.frontend.ShowFoodOrderWindow();
        return panel;
    }

    const RoomType& type = RoomTypeOf(panel.code);
    const RoomTexts texts = DescribeRoom(game.state, panel.code);
    panel.description = texts.description;
    panel.secondText = texts.second;
    panel.picture = type.picture;
    panel.lockable = type.lockable;
    PlayRoomSound(game, type);

    if (panel.code == kConstructionSite) DescribeSite(game, panel, subject);
    if (panel.code == kBillboardPseudo) VisitBillboard(game, panel);

    // Guest rooms, the only codes with an occupancy, come from the grid, so the cell exists.
    if (IsGuestRoomCode(panel.code)) {
        panel.guestRoom = true;
        panel.secondText = OccupancyText(game.grid.nightsGrid(panel.floor, panel.column));
        if (game.grid.occupiedGrid(panel.floor, panel.column) != 0) panel.picture = type.occupiedPicture;
    }
    if (panel.lockable && InGrid(panel.floor, panel.column))
        panel.locked = game.grid.lockedGrid(panel.floor, panel.column) != 0;

    game.infoSubject = subject + "," + (panel.lockable ? "-1" : "0");
    return panel;
}

} // namespace velmora
