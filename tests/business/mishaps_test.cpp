/*
 * Tests TriggerMishap against a fixture hotel with one sleeping guest. Each mishap raises
 * mishapCount. Once the count reaches the limit for the current star level, one star is taken and
 * the count drops to count minus limit plus one. The traced limits are 1 at five stars, 2 at four,
 * 3 at three and 6 at zero, where the game is lost. The tests also check the messages, the sound
 * and the log entry that a mishap produces.
 */
#include "business/mishaps.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace velmora {
namespace {

struct MishapTest : ::testing::Test {
    testing::TestGame t;
    GameState& s = t.game.state;
    void SetUp() override {
        t.Found(1);
        s.guestCount[0] = 1; // someone sleeps here
    }
    // Manager messages are reduced to the word "manager", so the order check does not depend on
    // their titles.
    std::vector<std::string> MessageTitles() const {
        std::vector<std::string> titles;
        for (const auto& m : t.frontend.messages)
            titles.push_back(m.kind == "manager" ? "manager" : m.title);
        return titles;
    }
};

TEST_F(MishapTest, NightWorkWithoutGuestsDisturbsNobody) {
    // With every guest count at zero, night work is not counted and shows nothing.
    s.guestCount.fill(0);
    TriggerMishap(t.game, kMishapNightWork);
    EXPECT_EQ(s.mishapCount, 0);
    EXPECT_TRUE(t.frontend.messages.empty());
}

TEST_F(MishapTest, FirstMishapCountsShowsTheTailAndTheManagerHint) {
    TriggerMishap(t.game, kMishapFood);
    EXPECT_EQ(s.mishapCount, 1);
    ASSERT_EQ(MessageTitles(), (std::vector<std::string>{"Panne!", "manager"}));
    EXPECT_EQ(t.frontend.messages[0].text, "Die Nahrungsmittel werden knapp. Du musst schnell nachbestellen!\r\n\r\n"
                                           "Das gibt eine Panne!\r\n» Bei 6 Pannen hast du verloren!");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 48);
    EXPECT_EQ(t.sound.played.back(), "Error2.ogg");
    const LogEntry& entry = t.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Achtung, Panne! Die Nahrungsmittel werden knapp!");
    EXPECT_EQ(entry.icon, 10);
    // The position of this entry comes from the founded hotel, not from the mishap.
    EXPECT_EQ(entry.PositionText(), "0 / 3");

    TriggerMishap(t.game, kMishapCarPark);
    // A second mishap adds one message, for three in all, because the manager hint is not shown
    // again.
    EXPECT_EQ(t.frontend.messages.size(), 3u); // the hint comes only once
}

TEST_F(MishapTest, TheLimitTakesAStarAndLeavesOneMishap) {
    s.stars = 3;
    s.mishapCount = 2;
    // At three stars the limit is 3, so 2 + 1 reaches it: a star goes and 3 - 3 + 1 = 1 mishap is
    // left.
    TriggerMishap(t.game, kMishapOccupiedRoom);
    EXPECT_EQ(s.stars, 2);
    EXPECT_EQ(s.mishapCount, 1);
    ASSERT_GE(t.frontend.messages.size(), 2u);
    EXPECT_EQ(t.frontend.messages[1].text, "Du hast 3 Pannen... Oje, oje!\r\n\r\nJetzt müssen wir dir wohl einen "
                                           "Stern abnehmen...\r\nPass' bitte etwas besser auf, okay?");
}

TEST_F(MishapTest, EveryMishapAtFiveAndFourStarsCostsExactlyOneStar) {
    s.stars = 5;
    // At five stars the limit is 1, so the first mishap costs a star at once and leaves 1 - 1 + 1
    // = 1.
    TriggerMishap(t.game, kMishapNightWork);
    EXPECT_NE(t.frontend.messages[0].text.find("» Bei einer Panner verlierst du einen Stern!"), std::string::npos);
    EXPECT_EQ(s.stars, 4);
    EXPECT_EQ(s.mishapCount, 1);

    s.mishapCount = 1; // limit 2 at four stars
    // At four stars 1 + 1 reaches the limit of 2, which gives three stars and 2 - 2 + 1 = 1
    // mishap.
    TriggerMishap(t.game, kMishapNightWork);
    EXPECT_EQ(s.stars, 3);
    EXPECT_EQ(s.mishapCount, 1);
}

TEST_F(MishapTest, UnpaidTaxesCountThreeMishaps) {
    struct Case {
        int stars, starsAfter, mishapsAfter;
    };
    // Three mishaps at once trace as follows. At 2 stars they stay below the limit, so the count
    // is 3. At 3 stars they reach the limit of 3 and leave 1. At 4 stars they leave 3 - 2 + 1 = 2.
    // At 5 stars they leave 3 - 1 + 1 = 3. Each case loses at most one star, and the negative
    // balance is set to 0.
    for (const Case c : {Case{2, 2, 3}, {3, 2, 1}, {4, 3, 2}, {5, 4, 3}}) {
        s.stars = static_cast<int16_t>(c.stars);
        s.mishapCount = 0;
        s.money = -500;
        TriggerMishap(t.game, kMishapUnpaidTaxes);
        EXPECT_EQ(s.money, 0);
        EXPECT_EQ(s.stars, c.starsAfter) << c.stars;
        EXPECT_EQ(s.mishapCount, c.mishapsAfter) << c.stars;
    }
}

TEST_F(MishapTest, SixthMishapAtZeroStarsEndsTheGame) {
    s.mishapCount = 5;
    // At zero stars the sixth mishap is the limit, so the game is lost and the game-over is played
    // once.
    TriggerMishap(t.game, kMishapFood);
    EXPECT_TRUE(s.gameLost);
    EXPECT_EQ(t.frontend.gameOversPlayed, 1);
    EXPECT_EQ(t.frontend.messages[1].text, "Du hast 6 Pannen... Oje, oje!\r\n\r\nPass' bitte etwas besser auf, okay?");
}

TEST_F(MishapTest, NothingHappensWithoutAHotel) {
    // kNoGameMoney marks that no hotel is running, and a mishap then counts nothing.
    s.money = kNoGameMoney;
    TriggerMishap(t.game, kMishapFood);
    EXPECT_EQ(s.mishapCount, 0);
}

} // namespace
} // namespace velmora
