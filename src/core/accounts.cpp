/*
 * Books money and works out the monthly taxes. AddIncome and AddExpense truncate the amount, add
 * it to slot 31 of the daily history and slot 12 of the monthly one, and move the balance. The
 * Shift functions move each history one slot to the left and clear the last slot. ComputeTaxes
 * sums per-room tax units over the grid and raises each sum to a power that grows with the stars,
 * and EstimateTaxes rounds its total down to two leading digits.
 */
#include "core/accounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/numeric.h"
#include "core/game.h"

namespace velmora {

void AddIncome(Game& game, double& amount) {
    amount = IntPart(amount);
    GameState& s = game.state;
    s.dailyIncome[31] += amount;
    s.monthlyIncome[12] += amount;
    s.money += amount;
    // Only income is capped; an expense can take the balance below zero without limit.
    if (s.money > kMoneyCap) s.money = kMoneyCap;
    game.frontend.RefreshFinances();
}

void AddExpense(Game& game, double& amount) {
    amount = IntPart(amount);
    GameState& s = game.state;
    s.dailyExpenses[31] += amount;
    s.monthlyExpenses[12] += amount;
    s.money -= amount;
    game.frontend.RefreshFinances();
}

namespace {
template <std::size_t N> void ShiftLeft(std::array<double, N>& history) {
    // Slot 0 is never touched: the shift starts at 1, so slot 1's old value is dropped and the
    // rest move down one.
    for (std::size_t k = 1; k + 1 < N; ++k)
        history[k] = history[k + 1];
    history[N - 1] = 0;
}
} // namespace

void ShiftDailyHistory(Game& game) {
    ShiftLeft(game.state.dailyIncome);
    ShiftLeft(game.state.dailyExpenses);
    game.frontend.RefreshFinances();
}

void ShiftMonthlyHistory(Game& game) {
    ShiftLeft(game.state.monthlyIncome);
    ShiftLeft(game.state.monthlyExpenses);
    game.frontend.RefreshFinances();
}

namespace {

struct TaxUnits {
    int code;
    double electricity, water, land;
};

constexpr TaxUnits kTaxUnits[] = {
    {4, 1, 1.5, 1}, {5, 2, 3, 1.5},    {6, 2, 3, 1.5},    {7, 4, 6, 3},     {8, 8, 12, 6},
    {9, 4, 1.5, 3}, {10, 8, 1.5, 6},   {11, 8, 0, 6},     {12, 2, 0.75, 1}, {13, 16, 24, 10},
    {14, 24, 4, 6}, {20, 24, 1.5, 18}, {21, 12, 1.5, 16},
};

const TaxUnits* UnitsOf(int code) {
    for (const auto& units : kTaxUnits)
        if (units.code == code) return &units;
    return nullptr;
}

float TaxFactor(int32_t difficulty) {
    switch (difficulty) {
    case 2:
        return 1.1f;
    case 3:
        return 1.25f;
    default:
        return 1.0f;
    }
}

} // namespace

Taxes ComputeTaxes(const GameState& state, const HotelGrid& grid) {
    double s = 0, w = 0, g = 0;
    ForEachRoomOnce(grid, [&](int, int, int code) {
        if (const TaxUnits* units = UnitsOf(code)) {
            s += units->electricity;
            w += units->water;
            g += units->land;
        }
    });
    const float k = state.stars < 5 ? 6.9f : 7.8f;
    // With 3 stars e = 3/6.9 + 1 ≈ 1.435; with 5 stars k becomes 7.8 and e ≈ 1.641.
    const double e = state.stars / static_cast<double>(k) + 1;
    const double factor = TaxFactor(state.difficulty);
    Taxes taxes;
    taxes.electricity = std::pow(s, e) * factor;
    taxes.water = std::pow(w, e) * factor;
    // Land also pays for the plot width: width 5 adds nothing, and width 15 adds 10³ = 1000 before
    // the factor.
    taxes.land = (std::pow(g, e) * 5 + std::pow(state.landWidth - 5.0, 3)) * factor;
    return taxes;
}

double EstimateTaxes(const GameState& state, const HotelGrid& grid) {
    const Taxes taxes = ComputeTaxes(state, grid);
    const double total = IntPart(taxes.electricity + taxes.water + taxes.land);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", total);
    // The number of characters of the plain decimal text; never below 64 on a real plot, but a
    // short or negative text must not produce a zero divisor.
    const int n = static_cast<int>(std::strlen(digits));
    // For a total of 1190 the text has 4 characters, so p = 100 and the estimate is 11 * 100 =
    // 1100; a one-character text keeps p at 1.
    const int32_t p = n >= 2 ? SaturateTo<int32_t>(std::pow(10.0, n - 2)) : 1;
    const int32_t whole = ToInt32(total);
    return static_cast<double>(whole / std::max(p, 1)) * p;
}

} // namespace velmora
