// Build and demolish mode: entering and leaving them, the site limit and the blocked game.
#include "hotel/build_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// The kiosk as the build menu offers it on "Mittel".
const BuildMenuEntry kKioskEntry{"Kiosk ($ 3.125)", "3125|0|12|5|0|100|1|1|1584", true};

// Founds a hotel and gives the build menu an empty entry 0, the kiosk as entry 1 and a "-"
// separator as entry 2; tests click by these indices.
class BuildModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Found(1, 2);
        t.game.buildMenu = {BuildMenuEntry{}, kKioskEntry, BuildMenuEntry{"-", "", true}};
    }
    // Appends default sites; the first placed site is number 1, so slot 0 holds no site and
    // resize(1) leaves none.
    void AddSites(int count) { t.game.grid.constructionSites.resize(t.game.grid.constructionSites.size() + count); }
    TestGame t;
};

// The game counts as blocked while no hotel is founded, and on the month's last day from 15:00
// until 15:29, as the cases check for March.
TEST_F(BuildModeTest, GameIsBlockedWithoutAHotelAndDuringTheInspection) {
    struct Case {
        int day, hour, minute;
        bool blocked;
    };
    // March has 31 days; the inspection runs on its last day from 15:00 to 15:29.
    const Case cases[] = {
        {31, 15, 0, true},   {31, 15, 28, true}, {31, 15, 30, false},
        {31, 14, 58, false}, {30, 15, 0, false}, {1, 15, 10, false},
    };
    // The cases rely on the founded game being in March, whose last day is 31.
    ASSERT_EQ(t.game.state.gameMonth, 3);
    for (const Case& c : cases) {
        t.game.state.gameDay = static_cast<int16_t>(c.day);
        t.SetTime(c.hour, c.minute);
        EXPECT_EQ(GameBlocked(t.game), c.blocked) << c.day << " " << c.hour << ":" << c.minute;
    }

    TestGame fresh;
    EXPECT_TRUE(GameBlocked(fresh.game));
}

// The limit is 20 × (stars + 1)²: one star gives 20 × 4 = 80, five stars 20 × 36 = 720.
TEST(MaxSites, GrowsWithTheSquareOfTheStars) {
    const std::pair<int16_t, int> cases[] = {{0, 20}, {1, 80}, {2, 180}, {3, 320}, {4, 500}, {5, 720}};
    for (const auto& [stars, max] : cases)
        EXPECT_EQ(MaxSites(stars), max) << stars;
}

TEST_F(BuildModeTest, SiteLimitRefusesOnceTheLimitIsReached) {
    struct Case {
        int16_t stars;
        int sites;
        bool reached;
        const char* message;
    };
    const Case cases[] = {
        {0, 19, false, ""},
        {0, 20, true, "Du kannst mit 0 Sternen maximal 20 Räume gleichzeitig bauen."},
        {1, 79, false, ""},
        {1, 80, true, "Du kannst mit einem Stern maximal 80 Räume gleichzeitig bauen."},
        {2, 180, true, "Du kannst mit 2 Sternen maximal 180 Räume gleichzeitig bauen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Shrinking back to slot 0 drops the previous case's sites before the new count is added.
        t.game.grid.constructionSites.resize(1);
        AddSites(c.sites);
        t.game.state.stars = c.stars;
        t.frontend.messages.clear();
        // The click itself checks the limit and shows the message; SiteLimitReached with false
        // shows none, as the next test also finds.
        BuildMenuEntryClicked(t.game, 1);

        EXPECT_EQ(SiteLimitReached(t.game, false), c.reached);
        // A reached limit leaves build mode off, whether the click refused it or the check ended
        // it.
        EXPECT_EQ(t.game.build.buildFlag, !c.reached);
        if (c.reached) {
            ASSERT_EQ(t.frontend.messages.size(), 1u);
            EXPECT_EQ(t.frontend.messages[0].text, c.message);
            EXPECT_EQ(t.frontend.messages[0].title, "Velmora");
            EXPECT_EQ(t.frontend.messages[0].styleOrMood, 64);
        } else {
            EXPECT_TRUE(t.frontend.messages.empty());
        }
        ExitBuildModes(t.game);
    }
}

TEST_F(BuildModeTest, SiteLimitEndsBuildModeEvenWithoutAMessage) {
    BuildMenuEntryClicked(t.game, 1);
    ASSERT_TRUE(t.game.build.buildFlag);
    AddSites(20);
    EXPECT_TRUE(SiteLimitReached(t.game, false));
    EXPECT_FALSE(t.game.build.buildFlag);
    // No message here, since the click came before the sites were added and the later check was
    // asked with false.
    EXPECT_TRUE(t.frontend.messages.empty());
}

TEST_F(BuildModeTest, MenuEntryEntersBuildModeWithTheRoomOfItsTag) {
    BuildMenuEntryClicked(t.game, 1);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Mouseover.wav"});
    const BuildMode& mode = t.game.build;
    ASSERT_TRUE(mode.buildFlag);
    EXPECT_FALSE(mode.demolishFlag);
    // The description holds the tag's values in another order: 1584, the last tag field, comes
    // first and the price 3125 sixth.
    EXPECT_EQ(mode.description.Text(), "1584|5|12|0|100|3125|1|1");
    EXPECT_EQ(t.frontend.statusTexts.back(), kBuildModeStatus);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Build);
    EXPECT_TRUE(t.frontend.previewBlinking);
    // Build mode pauses the game; leaving it resumes the speed it had.
    EXPECT_EQ(t.game.state.speedLevel, 0);

    ExitBuildModes(t.game);
    EXPECT_FALSE(mode.buildFlag);
    EXPECT_EQ(mode.description.Text(), BuildDescription{}.Text());
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Normal);
    EXPECT_FALSE(t.frontend.previewBlinking);
    // Leaving restores the speed 2 that the founded game had before the pause.
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

