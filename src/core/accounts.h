// Money: the two bookings every business amount goes through, the finance history, and the
// monthly taxes with their forecast.
#pragma once

namespace velmora {

class Game;
struct GameState;
struct HotelGrid;

// Both drop the amount's fraction (toward minus infinity) and write it back to the caller.
void AddIncome(Game& game, double& amount);
void AddExpense(Game& game, double& amount);
// Convenience for amounts the caller does not keep.
inline void AddIncome(Game& game, double&& amount) {
    AddIncome(game, amount);
}
inline void AddExpense(Game& game, double&& amount) {
    AddExpense(game, amount);
}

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
