#include "online/progress_bar.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ProgressBarTest, PercentAndFillFollowTheValueWithinItsRange) {
    struct Case {
        int64_t value, minimum, maximum;
        int percent, fill;
    };
    const Case cases[] = {
        {0, 0, 1000, 0, 0},                                 // nothing yet: neither bar nor text
        {5, 0, 1000, 1, 2},                                 // 0.5 % rounds up
        {500, 0, 1000, 50, 100}, {1500, 0, 1000, 100, 200}, // more than announced stays full
        {-5, 0, 1000, 0, 0},     {700, 0, 0, 100, 0}, // no length announced: the clamp leaves 0, the percent says full
    };
    for (const Case& c : cases) {
        const ProgressBar bar = ProgressFor(c.value, c.minimum, c.maximum, 200);
        EXPECT_EQ(bar.percent, c.percent) << c.value << " of " << c.maximum;
        EXPECT_EQ(bar.fillWidth, c.fill) << c.value << " of " << c.maximum;
    }
}

} // namespace
} // namespace velmora
