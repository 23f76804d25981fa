/*
 * Builds the finances window's chart tables from the game's daily and monthly income and expense
 * arrays, and turns the shown totals into a German summary and the cash label. FinancesForm keeps
 * one FinancesView, and GenerateChart refills it from the current game state. Activate calls
 * GenerateChart after pausing the game. ViewModeClicked and OnlyPeakReleased call it after they
 * change the view. Each Activate pause is ended by Close.
 */
#include "guidance/finances.h"

#include <cmath>

#include "base/number_format.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {
namespace {

constexpr int kWeekDays = 7;
constexpr std::size_t kToday = 31;
constexpr std::size_t kThisMonth = 12;
const std::string kLineBreak = "\r\n";

// A whole, rounded-down dollar amount as the player reads it.
std::string WholeAmount(double value) {
    // Flooring happens before formatting, so 1234.9 shows as 1234; callers pass only non-negative
    // amounts to it.
    return FormatThousands(std::floor(value));
}

template <std::size_t N>
FinanceData IncomeAndExpenses(const std::array<double, N>& income, const std::array<double, N>& expenses,
                              std::size_t first) {
    FinanceData data;
    for (std::size_t i = first; i < N; ++i) {
        // Each row holds two values, so these views always give the chart two series: income
        // first, then expenses.
        data.table.push_back({income[i], expenses[i]});
        data.income += income[i];
        data.expenses += expenses[i];
    }
    return data;
}

// Today's cash is known; each day before it had what the next day earned less, and what it spent more.
FinanceData CashBalance(const GameState& s) {
    FinanceData data;
    data.table.assign(kToday, {0.0});
    double balance = s.money;
    data.table[kToday - 1][0] = balance;
    for (std::size_t day = kToday - 1; day >= 1; --day) {
        balance += s.dailyExpenses[day + 1] - s.dailyIncome[day + 1];
        data.table[day - 1][0] = balance;
    }
    return data;
}

void PlaySound(Game& game, const char* name) {
    game.sound.PlaySound(name, 0, kClickSlot, true);
}

} // namespace

FinanceData FinanceChartData(const GameState& s, FinanceMode mode) {
    switch (mode) {
    case FinanceMode::LastWeek:
        // The first index is 31 - 7 + 1 = 25, so the columns run from index 25 up to today's index
        // 31.
        return IncomeAndExpenses(s.dailyIncome, s.dailyExpenses, kToday - kWeekDays + 1);
    case FinanceMode::LastMonth:
        // Index 0 is skipped here and in the yearly view; the tables start at index 1.
        return IncomeAndExpenses(s.dailyIncome, s.dailyExpenses, 1);
    case FinanceMode::LastYear:
        return IncomeAndExpenses(s.monthlyIncome, s.monthlyExpenses, 1);
    case FinanceMode::CashBalance:
        return CashBalance(s);
    }
    // Values outside the four enumerators give an empty table and zero totals.
    return {};
}

std::string FinanceSummary(double income, double expenses) {
    const double difference = income - expenses;
    std::string balance;
    // Only an exact zero shows "± 0". Each amount is floored on its own, so income 1000.7 and
    // expenses 1200.2 show as 1000 and 1200, with a balance of "- $ 199".
    if (difference < 0)
        balance = "- $ " + WholeAmount(-difference);
    else if (difference == 0)
        balance = "± 0";
    else
        balance = "+ $ " + WholeAmount(difference);
    return "Einnahmen: $ " + WholeAmount(income) + kLineBreak + "Ausgaben: $ " + WholeAmount(expenses) + kLineBreak +
           "Bilanz: " + balance;
}

std::string CashText(const GameState& s) {
    return "$ " + WholeAmount(NoGameLoaded(s) ? 0.0 : s.money);
}

bool CashNegative(const GameState& s) {
    return !NoGameLoaded(s) && s.money < 0;
}

FinancesForm::FinancesForm(Game& game) : game_(game) {
    Load();
}

void FinancesForm::Load() {
    // Resetting to a default view puts the mode back to LastWeek, whatever was shown before the
    // window closed.
    view_ = FinancesView{};
    view_.onlyPeak = game_.settings.onlyPeak != 0;
}

void FinancesForm::Activate() {
    PauseForDialog(game_, false);
    GenerateChart();
}

void FinancesForm::Close() {
    ResumeFromDialog(game_, false);
}

void FinancesForm::ViewModeClicked(int index) {
    PlaySound(game_, kMouseOverSound);
    // The click sound plays even for an index out of range. Indices 0..3 map to modes 1..4 through
    // the +1.
    if (index < 0 || index >= kFinanceModeCount) return;
    view_.mode = static_cast<FinanceMode>(index + 1);
    GenerateChart();
}

void FinancesForm::OnlyPeakReleased(bool checked) {
    PlaySound(game_, kMouseOverSound);
    // Writing to the settings makes the next Load start with the same checkbox state.
    game_.settings.onlyPeak = checked ? 1 : 0;
    view_.onlyPeak = checked;
    GenerateChart();
}

void FinancesForm::CloseClicked() {
    PlaySound(game_, kClickSound);
}

void FinancesForm::GenerateChart() {
    const GameState& s = game_.state;
    FinanceData data = FinanceChartData(s, view_.mode);
    view_.table = std::move(data.table);
    // The cash balance has no income or expense totals, since CashBalance leaves them at 0, so it
    // gets no summary text.
    view_.txtSummary = view_.mode == FinanceMode::CashBalance ? "" : FinanceSummary(data.income, data.expenses);
    view_.lblGeld = CashText(s);
    view_.lblGeldRed = CashNegative(s);
}

} // namespace velmora
