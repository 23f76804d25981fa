// Guests: the room census, a guest's check-in and the daily check-out at 10:00 (the check-in of the day's
// arrivals at 11:00 is in day/guest_arrivals.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/amenity_marks.h"
#include "core/checkin_index.h"

namespace velmora {

class Game;
struct HotelGrid;

using RoomCensus = std::array<int32_t, 13>; // in the order of roomCount

// Refreshes roomCount (every room, sites and locked rooms included) and returns the counts of
// the rooms that are open: neither locked nor under construction.
RoomCensus CountRooms(Game& game);

void CheckOutGuests(Game& game);

} // namespace velmora
