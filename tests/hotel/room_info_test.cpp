// The room information: subjects and anchors, the room texts and figures, occupancy, building
// progress, the fence, the advertising sign with its payout and cooldown, and odd cells.
#include "hotel/room_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// A founded Bella Vista hotel ($ 20.000, no stars): single rooms on floor 1 in columns 2, 4, 5,
// a double room in column 3, the entrance at (0, 2) and the kitchen at (0, 3).
class RoomInfoTest : public ::testing::Test {
protected:
    // Founds chain 1 on difficulty 1 before each test.
    void SetUp() override { t.Found(1, 1); }
    // Besides returning the panel, ShowRoomInfo updates t.game.infoSubject and plays the room's
    // sound, which the tests check afterwards.
    RoomInfoPanel Show(int floor, int column) { return ShowRoomInfo(t.game, floor, column); }
    // True if `name` was played at any point, not only last.
    bool Played(const std::string& name) const {
        return std::find(t.sound.played.begin(), t.sound.played.end(), name) != t.sound.played.end();
    }
    // A site building `code` over width x height cells below its top-left cell.
    void AddSite(int code, int width, int height, int topFloor, int leftColumn, int left, int total) {
        ConstructionSite site;
        site.roomCode = code;
        site.minutesLeft = left;
        site.minutesTotal = total;
        site.width = static_cast<int16_t>(width);
        site.height = static_cast<int16_t>(height);
        site.topFloor = static_cast<int16_t>(topFloor);
        site.leftColumn = static_cast<int16_t>(leftColumn);
        grid.constructionSites.push_back(site);
        for (int f = topFloor; f > topFloor - height; --f)
            for (int c = leftColumn; c < leftColumn + width; ++c) {
                grid.roomGrid(f, c) = kConstructionSite;
                grid.siteGrid(f, c) = static_cast<int16_t>(grid.SiteCount());
            }
    }

    TestGame t;
    HotelGrid& grid = t.game.grid;
    GameState& state = t.game.state;
};

TEST_F(RoomInfoTest, EveryCellOfACinemaOrSportsHallNamesItsTopLeftCell) {
    // The first Fill makes a cinema on floors 1-2, columns 6-7; the second, at columns 10-11, is
    // the one clicked at the end.
    t.Fill(kCinema, 1, 2, 6, 7);
    t.Fill(kCinema, 1, 2, 10, 11);
    t.Fill(kSportsHall, 3, 3, 6, 9); // two halls side by side: 6-7 and 8-9
    struct Case {
        Cell clicked;
        std::string subject;
    };
    // Every cell of the cinema reports floor 2, column 6, which is the higher floor and the left
    // column, with a size of 2 by 2; the hall cells on floor 3 report the left column of their own
    // pair, 6 or 8, with a size of 2 by 1.
    const Case cases[] = {
        {{2, 6}, "2,6,2,2,-1"}, {{2, 7}, "2,6,2,2,-1"}, {{1, 6}, "2,6,2,2,-1"},
        {{1, 7}, "2,6,2,2,-1"}, {{3, 7}, "3,6,2,1,-1"}, {{3, 9}, "3,8,2,1,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        const RoomInfoPanel panel = Show(c.clicked.floor, c.clicked.column);
        EXPECT_EQ(t.game.infoSubject, c.subject);
        // std::stoi reads the leading floor of the subject string, which the panel's floor must
        // match.
        EXPECT_EQ(panel.floor, std::stoi(c.subject));
    }
    const RoomInfoPanel cinema = Show(1, 11);
    EXPECT_EQ(cinema.title, "Kino");
    EXPECT_EQ(cinema.Body(), "Hier können deine Besucher die Klassiker und aktuelle Filme sehen.\r\n"
                             "Eintrittsgeld: $ 15\r\nPlätze verfügbar: 300\r\nRadius: 20");
    EXPECT_TRUE(Played("kino.ogg"));
}

TEST_F(RoomInfoTest, GuestRoomsShowTheirPriceAndHowLongTheyAreBooked) {
    struct Case {
        int16_t nights;
        int16_t occupied;
        const char* occupancy;
        int picture;
    };
    // The occupancy text follows the nights left, while the picture follows the occupied mark.
    const Case cases[] = {
        {0, 0, "Das Zimmer ist frei.", 11},
        // A guest marked without nights left still reads as free; the picture follows the mark.
        {0, 1, "Das Zimmer ist frei.", 12},
        {1, 1, "Das Zimmer ist noch für einen Tag gebucht.", 12},
        {7, 2, "Das Zimmer ist noch für 7 Tage gebucht.", 12},
    };
    // Stars are set once for all cases, so the price line is the same in each.
    state.stars = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occupancy);
        grid.nightsGrid(1, 2) = c.nights;
        grid.occupiedGrid(1, 2) = c.occupied;
        const RoomInfoPanel panel = Show(1, 2);
        EXPECT_TRUE(panel.guestRoom);
        EXPECT_EQ(panel.picture, c.picture);
        EXPECT_EQ(panel.Body(),
                  std::string("Ein normales Hotelzimmer für eine Person. Preis: $ 180 pro Tag\r\n") + c.occupancy);
    }
    // The subject names the single cell clicked, (1, 2), with a size of 1 by 1.
    EXPECT_EQ(t.game.infoSubject, "1,2,1,1,-1");
}

