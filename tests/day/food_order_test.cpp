/*
 * Tests the food order window. The pricing, delivery-time, limit and proposal rules are called
 * directly on a fresh GameState. The form is driven through its event handlers against a TestGame,
 * and its View is read back. FormActivate reads the state afresh, so cases that share one fixture
 * rearrange the state and then activate again. The form's four rows show the stock slots 2, 3, 1
 * and 5, and the ordered and stock arrays are checked in that mapping.
 */
#include "day/food_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/number_format.h"
#include "business/food_supply.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Member order matters: t is constructed first, so s and form can bind to its game when they are
// initialised.
struct FoodOrderTest : ::testing::Test {
    testing::TestGame t;
    GameState& s = t.game.state;
    FoodOrderForm form{t.game};
    void SetUp() override {
        t.Found(1); // 0 stars, difficulty 1, $ 20.000, 50 units of each kind
        // The sounds played while founding are cleared, so each test sees only the clicks and
        // signals the form plays.
        t.sound.played.clear();
    }
    const FoodOrderView& view() const { return form.View(); }
    // The rows are set one after another in order 0 to 3 through the same handler the slider uses.
    void Slide(const FoodAmounts& amounts) {
        for (int row = 0; row < 4; ++row)
            form.SldBestellChange(row, amounts[row]);
    }
    // Reads back the values the form kept, which may be clamped versions of what was slid or
    // typed.
    FoodAmounts Sliders() const {
        FoodAmounts values{};
        for (int row = 0; row < 4; ++row)
            values[row] = view().rows[row].sldBestell;
        return values;
    }
};

TEST(FoodOrderRules, OrderCostFollowsStarsAndDifficulty) {
    struct Case {
        int stars;
        int difficulty;
        double units;
        double cost;
    };
    // At 2 stars the price per unit is 2, 3.5 or 5 for difficulty 1, 2 or 3. The form passes the
    // total units divided by four, so 4000 units at 0 stars and difficulty 1 cost $ 1000.
    const Case cases[] = {
        {2, 1, 100, 200}, {2, 2, 100, 350}, {2, 3, 100, 500}, {0, 2, 1, 1}, // 1.75 loses its fraction
        {5, 1, 0.25, 0},  {0, 9, 100, 100},                                 // an odd difficulty pays the easy price
    };
    for (const Case& c : cases) {
        GameState state;
        state.stars = static_cast<int16_t>(c.stars);
        state.difficulty = c.difficulty;
        EXPECT_EQ(OrderCost(state, c.units), c.cost) << c.stars << " stars, difficulty " << c.difficulty;
    }
}

TEST(FoodOrderRules, DeliveryTimes) {
    EXPECT_EQ(DeliveryText(90), "Lieferzeit: 1h 30m");
    // A zero time shows only the label. Whole hours drop the minutes, and under an hour the hours
    // are dropped.
    EXPECT_EQ(DeliveryText(0), "Lieferzeit:");
    EXPECT_EQ(DeliveryText(120), "Lieferzeit: 2h");
    EXPECT_EQ(DeliveryText(14), "Lieferzeit: 14m");

    // The base time is 10 minutes; 4000 units in all add 4 more.
    EXPECT_EQ(DeliveryMinutes({1000, 1000, 1000, 1000}), 14);
    EXPECT_EQ(DeliveryMinutes({0, 0, 0, 0}), 10);
    EXPECT_EQ(DeliveryMinutes({0, 1000, 0, 0}), 11); // the second row's kind is the bulkiest
    EXPECT_EQ(DeliveryMinutes({908, 0, 0, 0}), 10);  // 998.8 rounds down to 999
    EXPECT_EQ(DeliveryMinutes({909, 0, 0, 0}), 11);  // 999.9 rounds up to 1000 before the division
    const int32_t most = std::numeric_limits<int32_t>::max();
    // Huge amounts saturate at the int16 maximum rather than overflowing.
    EXPECT_EQ(DeliveryMinutes({most, most, most, most}), std::numeric_limits<int16_t>::max());
}

