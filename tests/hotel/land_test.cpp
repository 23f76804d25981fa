// Buying land: the price per field, the land text, the amount box and the purchase with its
// question, payment and log entry.
#include "hotel/land.h"

#include <gtest/gtest.h>

#include <string>

#include "base/message_style.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// A founded hotel with plenty of money whose player answers Yes.
class LandTest : public ::testing::Test {
protected:
    // The hotel is founded with 9 fields of land, which later tests rely on (width 9, 9%). It gets
    // ten million in cash, so price never blocks a purchase unless a test lowers it. Messages and
    // sounds are cleared so each test sees only its own.
    void SetUp() override {
        t.Found(1, 1);
        state.money = 10000000;
        t.frontend.forcedAnswer = kResultYes;
        t.frontend.messages.clear();
        t.sound.played.clear();
    }
    TestGame t;
    GameState& state = t.game.state;
};

TEST_F(LandTest, AFieldCostsTheBasePriceTimesTheDifficultyFactor) {
    struct Case {
        int difficulty;
        int fields;
        std::string label;
    };
    // Prices use dots as thousands separators. Per field they are 150.000 at difficulty 1, 187.500
    // at 2 (factor 1.25) and 262.500 at 3 (factor 1.75), so 2 fields at 3 cost 525.000 and 10 cost
    // 2.625.000.
    const Case cases[] = {
        {1, 1, "Felder ($ 150.000)"},
        {2, 1, "Felder ($ 187.500)"},
        {3, 2, "Felder ($ 525.000)"},
        {3, 10, "Felder ($ 2.625.000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.difficulty = c.difficulty;
        // Each case builds its form afresh and calls Refresh before AmountChanged, the order every
        // test here follows before reading the label.
        LandPurchase purchase(t.game);
        purchase.Refresh();
        purchase.AmountChanged(std::to_string(c.fields));
        EXPECT_EQ(purchase.PriceLabel(), c.label);
    }
}

TEST_F(LandTest, ANewHotelOwnsNinePercentAndOffersOneField) {
    LandPurchase purchase(t.game);
    purchase.Refresh();
    // 9% is the 9 owned fields out of the 100 columns land can reach.
    EXPECT_EQ(purchase.LandText(),
              "Zurzeit gehören dir 9% des verfügbaren Baulandes.\r\nWähle aus, wieviele Felder du "
              "dazukaufen möchtest und klicke dann auf \"Dazukaufen\", um den Kauf zu bestätigen.");
    EXPECT_EQ(purchase.Amount(), "1");
    EXPECT_FALSE(purchase.AmountLocked());
    // With 91 fields still to buy, the box takes at most two digits.
    EXPECT_EQ(purchase.AmountMaxLength(), 2);
    EXPECT_TRUE(purchase.BuyEnabled());

    // One below the price of a single field at difficulty 1, so the next Refresh disables buying.
    state.money = 149999;
    purchase.Refresh();
    EXPECT_FALSE(purchase.BuyEnabled());
    // With no amount the label drops its price.
    purchase.AmountChanged("");
    EXPECT_EQ(purchase.PriceLabel(), "Felder");
}

TEST_F(LandTest, BuyingPaysWidensThePlotAndLogsTheNewFence) {
    // One field at difficulty 1 widens the plot from 9 to 10 and is charged both to the cash and
    // to the expenses slot the test reads.
    EXPECT_EQ(BuyLand(t.game, 1), LandPurchaseResult::kBought);
    EXPECT_EQ(state.landWidth, 10);
    EXPECT_EQ(state.money, 10000000 - 150000);
    EXPECT_EQ(state.dailyExpenses[31], 150000);
    const ShownMessage& question = t.frontend.messages.back();
    EXPECT_EQ(question.title, "Kauf");
    EXPECT_EQ(question.text, "Möchtest du wirklich ein Feld für $ 150.000 dazukaufen?");
    // The question's default button is the second one, No.
    EXPECT_EQ(question.styleOrMood, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2);
    const LogEntry& entry = t.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Dein Grundstück wurde um ein Feld erweitert. Kosten: $ 150.000");
    EXPECT_EQ(entry.icon, 2);
    EXPECT_EQ(entry.floor, 0);
    // The logged column is the new width plus one: width 10 gives 11, and at width 100 it is 101.
    EXPECT_EQ(entry.column, 11);

    state.difficulty = 3;
    // At difficulty 3 two fields cost 2 × 262.500 = 525.000, and the texts switch from "ein Feld"
    // to "2 Felder".
    EXPECT_EQ(BuyLand(t.game, 2), LandPurchaseResult::kBought);
    EXPECT_EQ(state.landWidth, 12);
    EXPECT_EQ(t.frontend.messages.back().text, "Möchtest du wirklich 2 Felder für $ 525.000 dazukaufen?");
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Dein Grundstück wurde um 2 Felder erweitert. Kosten: $ 525.000");
}

TEST_F(LandTest, NotEnoughMoneyBuysNothing) {
    // Two fields at difficulty 1 cost 300.000, so 250.000 leaves 50.000 missing, the sum the
    // message names.
    state.money = 250000;
    const std::size_t logSize = t.game.eventLog.Count();
    EXPECT_EQ(BuyLand(t.game, 2), LandPurchaseResult::kTooExpensive);
    const ShownMessage& message = t.frontend.messages.back();
    EXPECT_EQ(message.title, "Zu wenig Geld");
    EXPECT_EQ(message.text, "Dir fehlen noch $ 50.000, um so viele Felder zu kaufen!");
    EXPECT_EQ(message.styleOrMood, kStyleInformation);
    EXPECT_EQ(state.landWidth, 9);
    EXPECT_EQ(state.money, 250000);
    // A refused purchase adds no log entry.
    EXPECT_EQ(t.game.eventLog.Count(), logSize);
}

TEST_F(LandTest, OnlyYesBuys) {
    // The question's default button is No, so a player who just presses Enter buys nothing.
    t.frontend.forcedAnswer = 0;
    // An answer of 0 is neither Yes nor No and still declines.
    EXPECT_EQ(BuyLand(t.game, 1), LandPurchaseResult::kDeclined);
    t.frontend.forcedAnswer = kResultNo;
    EXPECT_EQ(BuyLand(t.game, 1), LandPurchaseResult::kDeclined);
    EXPECT_EQ(state.landWidth, 9);
    EXPECT_EQ(state.money, 10000000);
}

TEST_F(LandTest, PurchasesStopAtTheHundredthColumn) {
    // Only 5 of the 9 fields asked for fit up to column 100, so 5 × 150.000 is paid and the info
    // sound marks the cut amount.
    state.landWidth = 95;
    EXPECT_EQ(BuyLand(t.game, 9), LandPurchaseResult::kBought);
    EXPECT_EQ(t.sound.played.front(), "info.ogg");
    EXPECT_EQ(state.landWidth, 100);
    EXPECT_EQ(state.money, 10000000 - 5 * 150000);
    EXPECT_EQ(t.game.eventLog.Entries().back().column, 101);

    LandPurchase purchase(t.game);
    purchase.Refresh();
    // Once all land is owned, the box is emptied and locked, and any further BuyLand returns
    // kNothing without asking.
    EXPECT_EQ(purchase.LandText(), "Dir gehört das gesamte verfügbare Bauland.\r\nDu kannst nichts mehr hinzukaufen.");
    EXPECT_EQ(purchase.Amount(), "");
    EXPECT_TRUE(purchase.AmountLocked());
    EXPECT_FALSE(purchase.BuyEnabled());
    EXPECT_EQ(BuyLand(t.game, 1), LandPurchaseResult::kNothing);
    EXPECT_EQ(state.landWidth, 100);
}

TEST_F(LandTest, LeavingTheBoxCutsTheAmountToTheLandLeft) {
    state.landWidth = 95;
    LandPurchase purchase(t.game);
    purchase.Refresh();
    // With 5 fields left, one digit is enough.
    EXPECT_EQ(purchase.AmountMaxLength(), 1);
    purchase.AmountChanged("9");
    // Leaving the box cuts 9 to 5, prices it at 5 × 150.000 = 750.000 and plays the info sound.
    purchase.LeaveAmount();
    EXPECT_EQ(purchase.Amount(), "5");
    EXPECT_EQ(purchase.PriceLabel(), "Felder ($ 750.000)");
    EXPECT_EQ(t.sound.played.back(), "info.ogg");
}

TEST_F(LandTest, AmountsBelowOneFieldBuyNothing) {
    // The box only takes digits, but a pasted minus would otherwise sell land at the purchase price.
    for (const char* amount : {"0", "-3", ""}) {
        SCOPED_TRACE(amount);
        LandPurchase purchase(t.game);
        purchase.Refresh();
        purchase.AmountChanged(amount);
        // None of these asks a question, as the empty message list at the end confirms.
        EXPECT_EQ(purchase.Buy(), LandPurchaseResult::kNothing);
    }
    // BuyLand itself also refuses a negative count.
    EXPECT_EQ(BuyLand(t.game, -5), LandPurchaseResult::kNothing);
    EXPECT_EQ(state.landWidth, 9);
    EXPECT_EQ(state.money, 10000000);
    EXPECT_TRUE(t.frontend.messages.empty());
}

TEST_F(LandTest, NothingIsBoughtWhileTheGameIsBlocked) {
    // kNoGameMoney in the cash marks a blocked game: no question is shown and nothing is bought.
    state.money = kNoGameMoney;
    EXPECT_EQ(BuyLand(t.game, 1), LandPurchaseResult::kNothing);
    EXPECT_EQ(state.landWidth, 9);
    EXPECT_TRUE(t.frontend.messages.empty());
}

TEST(LandAmountBox, TakesDigitsAndTheControlKeysOnly) {
    // Digits pass, and so do backspace, tab, carriage return and escape; a failure prints the
    // key's code, since control keys do not print.
    for (char key : std::string("0123456789\b\t\r\x1b"))
        EXPECT_TRUE(LandPurchase::AcceptsKey(key)) << static_cast<int>(key);
    // Signs, decimal marks, an exponent letter, a space and other letters are all refused.
    for (char key : std::string("-+.,e a"))
        EXPECT_FALSE(LandPurchase::AcceptsKey(key)) << key;
}

} // namespace
} // namespace velmora