TEST_F(RoomInfoTest, LockedRoomsTickTheBoxAndOnlyLockableRoomsHaveOne) {
    // A lock value of -1 reads as locked.
    grid.lockedGrid(1, 3) = -1;
    const RoomInfoPanel locked = Show(1, 3);
    EXPECT_TRUE(locked.lockable);
    EXPECT_TRUE(locked.locked);

    // The entrance has no lock box, and its subject ends in 0 where the guest room's ended in -1.
    const RoomInfoPanel entrance = Show(0, 2);
    EXPECT_FALSE(entrance.lockable);
    EXPECT_FALSE(entrance.locked);
    EXPECT_EQ(t.game.infoSubject, "0,2,1,1,0");
    EXPECT_TRUE(Played("Treff.ogg"));
}

TEST_F(RoomInfoTest, LeisureEstimatesFollowTheStars) {
    t.Fill(kKiosk, 3, 3, 2, 2);
    t.Fill(kCasino, 3, 3, 3, 3);
    t.Fill(kPool, 3, 3, 4, 4);
    struct Case {
        int16_t stars;
        Cell cell;
        const char* estimate;
    };
    const Case cases[] = {
        {0, {3, 2}, "$ 7 pro Tag"},
        {0, {3, 3}, "$ 60 pro Tag"},
        {0, {3, 4}, "$ 40 pro Tag"},
        {5, {3, 2}, "$ 60 pro Tag"},
        {5, {3, 3}, "$ 881 pro Tag"},
        {5, {3, 4}, "$ 1.440 pro Tag"},
        // Below -1 stars the power has a negative base; the estimate stays a number.
        {-5, {3, 3}, "$ 0 pro Tag"},
        {-32768, {3, 4}, "$ 0 pro Tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " " + c.estimate);
        state.stars = c.stars;
        const RoomInfoPanel panel = Show(c.cell.floor, c.cell.column);
        EXPECT_NE(panel.description.find(c.estimate), std::string::npos) << panel.description;
    }
    EXPECT_EQ(Show(3, 4).secondText, "Radius: 15");
}

TEST_F(RoomInfoTest, ColdStoreShowsTheFoodStoresSpace) {
    t.Fill(kColdStore, -1, -1, 2, 3);
    // Slot 4 is ignored: the used space is 1,000 + 2,000 + 3,000 + 500 = 6,500, so 275,000 − 6,500
    // leaves 268,500 free, and the 999,999 in slot 4 plays no part.
    state.foodStock = {0, 1000, 2000, 3000, 999999, 500}; // slot 4 is no kind of food
    const RoomInfoPanel panel = Show(-1, 3);
    EXPECT_EQ(panel.secondText, "Gesamter Platz: 275.000\r\nDavon verfügbar: 268.500");
    EXPECT_TRUE(Played("Kühlraum.ogg"));
}

TEST_F(RoomInfoTest, SitesShowTheRoomTheyBecomeWithTimeAndProgress) {
    // With 1,080 of 1,440 minutes left, 1,080 / 60 gives 18 hours and 100 − 1,080 / 1,440 × 100
    // gives 25% progress. The site covers floors 4 and 3 in columns 6 and 7, so (3, 7) is its
    // bottom-right cell.
    AddSite(kCinema, 2, 2, 4, 6, 1080, 1440);
    const RoomInfoPanel panel = Show(3, 7);
    EXPECT_EQ(panel.title, "Kino");
    EXPECT_EQ(panel.picture, 48);
    EXPECT_FALSE(panel.lockable);
    EXPECT_EQ(panel.Body(), "Dieser Raum wird noch gebaut.\r\nRestliche Bauzeit: 18 Stunden\r\nFortschritt: 25%");
    // A site's subject names the site's number and size instead of a cell.
    EXPECT_EQ(t.game.infoSubject, "build,1,2,2,0");

    // The second site gets number 2, which its subject shows.
    AddSite(kSportsHall, 2, 1, 5, 6, 100, 200);
    Show(5, 7);
    EXPECT_EQ(t.game.infoSubject, "build,2,2,1,0");
}

TEST_F(RoomInfoTest, BuildingTimeReadsInMinutesHoursOrDays) {
    struct Case {
        int32_t left;
        int32_t total;
        const char* text;
    };
    // Up to 60 minutes the time reads in minutes, from 61 up to 1,440 in whole hours, from 1,441
    // up to 2,880 as one day, and from 2,881 in days. The progress is rounded, so 61 of 1,440
    // minutes left gives 96%.
    const Case cases[] = {
        {60, 1440, "Restliche Bauzeit: 60 Minuten\r\nFortschritt: 96%"},
        {61, 1440, "Restliche Bauzeit: 1 Stunden\r\nFortschritt: 96%"},
        {1440, 1440, "Restliche Bauzeit: 24 Stunden\r\nFortschritt: 0%"},
        {1441, 2880, "Restliche Bauzeit: Ein Tag.\r\nFortschritt: 50%"},
        {2880, 2880, "Restliche Bauzeit: Ein Tag.\r\nFortschritt: 0%"},
        {2881, 5760, "Restliche Bauzeit: 2 Tage\r\nFortschritt: 50%"},
        {10080, 10080, "Restliche Bauzeit: 7 Tage\r\nFortschritt: 0%"},
        // 100 − 2/3 × 100 = 33.33...: the progress is rounded.
        {2, 3, "Restliche Bauzeit: 2 Minuten\r\nFortschritt: 33%"},
        // A record without a total shows no progress instead of dividing by zero.
        {30, 0, "Restliche Bauzeit: 30 Minuten\r\nFortschritt: 0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(SiteProgressText(c.left, c.total), c.text);
    }
}

TEST_F(RoomInfoTest, SiteCellWithoutARecordStaysAPlainSite) {
    grid.roomGrid(3, 6) = kConstructionSite;
    // With no record behind the number, the cell falls back to a plain one-cell subject and a text
    // without time or progress.
    grid.siteGrid(3, 6) = 9; // no such site
    const RoomInfoPanel panel = Show(3, 6);
    EXPECT_EQ(panel.Body(), "Dieser Raum wird noch gebaut.");
    EXPECT_EQ(t.game.infoSubject, "3,6,1,1,0");
}

TEST_F(RoomInfoTest, SignPaysOnceAndThenTellsWhenItPaysAgain) {
    const double before = state.money;
    // The first click on the sign at (0, 101) pays $ 2,000 at 0 stars, books it as income, logs it
    // at the sign's cell and starts the cooldown at 32,767.
    const RoomInfoPanel paid = Show(0, 101);
    EXPECT_EQ(paid.title, "Quorvex Werbung");
    EXPECT_EQ(paid.Body(), "Das ist ein Schild mit Quorvex Werbung. Und jetzt holst du deine Werbeeinnahmen ab...\r\n"
                           "+ $ 2.000!");
    EXPECT_EQ(state.money, before + 2000);
    EXPECT_EQ(state.dailyIncome[31], 2000);
    EXPECT_EQ(state.billboardCooldown, 32767);
    EXPECT_EQ(t.sound.played.back(), "Cheat.ogg");
    const LogEntry& entry = t.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Cheater! Deine Werbeeinnahmen betragen $ 2.000.");
    EXPECT_EQ(entry.icon, 1);
    EXPECT_EQ(entry.floor, 0);
    EXPECT_EQ(entry.column, 101);
    EXPECT_EQ(t.game.infoSubject, "0,101,1,1,0");

    struct Case {
        int16_t cooldown;
        const char* when;
    };
    // The wait reads in days from 2,880 on, with the count truncated (32,767 / 1,440 = 22.75 gives
    // 22), as "morgen" from 1,440 to 2,879, and as "nachher" below that.
    const Case cases[] = {
        {32767, "wieder in 22 Tagen abholen!"}, {2880, "wieder in 2 Tagen abholen!"}, {2879, "morgen wieder abholen!"},
        {1440, "morgen wieder abholen!"},       {1439, "nachher wieder abholen!"},    {2, "nachher wieder abholen!"},
    };
    const std::size_t logSize = t.game.eventLog.Count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown);
        state.billboardCooldown = c.cooldown;
        EXPECT_EQ(Show(0, 101).description,
                  std::string("Das ist ein Schild mit Quorvex Werbung. Du kannst deine Werbeeinnahmen erst ") + c.when);
        EXPECT_EQ(t.sound.played.back(), "info.ogg");
    }
    // While the cooldown runs, clicks neither pay nor log.
    EXPECT_EQ(state.money, before + 2000);
    EXPECT_EQ(t.game.eventLog.Count(), logSize);
}

