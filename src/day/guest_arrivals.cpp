// The daily check-in at 11:00: demand, guest types by stars, cars, rooms and spending.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <string>

#include "base/numeric.h"
#include "business/accounts.h"
#include "business/guest_types.h"
#include "business/guests.h"
#include "core/calendar.h"
#include "core/checkin_index.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "day/guest_arrivals.h"
#include "day/tick.h"

namespace velmora {

namespace {

// Folds the codes into one mask, one bit per amenity, for the wishes of kTypes.
constexpr AmenityMarks::Mask Wish(std::initializer_list<int> codes) {
    AmenityMarks::Mask mask = 0;
    for (int code : codes)
        mask = static_cast<AmenityMarks::Mask>(mask | AmenityMarks::Bit(code));
    return mask;
}

constexpr RoomOffer Offer(int32_t code) {
    return {code, static_cast<double>(RoomTypeOf(code).nightlyPrice)};
}

constexpr RoomOffer kDoubleOffer = Offer(kDoubleRoom), kSingleOffer = Offer(kSingleRoom);
constexpr RoomOffer kLuxuryDoubleOffer = Offer(kLuxuryDouble), kLuxurySingleOffer = Offer(kLuxurySingle);
// Indexed by guest type 1..16 with entry 0 empty; each row holds the wished amenities, the nights
// base (1 or 7 for a drawn stay, 0 for a suite priced per whole stay), the two room offers and,
// for suites, the nights of each offer.
constexpr GuestType kTypes[17] = {
    {},
    {0, 1, {kDoubleOffer, kSingleOffer}},
    {Wish({kKiosk}), 1, {kDoubleOffer, kSingleOffer}},
    {0, 1, {kDoubleOffer, kSingleOffer}},
    {Wish({kLounge}), 1, {kDoubleOffer, kSingleOffer}},
    {Wish({kKiosk}), 1, {kDoubleOffer, kSingleOffer}},
    {0, 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kLounge}), 1, {kDoubleOffer, kSingleOffer}},
    {Wish({kLounge}), 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kCasino}), 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kCasino, kKiosk}), 1, {kDoubleOffer, kSingleOffer}},
    {Wish({kCasino}), 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kSportsHall}), 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kSportsHall}), 0, {{{kSuite, 800000}, {kSuite, 150000}}}, {180, 30}},
    {Wish({kPool, kCinema}), 0, {{{kSuite, 800000}, {kSuite, 150000}}}, {180, 30}},
    {Wish({kPool}), 7, {kLuxuryDoubleOffer, kLuxurySingleOffer}},
    {Wish({kSportsHall, kCinema}), 0, {{{kSuite, 1000000}, {kSuite, 200000}}}, {180, 30}},
};

} // namespace

// Any number outside 1..16, the -1 of a refused draw included, falls back to type 1, so the
// reference always points into kTypes, which the spending lookup in CheckInGuests relies on.
const GuestType& GuestTypeOf(int w) {
    return kTypes[(w >= 1 && w <= 16) ? w : 1];
}

// Returns -1 when a draw is refused. Otherwise the lowest reachable type rises with the stars: 1
// up to two stars, 3 at three, 5 at four and 8 from five, so better hotels draw luxury and suite
// guests.
int DrawGuestType(Game& game) {
    Random& rnd = game.random;
    const int stars = game.state.stars;
    int w = -1;
    if (stars <= 0) {
        w = DrawnWhole(7 * rnd.Next());
        if (w == 0) w = 1;
        if (w == 4 && rnd.Next() > 0.5) w = -1;
        if (w == 6 && rnd.Next() > 0.5) w = -1;
    } else if (stars == 1) {
        w = DrawnWhole(9 * rnd.Next());
        if (w == 0) w = 1;
        if (w == 8 && rnd.Next() > 0.5) w = -1;
    } else if (stars == 2) {
        w = DrawnWhole(12 * rnd.Next()) + 1;
        if (w == 11 && rnd.Next() > 0.25) w = -1;
        if (w == 12 && rnd.Next() > 0.25) w = -1;
    } else if (stars == 3) {
        w = DrawnWhole(11 * rnd.Next()) + 3;
        if (w == 13 && rnd.Next() > 0.5) w = -1;
    } else if (stars == 4) {
        w = DrawnWhole(10 * rnd.Next()) + 5;
        if (w == 13 && rnd.Next() > 0.5) w = -1;
    } else {
        w = DrawnWhole(9 * rnd.Next()) + 8;
    }
    return w;
}

