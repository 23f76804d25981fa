/*
 * Tests booking money and computing taxes on a game founded through TestGame. AddIncome and
 * AddExpense are checked to floor the amount they are given in place and add it to the balance.
 * They must also add it to the newest day and month slots, 31 and 12. The balance is capped while
 * the histories keep the full amount. AddIncomes must give the same result, bit for bit, as
 * booking each amount in turn, with a single notice to the frontend. The tax tests cover starter
 * hotels, rooms that span several cells, plot width, difficulty, stars and the rounded forecast.
 */
#include "business/accounts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "support/test_game.h"

namespace velmora {
namespace {

TEST(Accounts, IncomeDropsTheFractionEverywhere) {
    testing::TestGame t;
    t.Found(1);
    const double before = t.game.state.money;
    double amount = 150.99;
    AddIncome(t.game, amount);
    // The argument itself is changed: 150.99 is floored to 150.
    EXPECT_EQ(amount, 150);
    EXPECT_EQ(t.game.state.money, before + 150);
    EXPECT_EQ(t.game.state.dailyIncome[31], 150);
    EXPECT_EQ(t.game.state.monthlyIncome[12], 150);
}

TEST(Accounts, NegativeHalfExpenseBooksMinusOne) {
    testing::TestGame t;
    t.Found(1);
    const double before = t.game.state.money;
    double amount = -0.5;
    AddExpense(t.game, amount);
    // Flooring turns -0.5 into -1, not 0. Booking an expense of -1 raises the money by 1, so
    // expenses are subtracted.
    EXPECT_EQ(amount, -1);
    EXPECT_EQ(t.game.state.money, before + 1);
    EXPECT_EQ(t.game.state.dailyExpenses[31], -1);
}

TEST(Accounts, IncomeIsCappedButTheHistoryKeepsTheFullAmount) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.money = 999999999999990.0;
    AddIncome(t.game, 100.0);
    // 999999999999990 + 100 stops at 999999999999999, yet both histories receive the full 100.
    EXPECT_EQ(t.game.state.money, 999999999999999.0);
    EXPECT_EQ(t.game.state.dailyIncome[31], 100);
    EXPECT_EQ(t.game.state.monthlyIncome[12], 100);
}

// A guest's stay, parking and spendings are booked in one go: to the last bit as one booking after the other,
// the cap included, and the balance still its own.
TEST(Accounts, SeveralIncomesBookAsOneAfterTheOther) {
    // 150.99 and 0.5 make each amount get floored on its own before it is summed.
    const std::vector<double> amounts = {150.99, 0.5, 70, 33.25, 1e6, 1, 1, 1};
    // Beyond 2^53 only even dollars exist: one dollar after the other is rounded away each time, their sum is not.
    for (const double start : {1000.0, 999999999999990.0 - 1e6, -2500.5, -0x1p53 - 4 - 1e6 - 254}) {
        SCOPED_TRACE(start);
        testing::TestGame one, all;
        for (testing::TestGame* t : {&one, &all}) {
            t->Found(1);
            t->game.state.money = start;
            // The histories start from nonzero, fractional values, so what is added to them is
            // compared and not only what is set.
            t->game.state.dailyIncome[31] = 12.5;
            t->game.state.monthlyIncome[12] = 7;
        }
        for (const double amount : amounts)
            AddIncome(one.game, double{amount});
        const int heard = all.frontend.financeChanges;
        AddIncomes(all.game, amounts);
        // The bit patterns are compared, so a difference in the last bit or in the sign of zero
        // fails.
        EXPECT_EQ(std::bit_cast<uint64_t>(double{all.game.state.money}),
                  std::bit_cast<uint64_t>(double{one.game.state.money}));
        EXPECT_EQ(all.game.state.dailyIncome[31], one.game.state.dailyIncome[31]);
        EXPECT_EQ(all.game.state.monthlyIncome[12], one.game.state.monthlyIncome[12]);
        EXPECT_TRUE(all.game.state.money.Intact());
        // The whole batch is reported to the frontend once, not once per amount.
        EXPECT_EQ(all.frontend.financeChanges, heard + 1);
    }
}

TEST(Accounts, HistoriesShiftByOne) {
    testing::TestGame t;
    t.Found(1);
    GameState& s = t.game.state;
    for (int k = 1; k <= 31; ++k)
        s.dailyIncome[k] = k;
    for (int k = 1; k <= 12; ++k)
        s.monthlyExpenses[k] = k;
    ShiftDailyHistory(t.game);
    ShiftMonthlyHistory(t.game);
    // After the shift, slot k holds what slot k+1 held, and the newest slot is zeroed.
    EXPECT_EQ(s.dailyIncome[1], 2);
    EXPECT_EQ(s.dailyIncome[30], 31);
    EXPECT_EQ(s.dailyIncome[31], 0);
    EXPECT_EQ(s.monthlyExpenses[11], 12);
    EXPECT_EQ(s.monthlyExpenses[12], 0);
}

TEST(Taxes, StarterHotelsOfChainsOneAndTwo) {
    // Each tuple is chain, electricity, water, land and forecast. For chain 2 the sum is 9 + 9 +
    // 101.5 = 119.5, which is forecast as 110.
    for (const auto& [chain, s, w, g, forecast] :
         {std::tuple{1, 5.0, 7.5, 86.5, 99.0}, std::tuple{2, 9.0, 9.0, 101.5, 110.0}}) {
        testing::TestGame t;
        t.Found(chain);
        const Taxes taxes = ComputeTaxes(t.game.state, t.game.grid);
        EXPECT_DOUBLE_EQ(taxes.electricity, s) << chain;
        EXPECT_DOUBLE_EQ(taxes.water, w) << chain;
        EXPECT_DOUBLE_EQ(taxes.land, g) << chain;
        EXPECT_EQ(EstimateTaxes(t.game.state, t.game.grid), forecast) << chain;
    }
}

TEST(Taxes, MultiCellRoomsPayOnceAndSitesPayNothing) {
    testing::TestGame t;
    t.Found(1);
    const Taxes base = ComputeTaxes(t.game.state, t.game.grid);
    // Fill takes floor from, floor to, column from, column to, so this covers floors 4–5 and
    // columns 2–5.
    t.Fill(kCinema, 4, 5, 2, 5); // two cinemas side by side
    t.Fill(kSportsHall, 6, 6, 2, 3);
    t.Fill(kConstructionSite, 7, 7, 2, 5);
    const Taxes taxes = ComputeTaxes(t.game.state, t.game.grid);
    // 2 × 24 + 12 means each cinema and the sports hall count once however many cells they cover.
    // The construction site adds nothing.
    EXPECT_DOUBLE_EQ(taxes.electricity - base.electricity, 2 * 24 + 12);
    EXPECT_DOUBLE_EQ(taxes.water - base.water, 2 * 1.5 + 1.5);
    EXPECT_DOUBLE_EQ(taxes.land - base.land, (2 * 18 + 16) * 5);
}

TEST(Taxes, LandTaxGrowsWithThePlotAndTheDifficulty) {
    testing::TestGame t;
    t.Found(1);
    t.Fill(kEmptyAir, 1, 1, 2, 5); // nothing but the land itself
    // The land tax here is (width - 5)^3: 4^3 = 64, 5^3 = 125, 10^3 = 1000.
    for (const auto& [width, land] : {std::pair{9, 64.0}, {10, 125.0}, {15, 1000.0}}) {
        t.game.state.landWidth = static_cast<int16_t>(width);
        EXPECT_DOUBLE_EQ(ComputeTaxes(t.game.state, t.game.grid).land, land) << width;
    }
    t.game.state.difficulty = 3;
    t.game.state.landWidth = 9;
    // Difficulty 3 multiplies the land tax by 1.25.
    EXPECT_DOUBLE_EQ(ComputeTaxes(t.game.state, t.game.grid).land, 64 * 1.25);
}

TEST(Taxes, StarsRaiseTheExponent) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.stars = 5;
    const Taxes taxes = ComputeTaxes(t.game.state, t.game.grid);
    // 7.8 is taken as a float, so the float's rounding is part of the expected exponent.
    EXPECT_NEAR(taxes.electricity, std::pow(5.0, 5 / static_cast<double>(7.8f) + 1), 1e-9);
}

TEST(Taxes, ForecastKeepsTwoSignificantDigitsCutDownwards) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.landWidth = 43; // (43 - 5)^3 = 54872, plus the rooms' 22.5 + 12.5
    // 54872 + 22.5 + 12.5 = 54907; keeping two significant digits and cutting down gives 54000.
    EXPECT_EQ(EstimateTaxes(t.game.state, t.game.grid), 54000);
}

} // namespace
} // namespace velmora
