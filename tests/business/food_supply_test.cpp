#include "business/food_supply.h"

#include <gtest/gtest.h>

#include <limits>

#include "day/tick.h"
#include "support/test_game.h"

namespace velmora {
namespace {

struct FoodSupplyTest : ::testing::Test {
    testing::TestGame t;
    GameState& s = t.game.state;
    void SetUp() override {
        t.Found(1);
        for (int slot : kFoodSlotOfRow)
            s.foodStock[slot] = 1000;
    }
    // One occupied single and one occupied double room, plus rooms that must not eat: an occupied
    // kiosk cell and an empty single room.
    void HouseGuests() {
        t.Fill(kSingleRoom, 5, 5, 20, 20);
        t.Fill(kDoubleRoom, 5, 5, 21, 21);
        t.Fill(kKiosk, 5, 5, 22, 22);
        t.Fill(kSingleRoom, 5, 5, 23, 23);
        for (int column : {20, 21, 22})
            t.game.grid.occupiedGrid(5, column) = 1;
    }
    std::array<int32_t, 4> EatenBySlot() const { // slots 2, 1, 3, 5
        return {1000 - s.foodStock[2], 1000 - s.foodStock[1], 1000 - s.foodStock[3], 1000 - s.foodStock[5]};
    }
};

TEST_F(FoodSupplyTest, MealsTakeTheSeasonsPortions) {
    struct Case {
        int month, hour, minute;
        std::array<int32_t, 4> eaten; // slots 2, 1, 3, 5
    };
    HouseGuests();
    const Case cases[] = {
        {1, 8, 0, {3, 3, 0, 3}},  {7, 8, 0, {6, 3, 0, 3}}, // summer breakfast: 2 per single, 4 per double
        {3, 8, 0, {3, 3, 0, 6}},  {4, 12, 0, {0, 0, 3, 6}},     {8, 12, 0, {0, 0, 3, 3}},
        {6, 18, 0, {6, 0, 3, 6}}, {9, 18, 0, {3, 0, 3, 3}},     {12, 18, 0, {3, 0, 3, 3}},
        {5, 8, 2, {0, 0, 0, 0}},  {5, 10, 0, {0, 0, 0, 0}},     {5, 0, 0, {0, 0, 0, 0}},
        {0, 8, 0, {3, 3, 0, 3}},  {32767, 18, 0, {3, 0, 3, 3}}, {-32768, 12, 0, {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        for (int slot : kFoodSlotOfRow)
            s.foodStock[slot] = 1000;
        s.gameMonth = static_cast<int16_t>(c.month);
        t.SetTime(c.hour, c.minute);
        ServeMeals(t.game);
        EXPECT_EQ(EatenBySlot(), c.eaten) << "month " << c.month << " at " << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(s.mishapCount, 0);
}

// Who eats is read from the rooms as they are at the meal: a room changed after the last meal counts as it is now.
TEST_F(FoodSupplyTest, ARoomChangedBetweenMealsEatsAsItIsNow) {
    HouseGuests();
    s.gameMonth = 1;
    t.SetTime(12, 0);
    ServeMeals(t.game);
    EXPECT_EQ(EatenBySlot()[2], 3) << "a single and a double room";
    t.game.grid.SetRoomCode(5, 20, kDoubleRoom);
    t.game.grid.SetRoomCode(5, 21, kKiosk);
    for (int slot : kFoodSlotOfRow)
        s.foodStock[slot] = 1000;
    ServeMeals(t.game);
    EXPECT_EQ(EatenBySlot()[2], 2) << "the double room only";
}

TEST_F(FoodSupplyTest, AnEmptyKindPausesCountsAMishapAndOpensTheOrderWindow) {
    struct Case {
        int hour;
        int slot;
        int32_t stock;
        int32_t stockAfter;
        int mishaps;
    };
    HouseGuests();
    s.gameMonth = 1;
    const Case cases[] = {
        {12, 1, 0, 0, 1},  // lunch leaves slot 1 alone, yet the empty kind counts
        {8, 2, 2, 0, 1},   // breakfast takes 3 of 2: the store shows 0, never a debt
        {8, 2, 4, 1, 0},   // one unit left is no shortage
        {10, 5, 0, 0, 0},  // no meal, no check
        {18, 5, -7, 0, 1}, // a console value below zero is a shortage as well
    };
    for (const Case& c : cases) {
        for (int slot : kFoodSlotOfRow)
            s.foodStock[slot] = 1000;
        s.foodStock[c.slot] = c.stock;
        s.mishapCount = 0;
        t.frontend.foodOrdersOpened = 0;
        s.speedLevel = 2;
        t.SetTime(c.hour, 0);
        ServeMeals(t.game);
        EXPECT_EQ(s.foodStock[c.slot], c.stockAfter) << c.hour << " slot " << c.slot;
        EXPECT_EQ(s.mishapCount, c.mishaps) << c.hour << " slot " << c.slot;
        EXPECT_EQ(t.frontend.foodOrdersOpened, c.mishaps);
        EXPECT_EQ(s.speedLevel, c.mishaps ? 0 : 2);
    }
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Achtung, Panne! Die Nahrungsmittel werden knapp!");
}

// The shortage that costs the last star ends the game: the loss is the last thing the player sees, no order
// window comes after it.
TEST_F(FoodSupplyTest, AShortageThatLosesTheGameOpensNoOrderWindow) {
    HouseGuests();
    s.gameMonth = 1;
    s.stars = 0;
    s.mishapCount = 5; // the sixth mishap at no star loses the game
    s.foodStock[2] = 0;
    t.SetTime(8, 0);
    ServeMeals(t.game);
    EXPECT_TRUE(s.gameLost);
    EXPECT_EQ(t.frontend.foodOrdersOpened, 0);
}

TEST_F(FoodSupplyTest, AnEmptyKindCountsAtEveryMealUntilFoodArrives) {
    s.foodStock[3] = 0;
    for (int hour : {8, 12, 18}) {
        t.SetTime(hour, 0);
        ServeMeals(t.game);
    }
    EXPECT_EQ(s.mishapCount, 3);
    EXPECT_EQ(t.frontend.foodOrdersOpened, 3);
}

TEST_F(FoodSupplyTest, TheLorryArrivesWhenTheCountdownRunsOut) {
    s.foodOrdered = {0, 100, 200, 300, 7, 500};
    s.foodStock[4] = 0;
    s.foodStock[2] = std::numeric_limits<int32_t>::max() - 50; // a full store from the console does not wrap
    s.deliveryCountdown = 14;
    t.SetTime(12, 0);
    t.sound.played.clear();
    for (int tick = 1; tick <= 6; ++tick)
        SimulationTick(t.game, true);
    EXPECT_EQ(s.deliveryCountdown, 2);
    EXPECT_EQ(s.foodStock[1], 1000);
    EXPECT_TRUE(t.sound.played.empty());

    SimulationTick(t.game, true);
    EXPECT_EQ(s.deliveryCountdown, 0);
    EXPECT_EQ(s.foodStock, (std::array<int32_t, 6>{0, 1100, std::numeric_limits<int32_t>::max(), 1300, 0, 1500}));
    EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{0, 0, 0, 0, 7, 0})); // slot 4 is no kind of food
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Car.ogg"});
    const LogEntry& entry = t.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Die bestellten Nahrungsmittel sind angekommen.");
    EXPECT_EQ(entry.icon, 8);
    EXPECT_EQ(entry.PositionText(), "0 / 3");
}

TEST_F(FoodSupplyTest, AnOddCountdownArrivesOnTheTickThatPassesZero) {
    s.foodOrdered[5] = 10;
    s.deliveryCountdown = 3;
    DeliverFood(t.game);
    EXPECT_EQ(s.foodStock[5], 1000);
    DeliverFood(t.game);
    EXPECT_EQ(s.deliveryCountdown, 0);
    EXPECT_EQ(s.foodStock[5], 1010);
}

TEST_F(FoodSupplyTest, ColdStoresEnlargeTheStore) {
    s.foodStock[4] = 12345; // the unused slot takes no room
    EXPECT_EQ(FoodCapacity(s), 75000);
    EXPECT_EQ(FoodFree(s), 75000 - 4000);
    t.Fill(kColdStore, 3, 3, 20, 21);
    EXPECT_EQ(FoodCapacity(s), 275000);
    EXPECT_EQ(FoodFree(s), 275000 - 4000);
    s.foodStock[1] = 300000;
    EXPECT_EQ(FoodFree(s), 275000 - 303000);
}

} // namespace
} // namespace velmora
