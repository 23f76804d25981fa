/*
 * Tests RoomBalance, which compares single rooms to double rooms and returns a band from -2 to 2.
 * Suites count on both sides. The difficulty shifts the bands: 10/9 gives 0 at difficulty 1 but 1
 * at difficulty 3.
 */
#include "business/room_balance.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace velmora {
namespace {

TEST(RoomBalance, RatioBandsByDifficulty) {
    struct Case {
        int singles, doubles, difficulty, expected;
    };
    for (const Case c : {Case{10, 10, 1, 0},
                         {7, 10, 1, -2},
                         {10, 9, 1, 0},
                         {9, 10, 1, 0},
                         {8, 10, 1, -1},
                         {10, 8, 1, 1},
                         {10, 7, 1, 2},
                         {10, 9, 3, 1},
                         {0, 0, 1, -2}}) {
        testing::TestGame t;
        t.Found(1);
        // Emptying the starter rooms leaves only the rooms each case fills.
        t.Fill(kEmptyAir, 1, 1, 2, 5);
        if (c.singles) t.Fill(kSingleRoom, 10, 10, 1, c.singles);
        if (c.doubles) t.Fill(kDoubleRoom, 11, 11, 1, c.doubles);
        t.game.state.difficulty = c.difficulty;
        EXPECT_EQ(RoomBalance(t.game), c.expected) << c.singles << "/" << c.doubles << " d" << c.difficulty;
    }
}

TEST(RoomBalance, SuitesCountAsBoth) {
    const RoomMix mix{5, 5};
    // Five of each kind gives a ratio of exactly 1.0.
    EXPECT_EQ(BalanceRatio(mix), 1.0f);
    testing::TestGame t;
    t.Found(1);
    t.Fill(kSuite, 1, 1, 2, 5);
    EXPECT_EQ(RoomBalance(t.game), 0);
}

} // namespace
} // namespace velmora
