// One simulation tick: two game minutes and everything that happens at that moment.
#pragma once

#include <string>

namespace velmora {

class Game;

// force = false runs only while the game is not paused; nothing happens without a hotel.
void SimulationTick(Game& game, bool force);

// The manager's texts of the month end, composed here so that tests can compare them.
std::string RoomBalanceWarningText(int balance, int stars);
std::string TaxForecastText(double taxes, double money, int daysInMonth, int month, int mishapCount);

} // namespace velmora
