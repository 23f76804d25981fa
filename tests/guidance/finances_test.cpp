// The finances window's rules: the data of its four views, the summary, the cash label, and the form's
// answers to the player's clicks with their sounds and the game's pause.
#include "guidance/finances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Index 31 of the daily arrays is today, and each day d earns 100 * d and spends 10 * d. Each
// month m earns 1000 * m and spends 2000.
class FinancesTest : public ::testing::Test {
protected:
    testing::TestGame t;
    GameState& s = t.game.state;

    void SetUp() override {
        t.Found(1);
        for (int day = 1; day <= 31; ++day) {
            s.dailyIncome[day] = 100.0 * day;
            s.dailyExpenses[day] = 10.0 * day;
        }
        for (int month = 1; month <= 12; ++month) {
            s.monthlyIncome[month] = 1000.0 * month;
            s.monthlyExpenses[month] = 2000.0;
        }
    }
};

TEST_F(FinancesTest, TheFirstThreeViewsShowIncomeAndExpensesOfTheirPeriod) {
    struct Case {
        FinanceMode mode;
        std::size_t rows;
        std::vector<double> first, last;
        double income, expenses;
    };
    // The week covers days 25 to 31, so its income is 100 * (25 + ... + 31) = 100 * 56 * 7 / 2 =
    // 19600. The month uses all 31 days. The year's twelve rows earn 1000 * 78 and spend 12 *
    // 2000.
    const Case cases[] = {
        {FinanceMode::LastWeek, 7, {2500, 250}, {3100, 310}, 100.0 * (25 + 31) * 7 / 2, 10.0 * (25 + 31) * 7 / 2},
        {FinanceMode::LastMonth, 31, {100, 10}, {3100, 310}, 100.0 * 31 * 32 / 2, 10.0 * 31 * 32 / 2},
        {FinanceMode::LastYear, 12, {1000, 2000}, {12000, 2000}, 1000.0 * 12 * 13 / 2, 24000},
    };
    for (const Case& c : cases) {
        const FinanceData data = FinanceChartData(s, c.mode);
        ASSERT_EQ(data.table.size(), c.rows);
        EXPECT_EQ(data.table.front(), c.first);
        EXPECT_EQ(data.table.back(), c.last);
        EXPECT_EQ(data.income, c.income);
        EXPECT_EQ(data.expenses, c.expenses);
    }
}

// Each row is the balance at the end of its day, found by undoing later days from today's money.
// Row 29 is 1000 - 300 + 100 = 800, and row 28 adds back day 30's 500 to give 1300. Row 0 takes
// away day 2's 2000 of income, giving -700.
TEST_F(FinancesTest, TheCashBalanceIsReckonedBackwardsFromToday) {
    s.money = 1000;
    s.dailyIncome.fill(0);
    s.dailyExpenses.fill(0);
    s.dailyIncome[31] = 300;
    s.dailyExpenses[31] = 100;
    s.dailyExpenses[30] = 500;
    s.dailyIncome[2] = 2000;
    const FinanceData data = FinanceChartData(s, FinanceMode::CashBalance);
    ASSERT_EQ(data.table.size(), 31u);
    EXPECT_EQ(data.table[30], std::vector<double>{1000});
    EXPECT_EQ(data.table[29], std::vector<double>{800}) << "before today's takings and spending";
    EXPECT_EQ(data.table[28], std::vector<double>{1300});
    EXPECT_EQ(data.table[1], std::vector<double>{1300});
    EXPECT_EQ(data.table[0], std::vector<double>{-700}) << "a day in debt";
}

