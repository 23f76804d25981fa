// Guests: the room census, the daily check-out at 10:00 and the check-in at 11:00.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hotel/amenity_marks.h"

namespace velmora {

class Game;
struct HotelGrid;

using RoomCensus = std::array<int32_t, 13>; // in the order of roomCount

// Refreshes roomCount (every room, sites and locked rooms included) and returns the counts of
// the rooms that are open: neither locked nor under construction.
RoomCensus CountRooms(Game& game);
bool IsGuestRoom(const HotelGrid& grid, int floor, int column);

struct CheckInResult {
    bool accepted = false;
    int floor = -1;
    int column = -1;
};
// Puts one guest into the first free, open room of the code that every wished amenity reaches.
CheckInResult TryCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                         AmenityMarks::Mask wishes);
void CheckInGuests(Game& game);
void CheckOutGuests(Game& game);

} // namespace velmora