TEST(FoodOrderRules, OneKindIsLimitedByTheStarsAndTheSpace) {
    struct Case {
        int stars;
        int64_t space;
        int32_t max;
    };
    // The limit is the smaller of the stars' per-kind amount and the free space. At 2 stars, 74800
    // free units cap the 225000 the stars allow, and negative stars give 0.
    const Case cases[] = {
        {0, 10'000'000, 25000},   {1, 10'000'000, 50000},
        {2, 10'000'000, 225000},  {3, 10'000'000, 700000},
        {4, 10'000'000, 1625000}, {5, 10'000'000, 3150000},
        {2, 74800, 74800},        {5, 0, 0},
        {-2, 10'000'000, 0}, // console stars
        {-32768, 10'000'000, 0},  {32767, int64_t{1} << 40, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        GameState state;
        state.stars = static_cast<int16_t>(c.stars);
        EXPECT_EQ(MaxPerKind(state, c.space), c.max) << c.stars << " stars";
    }
}

TEST_F(FoodOrderTest, SetUpShowsTheStoreOfThisMoment) {
    struct Case {
        std::function<void()> arrange;
        std::string lblPlatz;
        LabelColour colour;
        int32_t maxPerKind;
        std::string cancel;
    };
    const Case cases[] = {
        {[] {}, "Im Lager ist noch Platz für 64.000 Nahrungs-Einheiten.", LabelColour::Black, 25000,
         "Bestellung abbrechen"},
        {[&] { s.foodStock[1] = 65000; }, "Im Lager ist kein Platz mehr!", LabelColour::Red, 0, "Bestellung abbrechen"},
        {[&] { s.deliveryCountdown = 95; },
         "Eine Bestellung wurde bereits in Auftrag gegeben.\r\nRestliche Lieferzeit: 1h 35m", LabelColour::Black, 0,
         "Schließen"},
    };
    for (const Case& c : cases) {
        // Each case starts from 11000 units stored, which leaves 64000 of the store's 75000 free,
        // and from no delivery under way.
        s.foodStock = {0, 1000, 2000, 3000, 0, 5000};
        s.deliveryCountdown = 0;
        c.arrange();
        form.FormActivate();
        EXPECT_EQ(view().lblPlatz, c.lblPlatz);
        EXPECT_EQ(view().lblPlatzColour, c.colour);
        EXPECT_EQ(view().cmdCancelCaption, c.cancel);
        // With a limit of 0, whether from a full store or a pending order, the proposal buttons
        // and every slider are disabled.
        EXPECT_EQ(view().cmdMaxBestellEnabled, c.maxPerKind > 0);
        EXPECT_EQ(view().cmdGeschicktBestellEnabled, c.maxPerKind > 0);
        EXPECT_FALSE(view().cmdBestellEnabled);
        for (const FoodOrderRow& row : view().rows) {
            EXPECT_EQ(row.sldBestellMax, c.maxPerKind);
            EXPECT_EQ(row.sldBestellEnabled, c.maxPerKind > 0);
        }
    }
    // Rows show the kinds of slots 2, 3, 1, 5.
    EXPECT_EQ(view().rows[0].lblBesitz, "2.000");
    EXPECT_EQ(view().rows[1].lblBesitz, "3.000");
    EXPECT_EQ(view().rows[2].lblBesitz, "1.000");
    EXPECT_EQ(view().rows[3].lblBesitz, "5.000");
}

TEST_F(FoodOrderTest, SlidersShowPriceAndDeliveryTime) {
    form.FormActivate();
    Slide({1000, 1000, 1000, 1000});
    // Row 2's box shows its slider value in the same thousands format.
    EXPECT_EQ(view().rows[2].txtBestell, "1.000");
    EXPECT_EQ(view().lblKosten, "$ 1.000\r\n(Lieferzeit: 14m)");
    EXPECT_EQ(view().lblKostenColour, LabelColour::Black);
    EXPECT_TRUE(view().cmdBestellEnabled);
    EXPECT_TRUE(view().cmdBestellDefault);

    s.money = 999;
    // The cost of $ 1000 now exceeds the $ 999 balance, so the price turns red.
    form.SldBestellChange(0, 1000);
    EXPECT_EQ(view().lblKostenColour, LabelColour::Red);

    Slide({1, 0, 0, 0}); // too little to cost anything, yet an order
    EXPECT_EQ(view().lblKosten, "$ 0");
    EXPECT_TRUE(view().cmdBestellEnabled);

    Slide({0, 0, 0, 0});
    EXPECT_FALSE(view().cmdBestellEnabled);

    // Row 3 is clamped to the 25000 per-kind limit at 0 stars, and row 1 is clamped up to 0.
    form.SldBestellChange(3, 999999);
    form.SldBestellChange(1, -5);
    EXPECT_EQ(Sliders(), (FoodAmounts{0, 0, 0, 25000}));
}

TEST_F(FoodOrderTest, TypedAmountsKeepTheirDigitsAndStayWithinTheLimits) {
    struct Case {
        int stars;
        std::string typed;
        int32_t slider;
    };
    // Dots are dropped as thousands separators and other non-digits are removed. An empty box
    // means 0, and the result is then held within the limits.
    const Case cases[] = {
        {0, "1.500", 1500},
        {0, "x12y", 12},
        {0, "", 0},
        {0, "30000", 25000},                // above the kind's limit but within the space: the limit
        {0, "99999999999999999999", 25000}, // longer than the box holds
        {2, "80000", 74800},                // above the free space: the free space
    };
    for (const Case& c : cases) {
        s.stars = static_cast<int16_t>(c.stars);
        form.FormActivate();
        form.TxtBestellLostFocus(1, c.typed);
        EXPECT_EQ(view().rows[1].sldBestell, c.slider) << c.typed;
        EXPECT_EQ(view().rows[1].txtBestell, FormatThousands(c.slider)) << c.typed;
    }
    // Digits and '.' are accepted, as are backspace (8), tab (9), enter (13) and escape (27).
    for (int key : {int{'0'}, int{'9'}, int{'.'}, 8, 9, 13, 27})
        EXPECT_TRUE(FoodOrderForm::TxtBestellAccepts(key)) << key;
    for (char key : {'a', ',', '-', ' ', 'e'})
        EXPECT_FALSE(FoodOrderForm::TxtBestellAccepts(key)) << key;
}

TEST_F(FoodOrderTest, AnOrderIsPaidLoggedAndPutOnTheLorry) {
    t.game.tutorialStep = 6;
    form.FormActivate();
    Slide({100, 200, 300, 400});
    form.CmdBestellClick();
    EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{0, 300, 100, 200, 0, 400})); // rows hold slots 2, 3, 1, 5
    // The delivery takes 11 minutes for 1000 units, which costs 1000/4 = $ 250 at $ 1 a unit.
    EXPECT_EQ(s.deliveryCountdown, 11);                                           // 1220 units of loading
    EXPECT_EQ(s.money, 20000 - 250);
    const LogEntry& entry = t.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Die Nahrungsmittel wurden bestellt. Kosten: $ 250 Lieferzeit: 11m");
    EXPECT_EQ(entry.icon, 8);
    // The log entry carries icon 8 and a position text, and the tutorial step moves on from 6 to
    // 7.
    EXPECT_EQ(entry.PositionText(), "0 / 3");
    EXPECT_EQ(t.game.tutorialStep, 7);
    EXPECT_TRUE(view().unloaded);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

