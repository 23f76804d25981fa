// The sixteen guest types: what they wish, how long they stay, which room they take and what it
// costs, and how many guests a day brings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "business/guests.h"
#include "core/amenity_marks.h"

namespace velmora {

class Game;

struct RoomOffer {
    int32_t code;
    double perNight; // or the whole stay for suites
};

struct GuestType {
    AmenityMarks::Mask wishes;        // the leisure rooms whose radius must reach the room
    int nightsBase;                   // 1: 1..7 nights, 7: 7..13 nights, 0: a suite with fixed stays
    std::array<RoomOffer, 2> offers;  // the first room when r < 0.5, else the second
    std::array<int, 2> suiteNights{}; // a suite's stay in either
};

// Types 1..16; other numbers give type 1.
const GuestType& GuestTypeOf(int w);
// The type of the next candidate by the hotel's stars; -1 when this candidate does not come.
int DrawGuestType(Game& game);
// 1..7 or 7..13 nights; 0 for the suite guests, whose stay is fixed.
int16_t DrawNights(Game& game, const GuestType& type);
// What the guest pays for the whole stay at check-in.
double StayPrice(const GuestType& type, bool firstRoom, int16_t nights, int16_t stars);
// The day's candidates: demand from the stars, the leisure rooms and the season, by difficulty.
int16_t DailyArrivals(Game& game, const RoomCensus& census);

} // namespace velmora
