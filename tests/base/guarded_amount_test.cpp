// The balance's guard: every change the game makes keeps it intact, a write behind its back does not.
#include "base/guarded_amount.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

TEST(GuardedAmount, OnlyAWriteFromOutsideBreaksIt) {
    GuardedAmount money{10000};
    money += 2500.0;
    money -= 100.5;
    GuardedAmount copy = money;
    EXPECT_EQ(static_cast<double>(copy), 12399.5);
    EXPECT_TRUE(copy.Intact());
    money = -0.0;
    EXPECT_TRUE(money.Intact());

    const double forged = 1e9;
    std::memcpy(static_cast<void*>(&money), &forged, sizeof forged);
    EXPECT_EQ(static_cast<double>(money), 1e9) << "the value lies where a memory editor looks for it";
    EXPECT_FALSE(money.Intact());
    money = 1e9; // the game itself may set any amount
    EXPECT_TRUE(money.Intact());
}

} // namespace
} // namespace velmora