TEST_F(RoomInfoTest, SignPaysAgainOnceTheTickHasRunTheCooldownDown) {
    Show(0, 101);
    // Setting the cooldown to 0 by hand lets the sign pay again, now at the 3-star amount.
    state.billboardCooldown = 0;
    state.stars = 3;
    const double before = state.money;
    Show(0, 101);
    EXPECT_EQ(state.money, before + 89442);
}

TEST(RoomInfoPayout, GrowsWithTheStarsAndStaysWithinTheMoneyCap) {
    struct Case {
        int16_t stars;
        double amount;
    };
    // The payout rises with the stars, is capped at kMoneyCap for the largest star count and is 0
    // for the most negative one.
    const Case cases[] = {
        {0, 2000}, {3, 89442}, {5, 1126907}, {6, 4000000}, {32767, kMoneyCap}, {-32768, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        EXPECT_EQ(AdvertisingPayout(c.stars), c.amount);
    }
}

TEST_F(RoomInfoTest, FenceStandsRightOfThePlotUntilAllLandIsOwned) {
    // With land width 9, the fence stands in column 10.
    const RoomInfoPanel fence = Show(0, 10);
    EXPECT_EQ(fence.title, "Grenze");
    EXPECT_EQ(fence.picture, 34);
    EXPECT_EQ(fence.Body(), "Das ist der Grenzzaun des von dir gemieteten Territoriums.\r\n"
                            "In der Hotel-Verwaltung kannst du weiteres Land kaufen.");
    EXPECT_EQ(t.game.infoSubject, "0,10,1,1,0");

    // Once the plot reaches 100 columns the fence is gone and (0, 10) is plain air; the cooldown
    // is set above 0 so that showing the sign does not pay.
    state.landWidth = 100;
    state.billboardCooldown = 5;
    EXPECT_EQ(Show(0, 101).title, "Quorvex Werbung");
    EXPECT_EQ(Show(0, 10).title, "Unbekannt"); // empty air of the plot
}

TEST_F(RoomInfoTest, KitchenOpensTheFoodOrderInsteadOfAPanel) {
    const RoomInfoPanel first = Show(0, 3);
    // The first kitchen click only opens the food order, since there is no panel yet to close.
    EXPECT_EQ(first.action, RoomInfoAction::kOpenFoodOrder);
    EXPECT_FALSE(first.closePanel);
    EXPECT_EQ(t.frontend.foodOrdersOpened, 1);

    // A guest room is shown first, so the next kitchen click has a panel to close and clears the
    // subject.
    Show(1, 2);
    const RoomInfoPanel second = Show(0, 4);
    EXPECT_TRUE(second.closePanel);
    EXPECT_EQ(t.game.infoSubject, "");
    EXPECT_EQ(t.frontend.foodOrdersOpened, 2);
}

TEST_F(RoomInfoTest, CellsAnywhereAroundTheGridAreSafe) {
    // The widths run from the most negative to the largest int16_t, and the floors and columns lie
    // on and past every edge; the loop has no expectations and passes as long as every Show
    // returns.
    const int16_t widths[] = {-32768, -3, 0, 9, 99, 100, 150, 32767};
    for (int16_t width : widths) {
        state.landWidth = width;
        for (int floor = -3; floor <= 101; floor += 1)
            for (int column : {-2, -1, 0, 1, 50, 100, 101, 102})
                Show(floor, column);
    }
    state.landWidth = 9;
    // Floor 101 lies above the grid; the panel calls it unknown, and the subject keeps the clicked
    // coordinates.
    const RoomInfoPanel outside = Show(101, 5);
    EXPECT_EQ(outside.title, "Unbekannt");
    EXPECT_EQ(outside.description, "Da hat wohl jemand gecheatet? ;-)");
    EXPECT_FALSE(outside.lockable);
    EXPECT_EQ(t.game.infoSubject, "101,5,1,1,0");
}

TEST_F(RoomInfoTest, RoomsOfEveryKindHaveTheirSoundsAndPictures) {
    struct Case {
        int code;
        const char* sound; // nullptr: silent
        int picture;
        bool lockable;
    };
    // Code 57, which has no named constant, shows like the fixed cell: picture 32, no sound and no
    // lock box.
    const Case cases[] = {
        {kLounge, "Treff.ogg", 8, true},  {kCarPark, "engine.ogg", 6, true}, {kSportsHall, "sportmix.ogg", 43, true},
        {kEmptyRoom, nullptr, 25, false}, {kElevatorB, nullptr, 21, true},   {kFixedCell, nullptr, 32, false},
        {57, nullptr, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        grid.roomGrid(4, 4) = c.code;
        t.sound.played.clear();
        const RoomInfoPanel panel = Show(4, 4);
        EXPECT_EQ(panel.picture, c.picture);
        EXPECT_EQ(panel.lockable, c.lockable);
        if (c.sound) {
            EXPECT_EQ(t.sound.played, std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(t.sound.played.empty());
        }
    }
}

} // namespace
} // namespace velmora
