/*
 * Advances the game by one tick and runs whatever is due at that moment: calendar and history,
 * light, food and meals, check-out at 10:00 and check-in at 11:00, warnings before month end,
 * cinema screenings, construction, and the star inspection at 15:00 on the last day. Ticks can
 * nest, since check-in forces another tick and the inspection runs its own, and tickDepth counts
 * the levels.
 */
#include "day/tick.h"
#include "day/guest_arrivals.h"

#include <cstdio>
#include <numeric>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "business/food_supply.h"
#include "business/guests.h"
#include "business/room_balance.h"
#include "core/calendar.h"
#include "core/game.h"
#include "day/star_inspection.h"
#include "hotel/construction.h"

namespace velmora {

namespace {

bool At(const GameState& s, int hour, int minute) {
    return s.gameHour == hour && s.gameMinute == minute;
}

// At midnight only recomputes the daylight. The overlay is redrawn each tick for three hours after
// sunset and during the sunrise hour and the next; the full scene is drawn on the hour three hours
// after sunset and two after sunrise. E.g. a sunset at 20 redraws from 20:00 to 23:00 and renders
// at 23:00.
void DayAndNight(Game& game) {
    GameState& s = game.state;
    if (At(s, 0, 0)) {
        UpdateDaylight(s);
        return;
    }
    if (s.gameHour >= s.sunsetHour) {
        const int e = (s.gameHour - s.sunsetHour) * 60 + s.gameMinute;
        if (e <= 180) game.frontend.RedrawOverlay();
    } else if (s.gameHour == s.sunriseHour || s.gameHour == s.sunriseHour + 1) {
        game.frontend.RedrawOverlay();
    }
    if ((s.gameMinute == 0 && s.gameHour == (s.sunsetHour + 3) % 24) ||
        (s.gameMinute == 0 && s.gameHour == s.sunriseHour + 2))
        game.frontend.RenderScene(true);
}

// Screens for a random part of stars/2 times all guests, capped by the guest total and the seats
// of the open cinemas. E.g. three stars and 200 guests give 300, a draw of 0.5 gives 150, and 150
// stays unless the seats are fewer.
void CinemaScreening(Game& game) {
    GameState& s = game.state;
    const RoomCensus open = CountRooms(game);
    const int cinemas = open[RoomCountIndex(kCinema)];
    const int32_t guests = std::accumulate(s.guestCount.begin(), s.guestCount.end(), 0);
    int32_t v = ToInt32(s.stars / 2.0 * guests);
    v = ToInt32(game.random.Next() * v);
    const RoomType& cinema = RoomTypeOf(kCinema);
    v = std::min({v, guests, cinemas * cinema.seats});
    double income = v * cinema.fee;
    AddIncome(game, income);
    AddLogEntry(game, "Einnahmen durch die Kinos: $ " + FormatThousands(income), kLogIncome);
}

bool IsScreeningTime(const GameState& s) {
    return At(s, 15, 0) || At(s, 17, 16) || At(s, 20, 0) || At(s, 23, 16);
}

} // namespace

// A balance of -2 or 2 gets the harsh wording; a negative one asks for singles, a positive one for
// doubles.
std::string RoomBalanceWarningText(int balance, int stars) {
    std::string text = kLineBreak + kLineBreak;
    if (balance == -2 || balance == 2)
        text += "Meine Güte, was baust du denn DA für einen Schrott zusammen?! Deine Zimmerverteiltung ist absolut "
                "unausgeglichen!" +
                kLineBreak + "Baue sofort mehr ";
    else
        text += "Zurzeit sind deine Zimmer nicht ausgeglichen." + kLineBreak + "Baue mehr ";
    text += balance < 0 ? "Einzelzimmer" : "Doppelzimmer";
    text += ", um das Verhältnis auszugleichen.";
    if (stars < 5) text += kLineBreak + "Wenn du das Verhältnis nicht ausgleichst, wird dir ein Stern abgenommen.";
    return text;
}

std::string TaxForecastText(double taxes, double money, int daysInMonth, int month, int mishapCount) {
    std::string text = kLineBreak + kLineBreak +
                       "Nach dem aktuellen Stand dürften deine Steuern am Monatsende zirka $ " +
                       FormatThousands(taxes) + " betragen." + kLineBreak + kLineBreak;
    if (money > taxes) {
        text += "Zurzeit hast du wohl genug Geld, gib aber nicht zu viel davon wieder aus!";
    } else {
        char date[32];
        // The deadline reads day.month, e.g. 30.04 for the end of April.
        std::snprintf(date, sizeof date, "%02d.%02d", daysInMonth, month);
        text += std::string("Spare also am besten ein wenig Geld bis zum ") + date + "!";
    }
    text += kLineBreak + kLineBreak;
    text += mishapCount > 0 ? "Achte außerdem auf deinen Pannenstand. Versuche, keine weiteren Pannen zu bekommen!"
                            : "Wenn du die Sterneprüfer beeindrucken möchtest, solltest du außerdem keine Pannen "
                              "bekommen...";
    return text;
}

void SimulationTick(Game& game, bool force) {
    GameState& s = game.state;
    if (NoGameLoaded(s)) return;
    if (!force && s.speedLevel == 0) return;
    // Window events run inside a tick; the commands that replace or save the game look at this.
    struct TickDepth {
        int& depth;
        // Counts while the tick runs; the destructor undoes it on every return path.
        explicit TickDepth(int& d) : depth(d) { ++depth; }
        ~TickDepth() { --depth; }
    } running(game.session.tickDepth);

    const CalendarStep step = AdvanceCalendar(s);
    if (step.dayChanged) ShiftDailyHistory(game);
    if (step.monthChanged) ShiftMonthlyHistory(game);
    if (s.billboardCooldown > 0) s.billboardCooldown = static_cast<int16_t>(s.billboardCooldown - 2);
    DayAndNight(game);
    DeliverFood(game);
    ServeMeals(game);
    if (At(s, 6, 0)) game.sound.SetAmbiencePattern(3);
    if (At(s, 10, 0))
        CheckOutGuests(game);
    else if (At(s, 11, 0))
        CheckInGuests(game);

    const int days = DaysInMonth(s);
    // The balance warning comes at 15:00 ten days before month end, and the flag is set only when
    // a warning was shown.
    if (s.gameDay == days - 10 && At(s, 15, 0)) {
        const int balance = RoomBalance(game);
        if (balance != 0) {
            const bool severe = balance == -2 || balance == 2;
            game.frontend.ShowManager(RoomBalanceWarningText(balance, s.stars),
                                      severe ? ManagerMood::Sad : ManagerMood::Neutral, ManagerButton::Close, false);
            s.roomBalanceWarned = -1;
        }
    }
    if (s.gameDay == days - 5 && At(s, 15, 0))
        game.frontend.ShowManager(
            TaxForecastText(EstimateTaxes(s, game.grid), s.money, days, s.gameMonth, s.mishapCount), ManagerMood::Happy,
            ManagerButton::Close, false);
    if (IsScreeningTime(s) && s.roomCount[RoomCountIndex(kCinema)] >= 1) CinemaScreening(game);
    AdvanceConstruction(game);
    // No step above moves the clock past midnight, so the month is still the one of `days`.
    if (s.gameDay == days && At(s, 15, 0)) OpenStarInspection(game);
}

} // namespace velmora