TEST(FinanceSummary, AmountsAreRoundedDownAndTheBalanceSigned) {
    struct Case {
        double income, expenses;
        const char* text;
    };
    // Amounts lose their fractions and get dots between thousands, so 1500.7 becomes "$ 1.500". A
    // zero balance is "± 0" without a dollar sign.
    const Case cases[] = {
        {1500.7, 200.2, "Einnahmen: $ 1.500\r\nAusgaben: $ 200\r\nBilanz: + $ 1.300"},
        {0, 0, "Einnahmen: $ 0\r\nAusgaben: $ 0\r\nBilanz: ± 0"},
        {200.2, 1500.7, "Einnahmen: $ 200\r\nAusgaben: $ 1.500\r\nBilanz: - $ 1.300"},
        {2500000, 2500000, "Einnahmen: $ 2.500.000\r\nAusgaben: $ 2.500.000\r\nBilanz: ± 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FinanceSummary(c.income, c.expenses), c.text);
}

TEST_F(FinancesTest, TheCashLabelIsRedInDebtAndZeroWithoutAHotel) {
    struct Case {
        double money;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {12345, "$ 12.345", false}, {-5000, "$ -5.000", true}, {0, "$ 0", false}, {kNoGameMoney, "$ 0", false}};
    for (const Case& c : cases) {
        s.money = c.money;
        EXPECT_EQ(CashText(s), c.text);
        EXPECT_EQ(CashNegative(s), c.red) << c.money;
    }
}

TEST_F(FinancesTest, TheFormStartsOnTheWeekAndPausesTheGameWhileActive) {
    // With pauseDialogs on, Activate stops the game (speed 0) and Close leaves it at kNormalSpeed;
    // neither plays a sound. 19.600 is the week's income from the fixture.
    t.game.settings.pauseDialogs = 1;
    FinancesForm form(t.game);
    form.Activate();
    EXPECT_EQ(s.speedLevel, 0);
    EXPECT_EQ(form.View().mode, FinanceMode::LastWeek);
    EXPECT_EQ(form.View().table.size(), 7u);
    EXPECT_TRUE(form.View().txtSummary.starts_with("Einnahmen: $ 19.600\r\n")) << form.View().txtSummary;
    EXPECT_EQ(form.View().lblGeld, CashText(s));
    form.Close();
    EXPECT_EQ(s.speedLevel, kNormalSpeed);
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(FinancesTest, TheViewButtonsChooseTheDataAndTheCashViewHasNoSummary) {
    FinancesForm form(t.game);
    // Button 2 chooses the year and button 3 the cash view. The year's balance is 78000 - 24000 =
    // 54000, and each click plays Mouseover.wav.
    form.ViewModeClicked(2);
    EXPECT_EQ(form.View().mode, FinanceMode::LastYear);
    EXPECT_EQ(form.View().table.size(), 12u);
    EXPECT_TRUE(form.View().txtSummary.ends_with("Bilanz: + $ 54.000")) << form.View().txtSummary;
    form.ViewModeClicked(3);
    EXPECT_EQ(form.View().mode, FinanceMode::CashBalance);
    EXPECT_EQ(form.View().txtSummary, "");
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Mouseover.wav", "Mouseover.wav"}));
}

TEST_F(FinancesTest, OnlyPeakFollowsTheSettingAndTheBox) {
    // Any non-zero setting, -1 included, turns onlyPeak on.
    for (int16_t setting : {int16_t{-1}, int16_t{1}, int16_t{0}}) {
        t.game.settings.onlyPeak = setting;
        EXPECT_EQ(FinancesForm(t.game).View().onlyPeak, setting != 0);
    }
    FinancesForm form(t.game);
    // The box writes 1 or 0 back into the settings and plays Mouseover.wav, and the close button
    // plays Klick.wav.
    form.OnlyPeakReleased(true);
    EXPECT_EQ(t.game.settings.onlyPeak, 1);
    EXPECT_TRUE(form.View().onlyPeak);
    form.OnlyPeakReleased(false);
    EXPECT_EQ(t.game.settings.onlyPeak, 0);
    form.CloseClicked();
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Mouseover.wav", "Mouseover.wav", "Klick.wav"}));
}

} // namespace
} // namespace velmora
