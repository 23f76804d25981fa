// The rules of frmFinanzen, the finances window: the chart's data for each of its four views, the summary
// of the shown income and expenses, the cash label, and what the player's clicks do. The window shows the
// view and hands the table to its chart.
#pragma once

#include <cstdint>
#include <string>

#include "guidance/finance_chart.h"

namespace velmora {

class Game;
struct GameState;

// The chart's views, the option buttons ViewMode0..3.
enum class FinanceMode : int16_t {
    LastWeek = 1,   // the last 7 days, income and expenses
    LastMonth = 2,  // the last 31 days, income and expenses
    LastYear = 3,   // the last 12 months, income and expenses
    CashBalance = 4 // the cash at the end of each of the last 31 days
};
inline constexpr int kFinanceModeCount = 4;

struct FinanceData {
    ChartTable table;
    double income = 0; // summed over the shown columns; not for the cash balance
    double expenses = 0;
};

FinanceData FinanceChartData(const GameState& state, FinanceMode mode);

// "Einnahmen: $ …" ¶ "Ausgaben: $ …" ¶ "Bilanz: …", each amount rounded down to a whole dollar.
std::string FinanceSummary(double income, double expenses);

// The cash label: "$ 12.345", "$ 0" while no hotel is loaded.
std::string CashText(const GameState& state);
bool CashNegative(const GameState& state);

struct FinancesView {
    FinanceMode mode = FinanceMode::LastWeek;
    bool onlyPeak = true;
    ChartTable table;
    std::string txtSummary; // empty for the cash balance
    std::string lblGeld;
    bool lblGeldRed = false;
};

class FinancesForm {
public:
    explicit FinancesForm(Game& game);

    const FinancesView& View() const { return view_; }

    // The window is loaded: the first view, "Nur Höchstwerte" as the settings hold it.
    void Load();

    // The window became the active one: the game pauses (as the settings say) and the chart is drawn anew.
    void Activate();
    // The window goes, whichever way: the pause it took ends.
    void Close();
    // ViewMode(index) clicked, index 0..3.
    void ViewModeClicked(int index);
    // chkOnlyPeak released with its new state.
    void OnlyPeakReleased(bool checked);
    void CloseClicked();
    // GenerateChart: the data of the current view, the summary and the cash label.
    void GenerateChart();

private:
    Game& game_;
    FinancesView view_;
};

} // namespace velmora
