/*
 * Tests the guest type table and the random draws built on it. It covers stay prices, which types
 * each star level draws, the ranges of nights and of daily arrivals, a suite guest's need for
 * amenities, and car parking limited by capacity. The random tests draw thousands of times and
 * check the set of results or its lowest and highest values.
 */
#include "business/guest_types.h"

#include <gtest/gtest.h>
#include <set>

#include "business/guests.h"
#include "day/tick.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(GuestTypes, PricesWithTheStayFactorAndFixedSuites) {
    const GuestType& normal = GuestTypeOf(1); // double room at 100, single at 60
    // 5 nights in a double room at 100 is 500 with 2 as the last argument; with 4 the price
    // doubles to 1000.
    EXPECT_EQ(StayPrice(normal, true, 5, 2), 500);
    EXPECT_EQ(StayPrice(normal, true, 5, 4), 1000);
    EXPECT_EQ(StayPrice(normal, false, 7, 0), 420);
    EXPECT_EQ(StayPrice(GuestTypeOf(8), true, 13, 5), 13 * 450 * 2);
    // Suites cost a fixed sum whatever the nights and the last argument.
    EXPECT_EQ(StayPrice(GuestTypeOf(14), true, 180, 5), 800000); // suites pay their stay, stars or not
    EXPECT_EQ(StayPrice(GuestTypeOf(16), false, 30, 1), 200000);
    // A type's wishes are a mask with one amenity bit per wished-for room.
    EXPECT_EQ(GuestTypeOf(10).wishes, AmenityMarks::Bit(kCasino) | AmenityMarks::Bit(kKiosk));
}

TEST(GuestTypes, TypesByStars) {
    struct Case {
        int stars, lowest, highest;
    };
    for (const Case c : {Case{0, 1, 6}, {1, 1, 8}, {2, 1, 12}, {3, 3, 13}, {4, 5, 14}, {5, 8, 16}}) {
        testing::TestGame t;
        t.game.state.stars = static_cast<int16_t>(c.stars);
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i)
            seen.insert(DrawGuestType(t.game));
        // Results of -1 are left out of the set of types drawn.
        seen.erase(-1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(*seen.begin(), c.lowest) << c.stars;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.stars;
        // The set's size equals the span, so every type between the lowest and the highest was
        // drawn.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.stars;
    }
}

TEST(GuestTypes, NightsRanges) {
    testing::TestGame t;
    std::set<int> shortStays, longStays;
    for (int i = 0; i < 2000; ++i) {
        shortStays.insert(DrawNights(t.game, GuestTypeOf(1)));
        longStays.insert(DrawNights(t.game, GuestTypeOf(6)));
    }
    EXPECT_EQ(shortStays, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(longStays, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
    // Type 13 always draws 0 nights.
    EXPECT_EQ(DrawNights(t.game, GuestTypeOf(13)), 0);
}

TEST(GuestTypes, DailyArrivalsBySeasonStarsAndDifficulty) {
    struct Case {
        int stars, month, difficulty, low, high;
    };
    // January at 0 stars: floor(500r) + 2. July at 5 stars on "Schwer": (500r + 252 + 50..150) x 0.75.
    // April at 2 stars on "Mittel": (500r + 102 + 25..50) x 0.9.
    for (const Case c : {Case{0, 1, 1, 2, 501}, {5, 7, 3, 227, 676}, {2, 4, 2, 114, 586}}) {
        testing::TestGame t;
        t.game.state.stars = static_cast<int16_t>(c.stars);
        t.game.state.gameMonth = static_cast<int16_t>(c.month);
        t.game.state.difficulty = c.difficulty;
        // An empty census leaves the arrivals dependent on stars, month and difficulty only.
        const RoomCensus none{};
        int low = 100000, high = -1;
        for (int i = 0; i < 5000; ++i) {
            const int a = DailyArrivals(t.game, none);
            low = std::min(low, a);
            high = std::max(high, a);
        }
        EXPECT_GE(low, c.low) << c.stars << "/" << c.month;
        EXPECT_LE(high, c.high) << c.stars << "/" << c.month;
        // The lowest and highest draws must come within 15 of the bounds, so the whole range is
        // reached and not merely respected.
        EXPECT_LT(low, c.low + 15);
        EXPECT_GT(high, c.high - 15);
    }
}

TEST(GuestTypes, ASuiteForTypeFourteenNeedsPoolAndCinema) {
    testing::TestGame t;
    t.Found(1);
    t.Fill(kSuite, 10, 10, 2, 2);
    t.Fill(kPool, 12, 12, 2, 2);
    int32_t counter = 0;
    const AmenityMarks::Mask wishes = GuestTypeOf(14).wishes;
    // A pool alone is not enough for this guest; the cinema added below turns the refusal into an
    // acceptance.
    EXPECT_FALSE(t.CheckInOne(kSuite, 800000, 180, counter, wishes).accepted);
    t.Fill(kCinema, 14, 15, 2, 3);
    EXPECT_TRUE(t.CheckInOne(kSuite, 800000, 180, counter, wishes).accepted);
}

TEST(GuestTypes, CarsParkOnlyWhereThereIsRoom) {
    for (const int carParks : {0, 1}) {
        testing::TestGame t;
        t.Found(1);
        t.game.state.stars = 5; // guests of types 8 and up, who mostly come by car
        t.Fill(kEmptyRoom, 1, 1, 2, 5);
        t.Fill(kLuxuryDouble, 2, 30, 2, 9);
        t.Fill(kLuxurySingle, 31, 60, 2, 9);
        t.Fill(kLounge, 0, 0, 6, 9);
        t.Fill(kCasino, 61, 61, 2, 9);
        if (carParks) t.Fill(kCarPark, -1, -1, 1, 1); // 100 places
        t.SetTime(10, 58);
        SimulationTick(t.game, true);
        const GameState& s = t.game.state;
        int byCar = 0;
        for (int f = 0; f <= 100; ++f)
            for (int c = 1; c <= 100; ++c)
                byCar += t.game.grid.occupiedGrid(f, c) == 2;
        EXPECT_EQ(byCar, s.carsParked) << carParks;
        // Without a car park the capacity is expected to be 0, so no car may be parked.
        EXPECT_LE(s.carsParked, s.parkingCapacity) << carParks;
        EXPECT_GT(s.guestCount[2] + s.guestCount[3], 0) << carParks;
        if (carParks) {
            EXPECT_GT(s.carsParked, 0);
        }
    }
}

} // namespace
} // namespace velmora