TEST_F(FoodOrderTest, AnOrderTooSmallToPriceStillCostsOneDollar) {
    form.FormActivate();
    // OrderCost gives 0 for one unit, but the booking charges at least $ 1.
    form.SldBestellChange(0, 1);
    form.CmdBestellClick();
    EXPECT_EQ(s.money, 20000 - 1);
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Die Nahrungsmittel wurden bestellt. Kosten: $ 1 Lieferzeit: 10m");
}

TEST_F(FoodOrderTest, OrdersAreRefusedWhileOneIsOnItsWayBeyondTheSpaceOrTheMoney) {
    struct Case {
        std::string name;
        int stars;
        FoodAmounts amounts;
        std::function<void()> meanwhile;
        std::string sound;
        bool closes;
    };
    // Each refusal condition is set after sliding, so the click itself must check it. An order
    // already under way closes the window with a message. Too little space plays info.ogg, and too
    // little money plays Error1.ogg; in both cases the window stays open.
    const Case cases[] = {
        {"on its way", 0, {1000, 0, 0, 0}, [&] { s.deliveryCountdown = 95; }, "", true},
        {"no space", 2, {30000, 30000, 30000, 0}, [] {}, "info.ogg", false},
        {"no money", 0, {1000, 1000, 1000, 1000}, [&] { s.money = 999; }, "Error1.ogg", false},
    };
    for (const Case& c : cases) {
        s.stars = static_cast<int16_t>(c.stars);
        s.money = 20000;
        s.deliveryCountdown = 0;
        t.sound.played.clear();
        t.frontend.messages.clear();
        form.FormActivate();
        Slide(c.amounts);
        c.meanwhile();
        // The balance is taken after meanwhile has run, so the check compares against the amount
        // the click saw.
        const double money = s.money;
        form.CmdBestellClick();
        EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{})) << c.name;
        EXPECT_EQ(s.money, money) << c.name;
        EXPECT_EQ(view().unloaded, c.closes) << c.name;
        if (!c.sound.empty()) {
            EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", c.sound})) << c.name;
        }
        EXPECT_EQ(t.frontend.messages.size(), c.closes ? 1u : 0u) << c.name;
    }
}

