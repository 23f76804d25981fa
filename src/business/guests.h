// Guests: the room census and the daily check-out at 10:00 (a guest's room is found by core/checkin_index.h,
// the day's arrivals at 11:00 check in by day/guest_arrivals.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class Game;

using RoomCensus = std::array<int32_t, 13>; // in the order of roomCount

// Refreshes roomCount (every room, sites and locked rooms included) and returns the counts of
// the rooms that are open: neither locked nor under construction.
RoomCensus CountRooms(Game& game);

void CheckOutGuests(Game& game);

} // namespace velmora