namespace {

// The leisure rooms a guest spends money in, in the order the guest visits them.
constexpr int kSpendingOrder[] = {kKiosk, kLounge, kCasino, kSportsHall, kPool};

// The leisure rooms each guest type wishes for, in the order of kSpendingOrder: the check-in goes through
// these alone instead of asking every leisure room of every guest (a guest wishes for two at most).
struct Spendings {
    static constexpr std::size_t kMost = 2;
    std::array<int, kMost> codes{};
    int count = 0;
};
// Built at compile time from the masks of kTypes; kCinema is not in kSpendingOrder, so a cinema
// wish adds no spending here.
constexpr std::array<Spendings, 17> kSpendings = [] {
    std::array<Spendings, 17> all{};
    for (std::size_t w = 0; w < all.size(); ++w)
        for (int amenity : kSpendingOrder)
            if ((kTypes[w].wishes & AmenityMarks::Bit(amenity)) != 0) all[w].codes[all[w].count++] = amenity;
    return all;
}();

// (stars + 1)^exponent of every leisure room, worked out once for the stars of the day's check-in (the
// console could change them meanwhile, so they are looked at again for every guest).
class SpendingBase {
public:
    // Refills every base only when the stars differ from the last call, then reads the cached one
    // by amenitySlot; e.g. two stars and an exponent of 2 give 3^2 = 9.
    double Of(const Game& game, int amenity) {
        if (game.state.stars != stars_) {
            stars_ = game.state.stars;
            for (int each : kSpendingOrder)
                bases_[RoomTypeOf(each).amenitySlot] = std::pow(stars_ + 1.0, RoomTypeOf(each).spending.exponent);
        }
        return bases_[RoomTypeOf(amenity).amenitySlot];
    }

private:
    // INT32_MIN matches no real star count, so the first call always fills bases_.
    int stars_ = INT32_MIN; // no stars seen yet
    std::array<double, 6> bases_{};
};

// Base times perNight times nights times a factor drawn between low and high; e.g. base 4,
// perNight 10, 3 nights and factor 0.5 give 60.
double Spending(Game& game, int amenity, int nights, SpendingBase& base) {
    const LeisureSpending& spending = RoomTypeOf(amenity).spending;
    const double factor = spending.low + (spending.high - spending.low) * game.random.Next();
    return base.Of(game, amenity) * spending.perNight * nights * factor;
}

} // namespace

int16_t DailyArrivals(Game& game, const RoomCensus& c) {
    const GameState& s = game.state;
    // The floor of 500 times a draw, plus 50 per star and 2, then each room kind's demand times
    // its census count; e.g. two stars, a draw giving 300 and rooms adding 40 make 442.
    double d = std::floor(500 * game.random.Next()) + (50.0 * s.stars + 2);
    // Whole and half numbers of candidates: the sum is exact in any order.
    for (std::size_t i = 0; i < kRoomCountCodes.size(); ++i)
        d += RoomTypeOf(kRoomCountCodes[i]).demandPerRoom * c[i];
    int16_t demand = ToInt16(d);
    const int month = s.gameMonth;
    // April to June and September add 25 to 50 candidates, July and August 50 to 150; the
    // difficulty factor then scales the total.
    if (month == 4 || month == 5 || month == 6 || month == 9)
        demand = ToInt16(demand + 25 + 25 * game.random.Next());
    else if (month == 7 || month == 8)
        demand = ToInt16(demand + 50 + 100 * game.random.Next());
    const float k = DifficultyOf(s.difficulty).guestArrivals;
    return ToInt16(demand * static_cast<double>(k));
}

// Drawn stays are the base of 1 or 7 plus a whole number drawn from 7 times a random value; suites
// return 0 and take their nights from suiteNights.
int16_t DrawNights(Game& game, const GuestType& type) {
    if (type.nightsBase != 1 && type.nightsBase != 7) return 0;
    return static_cast<int16_t>(DrawnWhole(7 * game.random.Next()) + type.nightsBase);
}

// E.g. three nights at 100 with four stars: 300 stays within 16 bits, times max(1, 4/2) = 2, gives
// 600; at one star the integer 1/2 is 0 and the factor stays 1.
double StayPrice(const GuestType& type, bool firstRoom, int16_t nights, int16_t stars) {
    const RoomOffer& offer = type.offers[firstRoom ? 0 : 1];
    if (type.nightsBase == 0) return offer.perNight; // a suite's whole stay
    // Nights times the price per night is formed as a 16-bit number first.
    const int stayFactor = std::max(1, stars / 2);
    return static_cast<double>(Clamp16(static_cast<int64_t>(nights) * static_cast<int64_t>(offer.perNight))) *
           stayFactor;
}