TEST_F(FoodOrderTest, TheRefusalOfASecondOrderNamesTheRemainingTime) {
    form.FormActivate();
    form.SldBestellChange(0, 1000);
    s.deliveryCountdown = 95;
    form.CmdBestellClick();
    // The remaining 95 minutes are given as 1 hour and 35 minutes; style 64 is passed through to
    // the message.
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Bestellung nicht angenommen");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 64);
    EXPECT_EQ(t.frontend.messages[0].text, "Du hast bereits etwas bestellt. Bitte warte, bis diese Ladung angekommen "
                                           "ist.\r\nDas dauert noch 1 Stunden und 35 Minuten.");
}

TEST_F(FoodOrderTest, MaximumSharesTheSpaceEquallyAsFarAsTheMoneyGoes) {
    struct Case {
        double money;
        int32_t each;
    };
    // 74800 units free: 18700 per kind at $ 1 a unit.
    for (const Case c : {Case{20000, 18700}, {9350, 9350}, {0, 0}, {-500, 0}}) {
        s.money = c.money;
        form.FormActivate();
        form.CmdMaxBestellClick();
        EXPECT_EQ(Sliders(), (FoodAmounts{c.each, c.each, c.each, c.each})) << c.money;
    }
}

TEST_F(FoodOrderTest, ProposalsNeedSpace) {
    // A pending delivery gives a limit of 0 at activation, so both proposal buttons are disabled
    // and their clicks neither change the sliders nor play a sound.
    s.deliveryCountdown = 20;
    form.FormActivate();
    form.CmdMaxBestellClick();
    form.CmdGeschicktBestellClick();
    EXPECT_EQ(Sliders(), (FoodAmounts{}));
    EXPECT_TRUE(t.sound.played.empty()); // both buttons are disabled
}

