// Money: the two bookings every business amount goes through, the finance history, and the
// monthly taxes with their forecast.
#pragma once

#include <span>
#include <string>

namespace velmora {

class Game;
struct GameState;
struct HotelGrid;

// Both drop the amount's fraction (toward minus infinity) and write it back to the caller.
void AddIncome(Game& game, double& amount);
void AddExpense(Game& game, double& amount);
// Several incomes one after the other, each booked as AddIncome books it (cut to whole dollars, the cap after
// each), with one word to the screen: a guest's stay, parking and spendings.
void AddIncomes(Game& game, std::span<const double> amounts);
// Convenience for amounts the caller does not keep.
inline void AddIncome(Game& game, double&& amount) {
    AddIncome(game, amount);
}
inline void AddExpense(Game& game, double&& amount) {
    AddExpense(game, amount);
}

// The main loop's check that the balance was changed only by the game itself (GuardedAmount). When it was
// changed from outside, the player is told, and the game ends through the shutdown without saving (as the
// error prompt's abort does); true then.
bool EndAfterTamperedMoney(Game& game);
inline const std::string kTamperedMoneyText =
    "Der Geldstand des Hotels wurde von außerhalb des Velmoras verändert. Der Velmora wird beendet, ohne den "
    "Spielstand zu speichern.";

void ShiftDailyHistory(Game& game);
void ShiftMonthlyHistory(Game& game);

struct Taxes {
    double electricity = 0; // "Strom"
    double water = 0;       // "Wasser"
    double land = 0;        // "Grundsteuer"
};
Taxes ComputeTaxes(const GameState& state, const HotelGrid& grid);
// The total cut down to two significant digits (119 -> 110).
double EstimateTaxes(const GameState& state, const HotelGrid& grid);

} // namespace velmora