void CheckInGuests(Game& game) {
    GameState& s = game.state;
    if (!IsCheckInMoment(s)) return;
    // Reseeding from the wall-clock second ties the day's draws to the moment the check-in runs.
    game.random.Reseed(game.clock.SecondsOfDay());
    s.suppressCatchUp = -1;
    const RoomCensus census = CountRooms(game);
    game.frontend.RefreshFrame();
    const int16_t arrivals = DailyArrivals(game, census);

    game.frontend.SetStatusText("Die Gäste ziehen ein...");
    int checkedIn = 0, failures = 0;
    // Five seconds back, so the first successful check-in sounds the till at once; later ones
    // sound at most about once a second.
    double t0 = game.clock.SecondsOfDay() - 5;
    bool redraw = true;
    SpendingBase spendingBase;
    CheckInIndex& rooms = game.checkInIndex;
    rooms.BeginCheckIn(game.grid);
    // Each success resets failures, so only more than 250 failed candidates in a row end the loop
    // early.
    for (int i = 1; i <= arrivals && IsCheckInMoment(s) && failures <= 250; ++i) {
        if (i % 20 == 0) {
            game.frontend.RefreshFrame();
            game.frontend.ProcessEvents();
            if (i % 60 == 0) game.clock.Sleep(1);
        }
        const double now = game.clock.SecondsOfDay();
        if (checkedIn > 0 && !(now >= t0 && now <= t0 + 1)) {
            game.sound.PlaySound("kasse" + std::to_string(ToInt32(game.random.Next() + 1)) + ".ogg", 0, kInfoSlot,
                                 true);
            t0 = now;
            if (redraw) {
                game.frontend.MinimapChanged(true);
                game.frontend.RenderScene(true);
                // One scene slower than 0.35 seconds turns redrawing off for the rest of the
                // check-in.
                if (game.clock.SecondsOfDay() - now > 0.35) redraw = false;
            }
        }
        // The no-show threshold is 50 per star plus 100, from 100 with no stars to 350 with five.
        if (RoundsToAtLeast(500 * game.random.Next(), 50 * s.stars + 100)) continue; // no-show

        int w = DrawGuestType(game);
        bool car = false;
        // Types 1 to 4 never come by car, 5 to 7 do 70% of the time, higher ones 90%.
        if (w >= 5 && w <= 7)
            car = game.random.Next() < 0.7;
        else if (w >= 8)
            car = game.random.Next() < 0.9;
        // With the car park full a car guest leaves 90% of the time; the rest check in without
        // parking, since the next test clears car when either limit is reached.
        if (car && s.carsParked >= s.parkingCapacity && game.random.Next() > 0.1) w = -1;
        if (s.carsParked >= s.parkingCapacity ||
            s.carsParked >= RoomTypeOf(kCarPark).parkingPlaces * census[RoomCountIndex(kCarPark)])
            car = false;
        if (w == -1) {
            ++failures;
            continue;
        }

        const GuestType& type = GuestTypeOf(w);
        const int16_t nights = DrawNights(game, type);
        const bool firstRoom = game.random.Next() < 0.5;
        const int pick = firstRoom ? 0 : 1;
        const RoomOffer& offer = type.offers[pick];
        const int16_t stay = type.nightsBase == 0 ? static_cast<int16_t>(type.suiteNights[pick]) : nights;
        const double price = StayPrice(type, firstRoom, stay, s.stars);
        const CheckInResult result =
            rooms.TryCheckIn(game, offer.code, stay, s.guestCount[offer.code - kSingleRoom], type.wishes);
        if (!result.accepted) {
            ++failures;
            continue;
        }
        ++checkedIn;
        failures = 0;
        // The stay, the parking and the spendings, booked in this order.
        std::array<double, 2 + Spendings::kMost> payments;
        std::size_t paid = 0;
        payments[paid++] = price;
        if (car) {
            ++s.carsParked;
            // The room cell of a car guest is marked 2, and the fee is billed per night stored in
            // that cell of nightsGrid.
            game.grid.occupiedGrid(result.floor, result.column) = 2;
            payments[paid++] = game.grid.nightsGrid(result.floor, result.column) * RoomTypeOf(kCarPark).fee;
        }
        // The pointer difference gives the type number back.
        const Spendings& spendings = kSpendings[static_cast<std::size_t>(&type - kTypes)];
        for (int n = 0; n < spendings.count; ++n) {
            const int amenity = spendings.codes[static_cast<std::size_t>(n)];
            // A wished leisure room earns only when the hotel has at least one of that kind.
            if (census[RoomCountIndex(amenity)] > 0) payments[paid++] = Spending(game, amenity, stay, spendingBase);
        }
        AddIncomes(game, std::span(payments.data(), paid));
    }

    if (checkedIn > 0) {
        const std::string text = checkedIn == 1 ? "Ein neuer Gast." : std::to_string(checkedIn) + " neue Gäste.";
        AddLogEntry(game, "Die Gäste ziehen ein... " + text, kLogGuestsIn, 0, 2);
        game.frontend.SetStatusText(text);
        game.frontend.MinimapChanged(true);
        game.frontend.RenderScene(true);
    } else {
        game.frontend.SetStatusText("Keine neuen Gäste.");
    }
    SimulationTick(game, true);
}

} // namespace velmora