TEST(FoodOrderRules, SmartOrderFillsTheEmptierKindsFirst) {
    struct Case {
        FoodAmounts stocks;
        int64_t space;
        double money;
        FoodAmounts proposal;
    };
    // The target is an equal share of the stock plus the space, and kinds already above it get
    // nothing. Money limits the whole order: $ 100 buys 400 units, and 400 split three ways
    // truncates to 133 each.
    const Case cases[] = {
        {{0, 0, 0, 0}, 1000, 1e9, {250, 250, 250, 250}},
        {{500, 0, 0, 0}, 500, 1e9, {0, 166, 167, 167}}, // 501 after rounding, one taken from the first row
        {{0, 0, 0, 0}, 1000, 100, {100, 100, 100, 100}},
        {{500, 0, 0, 0}, 500, 100, {0, 133, 133, 133}},
        {{1, 1, 1, 1}, 1, 1e9, {0, 0, 0, 0}}, // every kind at its share: nothing to even out
        {{0, 0, 0, 0}, 1000, -500, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, 0, 1e9, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameState state;
        state.money = c.money;
        EXPECT_EQ(SmartOrder(state, c.stocks, c.space), c.proposal) << c.space << " free, $ " << c.money;
    }
}

TEST(FoodOrderRules, SmartOrderNeverProposesWhatCannotBeTakenOrPaid) {
    for (int stars : {0, 3, 5}) {
        for (int difficulty : {1, 2, 3}) {
            for (double money : {-1e6, -1.0, 0.0, 1.0, 37.0, 999.0, 12345.0, 1e9}) {
                for (const FoodAmounts& stocks :
                     {FoodAmounts{0, 0, 0, 0}, FoodAmounts{70000, 10, 3000, 0}, FoodAmounts{9, 9000, 900, 90}}) {
                    GameState state;
                    state.stars = static_cast<int16_t>(stars);
                    state.difficulty = difficulty;
                    state.money = money;
                    // The free space is the store's 75000 units minus the four stocks; the second
                    // stock set leaves 1990.
                    const int64_t space = 75000 - (int64_t{stocks[0]} + stocks[1] + stocks[2] + stocks[3]);
                    const FoodAmounts o = SmartOrder(state, stocks, space);
                    const int64_t total = int64_t{o[0]} + o[1] + o[2] + o[3];
                    EXPECT_LE(total, space);
                    for (int32_t amount : o)
                        EXPECT_GE(amount, 0);
                    if (money >= 0) {
                        // The proposal is priced as the form prices an order, on the total divided
                        // by four. The cost is checked only for a balance that is not negative.
                        EXPECT_LE(OrderCost(state, total / 4.0), money) << stars << " " << money;
                    }
                }
            }
        }
    }
}

TEST_F(FoodOrderTest, SmartOrderReadsTheStocksInRowOrder) {
    s.money = 1e9;
    // Row 0 already holds 30000, above its share of 18750, so the 45000 free units go to the other
    // three rows. That is $ 11.250, and a delivery time of 67 minutes.
    s.foodStock = {0, 0, 30000, 0, 0, 0}; // slot 2 is row 0
    form.FormActivate();
    form.CmdGeschicktBestellClick();
    EXPECT_EQ(Sliders(), (FoodAmounts{0, 15000, 15000, 15000}));
    EXPECT_EQ(view().lblKosten, "$ 11.250\r\n(Lieferzeit: 1h 7m)");
}

TEST_F(FoodOrderTest, TheGamePausesWhileTheWindowIsOpen) {
    t.game.settings.pauseDialogs = 1;
    form.FormActivate();
    // With pauseDialogs set, activation stops the game, and closing restores the speed that was
    // saved.
    EXPECT_EQ(s.speedLevel, 0);
    form.CmdCancelClick();
    EXPECT_EQ(s.speedLevel, 2);
    EXPECT_TRUE(view().unloaded);
    form.FormUnload(); // the window's own close after the button must not resume twice
    // A savedSpeed of -1 shows that nothing is left to restore, so the second unload does not
    // resume the game again.
    EXPECT_EQ(s.savedSpeed, -1);
}

} // namespace
} // namespace velmora
