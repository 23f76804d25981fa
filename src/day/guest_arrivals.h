// The day's arrivals at 11:00: who comes, for how long and at what price, and their check-in.
#pragma once

namespace velmora {

class Game;

// Draws the day's guests, checks them in where a room fits their wishes, and runs a forced tick after.
void CheckInGuests(Game& game);

} // namespace velmora