TEST_F(BuildModeTest, BuildModeLeavesAPausedGamePaused) {
    SetSpeed(t.game, 0);
    BuildMenuEntryClicked(t.game, 1);
    ExitBuildModes(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

TEST_F(BuildModeTest, SeparatorAndBlockedGameDoNotEnterBuildMode) {
    // The "-" entry is a separator and does nothing.
    BuildMenuEntryClicked(t.game, 2);
    EXPECT_FALSE(t.game.build.buildFlag);

    t.game.state.gameDay = 31;
    t.SetTime(15, 10);
    BuildMenuEntryClicked(t.game, 1);
    EXPECT_FALSE(t.game.build.buildFlag);
    // The blocked game refuses the click before any pause, so the speed stays 2.
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// Steps 3 and 4 accept only a single room and step 5 only a kiosk. An accepted room moves the
// tutorial on one step (3 → 4, 5 → 6); a refused one leaves it and shows a Tutorial box. Step 6
// lets any room through without change.
TEST_F(BuildModeTest, TutorialOnlyLetsTheAskedRoomBeBuilt) {
    struct Case {
        int16_t step;
        int code;
        bool entered;
        int16_t stepAfter;
        const char* message;
    };
    const Case cases[] = {
        {3, kDoubleRoom, false, 3, "Bitte baue ein normales Einzelzimmer!"},
        {4, kKiosk, false, 4, "Bitte baue ein normales Einzelzimmer!"},
        {3, kSingleRoom, true, 4, ""},
        {5, kSingleRoom, false, 5, "Bitte baue einen Kiosk!"},
        {5, kKiosk, true, 6, ""},
        {6, kCasino, true, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.code));
        t.game.tutorialStep = c.step;
        t.frontend.messages.clear();
        BuildDescription room;
        room.code = c.code;
        BuildRoom(t.game, room);
        EXPECT_EQ(t.game.build.buildFlag, c.entered);
        EXPECT_EQ(t.game.tutorialStep, c.stepAfter);
        // Only message boxes count here; the manager may speak up about the room picked.
        std::vector<ShownMessage> boxes;
        for (const ShownMessage& m : t.frontend.messages)
            if (m.kind == "message") boxes.push_back(m);
        if (c.entered) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Tutorial");
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].styleOrMood, 64);
        }
        ExitBuildModes(t.game);
    }
}

// Demolish mode pauses like the space key: the game stays paused when the mode ends, and the space key
// resumes it at the speed from before.
TEST_F(BuildModeTest, DemolishModeReplacesBuildModeAndPausesLikeTheSpaceKey) {
    // Speed 3 differs from the default 2, so the resumed speed shows it was remembered.
    SetSpeed(t.game, 3);
    BuildMenuEntryClicked(t.game, 1);
    t.game.infoSubject = "1,2,1,1,-1";
    EnterDemolishMode(t.game);
    EXPECT_FALSE(t.game.build.buildFlag);
    EXPECT_TRUE(t.game.build.demolishFlag);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Demolish);
    EXPECT_EQ(t.frontend.statusTexts.back(), kDemolishModeStatus);
    EXPECT_TRUE(t.game.infoSubject.empty()) << "the room information closes";
    EXPECT_EQ(t.game.state.speedLevel, 0);

    ExitBuildModes(t.game);
    EXPECT_FALSE(t.game.build.demolishFlag);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    TogglePause(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 3);
    TogglePause(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

TEST_F(BuildModeTest, TogglePauseResumesAtNormalSpeedWhenNothingWasPaused) {
    // SetSpeed(0) leaves no earlier speed to return to, so the space key resumes at 2.
    SetSpeed(t.game, 0);
    TogglePause(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 2);
    t.game.state.money = kNoGameMoney;
    TogglePause(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 2) << "nothing while no hotel is loaded";
}

} // namespace
} // namespace velmora
