/*
 * Books incomes and expenses, each cut to whole dollars, into index 31 of the daily history, index
 * 12 of the monthly one and the balance, then tells the frontend once. ShiftLeft moves the
 * histories on at a day's or month's end. ComputeTaxes raises each room sum to a star-dependent
 * power, and EstimateTaxes cuts its total to two leading digits.
 */
#include "business/accounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "core/difficulty.h"
#include "core/game.h"

namespace velmora {

void AddIncome(Game& game, double& amount) {
    amount = IntPart(amount);
    // The amount is already whole here, so the IntPart in AddIncomes leaves it unchanged.
    AddIncomes(game, {&amount, 1});
}

void AddIncomes(Game& game, std::span<const double> amounts) {
    GameState& s = game.state;
    // The running figures in registers: the game's state is written once, not once per amount.
    double daily = s.dailyIncome[31], monthly = s.monthlyIncome[12], money = s.money;
    for (const double each : amounts) {
        const double amount = IntPart(each);
        daily += amount;
        monthly += amount;
        money += amount;
        // Only incomes are capped, after each amount; an expense can take money below zero.
        if (money > kMoneyCap) money = kMoneyCap;
    }
    s.dailyIncome[31] = daily;
    s.monthlyIncome[12] = monthly;
    s.money = money;
    game.frontend.FinancesChanged();
}

void AddExpense(Game& game, double& amount) {
    amount = IntPart(amount);
    GameState& s = game.state;
    s.dailyExpenses[31] += amount;
    s.monthlyExpenses[12] += amount;
    s.money -= amount;
    game.frontend.FinancesChanged();
}

namespace {
template <std::size_t N> void ShiftLeft(std::array<double, N>& history) {
    // Slot 0 is never moved or cleared; slots 1 to N-2 take their right neighbour and the last
    // slot starts again at zero.
    for (std::size_t k = 1; k + 1 < N; ++k)
        history[k] = history[k + 1];
    history[N - 1] = 0;
}
} // namespace

bool EndAfterTamperedMoney(Game& game) {
    GameState& s = game.state;
    // Once a quit is pending this returns false, so the message is shown at most once.
    if (s.money.Intact() || IsSet(s.quitRequested)) return false;
    game.startupLog.Write("Geldstand von außen verändert: " + FormatThousands(s.money));
    // The shutdown skips the automatic savegame for a quit requested before it.
    s.quitRequested = kTrue;
    game.frontend.ShowMessage(kTamperedMoneyText, kStyleCritical, "Velmora");
    return true;
}

void ShiftDailyHistory(Game& game) {
    ShiftLeft(game.state.dailyIncome);
    ShiftLeft(game.state.dailyExpenses);
    game.frontend.FinancesChanged();
}

void ShiftMonthlyHistory(Game& game) {
    ShiftLeft(game.state.monthlyIncome);
    ShiftLeft(game.state.monthlyExpenses);
    game.frontend.FinancesChanged();
}

Taxes ComputeTaxes(const GameState& state, const HotelGrid& grid) {
    double s = 0, w = 0, g = 0;
    ForEachRoomOnce(grid, [&](int, int, int code) {
        const TaxUnits& units = RoomTypeOf(code).taxes;
        s += units.electricity;
        w += units.water;
        g += units.land;
    });
    // Three stars: e = 3 / 6.9 + 1, about 1.43; five stars divide by 7.8, about 1.64.
    const float k = state.stars < 5 ? 6.9f : 7.8f;
    const double e = state.stars / static_cast<double>(k) + 1;
    const double factor = DifficultyOf(state.difficulty).taxes;
    Taxes taxes;
    taxes.electricity = std::pow(s, e) * factor;
    taxes.water = std::pow(w, e) * factor;
    // A plot five wide adds nothing to the land tax; width 8 adds 27 before the difficulty factor.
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
    const int32_t p = n >= 2 ? SaturateTo<int32_t>(std::pow(10.0, n - 2)) : 1;
    const int32_t whole = ToInt32(total);
    // Integer division keeps the two leading digits: 12345 gives n 5, p 1000, result 12000; a
    // negative total is cut toward zero.
    return static_cast<double>(whole / std::max(p, 1)) * p;
}

} // namespace velmora
