// Placing rooms: the placement rules, the price with its credits, the refusals, night work, and
// the sites growing into rooms.
#include "hotel/construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "hotel/build_mode.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// The defaults describe a single room: one cell, floors 1 to 100, price 1500 and 1440 minutes of
// building; cases override the fields in order.
struct Room {
    int code = kSingleRoom;
    int width = 1;
    int height = 1;
    int lowest = 1;
    int highest = 100;
    double price = 1500;
    int minutes = 1440;
};

// Copies the fields into the BuildDescription that BuildRoom takes and CanPlaceRoom reads from
// build mode.
BuildDescription Describe(const Room& room) {
    BuildDescription d;
    d.code = room.code;
    d.width = room.width;
    d.height = room.height;
    d.lowest = room.lowest;
    d.highest = room.highest;
    d.price = room.price;
    d.minutes = room.minutes;
    return d;
}

// A founded Bella Vista hotel ($ 20.000): floor 0 holds the fixed cell, entrance, kitchen and a
// shell in column 5; floor 1 four guest rooms; floor 2 four shells; columns 6 to 9 are empty air.
class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override { t.Found(1, 1); }
    void Build(const Room& room) { BuildRoom(t.game, Describe(room)); }
    // Sets the hovered cell before placing, since PlaceRoom takes its position from currentCell.
    void Place(int floor, int column) {
        t.game.build.currentCell = {floor, column};
        PlaceRoom(t.game);
    }
    // How often a sound has played so far in this test.
    int Sound(const std::string& name) const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), name));
    }
    TestGame t;
    HotelGrid& grid = t.game.grid;
    GameState& state = t.game.state;
};

// As the cases show, a room may go into a shell, or onto a shell or site below it. It may not go
// into a guest room or site, nor onto the fixed cell or empty air. Column 0 is never built on,
// column 1 only underground, and the plot ends after column 9.
TEST_F(ConstructionTest, PlacementRules) {
    // Adds the fixed cell, a site and a shell on floor 0 to the right of the hotel, and a shell
    // underground at column 3.
    grid.roomGrid(0, 6) = kFixedCell;
    grid.roomGrid(0, 7) = kConstructionSite;
    grid.roomGrid(0, 8) = kEmptyRoom;
    grid.roomGrid(-1, 3) = kEmptyRoom;
    const Room single{};
    const Room groundFloor{kLounge, 1, 1, 0, 100};
    const Room coldStore{kColdStore, 1, 1, -2, 0};
    const Room shell{kEmptyRoom, 1, 1, -2, 100};
    // The cases refuse a shell exactly when its bottom-right cell is already a shell: the wide
    // shell at (−1, 2) ends on the shell at (−1, 3), while the one at (−1, 3) ends on (−1, 4).
    const Room wideShell{kEmptyRoom, 2, 1, -2, 100};
    const Room tallShell{kEmptyRoom, 1, 2, -2, 100};
    const Room hall{kSportsHall, 2, 1, 0, 100};
    // A room of two floors extends downwards from its cell: at floor 1 the cinema's bottom is
    // floor 0, its lowest allowed, but at floor 0 it would reach floor −1.
    const Room cinema{kCinema, 2, 2, 0, 100};
    struct Case {
        const char* what;
        Room room;
        int floor, column;
        bool fits;
    };
    const Case cases[] = {
        {"on a shell", single, 3, 2, true},
        {"into a shell", single, 2, 3, true},
        {"into a guest room", single, 1, 2, false},
        {"into a construction site", groundFloor, 0, 7, false},
        {"column 1 above ground", groundFloor, 0, 1, false},
        {"column 1 underground", shell, -1, 1, true},
        {"column 0", shell, -1, 0, false},
        {"last column of the plot", groundFloor, 0, 9, true},
        {"beyond the plot", groundFloor, 0, 10, false},
        {"on the fixed cell", single, 1, 6, false},
        {"on a construction site", single, 1, 7, true},
        {"on a shell on floor 0", single, 1, 8, true},
        {"on empty air", single, 1, 9, false},
        {"below the lowest floor", single, 0, 9, false},
        {"above the highest floor", coldStore, 1, 8, false},
        {"on the highest floor", coldStore, 0, 9, true},
        {"two floors, bottom on the lowest floor", cinema, 1, 8, true},
        {"two floors, bottom below the lowest floor", cinema, 0, 8, false},
        {"two columns, one over the kitchen", hall, 0, 4, false},
        {"two columns, one resting on air", Room{kSportsHall, 2, 1, 1, 100}, 1, 8, false},
        {"two columns, resting on a site and a shell", Room{kSportsHall, 2, 1, 1, 100}, 1, 7, true},
        {"shell onto a shell", shell, 0, 8, false},
        {"shell onto air", shell, 0, 9, true},
        {"wide shell whose right cell is a shell", wideShell, -1, 2, false},
        {"wide shell whose left cell is a shell", wideShell, -1, 3, true},
        {"tall shell whose bottom cell is a shell", tallShell, 1, 8, false},
        {"tall shell whose top cell is a shell", tallShell, -1, 3, true},
    };
    for (const Case& c : cases) {
        t.game.build.description = Describe(c.room);
        EXPECT_EQ(CanPlaceRoom(t.game, c.floor, c.column), c.fits) << c.what;
        // CanPlaceRoom records the checked cell in currentCell, whether it fits or not.
        EXPECT_EQ(t.game.build.currentCell, (Cell{c.floor, c.column})) << c.what;
    }
}

TEST_F(ConstructionTest, PlacingPaysAndStartsASite) {
    Build(Room{});
    Place(3, 2);

    // The price 1500 comes off the 20000. The site gets number 1 and its full time, and its cell
    // is locked with −1 and points to the site through siteGrid.
    EXPECT_EQ(state.money, 18500);
    ASSERT_EQ(grid.SiteCount(), 1);
    const ConstructionSite& site = grid.constructionSites[1];
    EXPECT_EQ(site.roomCode, kSingleRoom);
    EXPECT_EQ(site.minutesLeft, 1440);
    EXPECT_EQ(site.minutesTotal, 1440);
    EXPECT_EQ(site.price, 1500);
    EXPECT_EQ(site.topFloor, 3);
    EXPECT_EQ(site.leftColumn, 2);
    EXPECT_EQ(grid.roomGrid(3, 2), kConstructionSite);
    EXPECT_EQ(grid.siteGrid(3, 2), 1);
    EXPECT_EQ(grid.lockedGrid(3, 2), -1);
    const LogEntry& entry = t.game.eventLog.Entries().back();
    // Amounts are written with a dot between thousands.
    EXPECT_EQ(entry.text, "Normales Einzelzimmer wird gebaut. Kosten: $ 1.500");
    EXPECT_EQ(entry.icon, 7);
    EXPECT_EQ(entry.floor, 3);
    EXPECT_EQ(entry.column, 2);
    EXPECT_EQ(t.sound.played.back(), "Bauen.ogg");
    // By day build mode stays on for the next room.
    EXPECT_TRUE(t.game.build.buildFlag);
}

TEST_F(ConstructionTest, MultiCellSiteCoversItsFootprintDownwardsAndRightwards) {
    Build(Room{kCinema, 2, 2, 0, 100, 5000, 2880});
    // Anchored at (1, 6), the cinema takes columns 6–7 on floors 1 and 0, and nothing above or to
    // the right.
    Place(1, 6);
    ASSERT_EQ(grid.SiteCount(), 1);
    for (const Cell cell : {Cell{1, 6}, Cell{1, 7}, Cell{0, 6}, Cell{0, 7}}) {
        EXPECT_EQ(grid.roomGrid(cell.floor, cell.column), kConstructionSite);
        EXPECT_EQ(grid.siteGrid(cell.floor, cell.column), 1);
    }
    EXPECT_EQ(grid.roomGrid(2, 6), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(0, 8), kEmptyAir);
}

TEST_F(ConstructionTest, EmptyRoomsBuiltOverAreCreditedByDifficulty) {
    struct Case {
        int difficulty;
        double booked; // 1250 less 25 × factor for each of the two shells, fraction dropped
        const char* log;
    };
    const Case cases[] = {
        {1, 1200, "Gesellschaftsraum wird gebaut. Kosten: $ 1.200"},
        {2, 1187, "Gesellschaftsraum wird gebaut. Kosten: $ 1.187"},
        {3, 1162, "Gesellschaftsraum wird gebaut. Kosten: $ 1.162"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        TestGame g;
        g.Found(1, c.difficulty);
        g.Fill(kEmptyRoom, 0, 0, 7, 7); // shells in columns 5 and 7, empty air in 6
        // The lounge, three cells wide at (0, 5), spans two shells and one cell of air. On
        // difficulty 1 it books 1250 − 2 × 25 = 1200, while the site keeps the full 1250 as its
        // price.
        BuildRoom(g.game, Describe(Room{kLounge, 3, 1, 0, 100, 1250}));
        g.game.build.currentCell = {0, 5};
        PlaceRoom(g.game);
        ASSERT_EQ(g.game.grid.SiteCount(), 1);
        EXPECT_EQ(g.game.state.money, 20000 - c.booked);
        // The booked amount also goes to entry 31 of the day's expenses.
        EXPECT_EQ(g.game.state.dailyExpenses[31], c.booked);
        EXPECT_EQ(g.game.grid.constructionSites[1].price, 1250);
        EXPECT_EQ(g.game.eventLog.Entries().back().text, c.log);
    }
}

TEST_F(ConstructionTest, RefusedPlacementSoundsOncePerCell) {
    Build(Room{});
    // (5, 5) has nothing below to rest on, so it is refused. The error sound plays only when the
    // refused cell differs from the last one: 1 here, 2 at (5, 6) and 3 back at (5, 5).
    Place(5, 5);
    Place(5, 5); // the mouse moved within the same cell
    EXPECT_EQ(Sound("Error1.ogg"), 1);
    Place(5, 6);
    Place(5, 5);
    EXPECT_EQ(Sound("Error1.ogg"), 3);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(state.money, 20000);
    // A refused cell does not end build mode.
    EXPECT_TRUE(t.game.build.buildFlag);

    // The cell just built on is remembered too: clicking it again stays silent.
    t.sound.played.clear();
    Place(3, 2);
    // A site now fills (3, 2), so this click places nothing, and it stays silent because the cell
    // is unchanged.
    Place(3, 2);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Bauen.ogg"});
    EXPECT_EQ(grid.SiteCount(), 1);
}

TEST_F(ConstructionTest, NotEnoughMoneyEndsBuildMode) {
    struct Case {
        double money;
        int column; // 5 is a shell, 6 empty air
        const char* message;
    };
    // The money is checked against the full price: with 1000 and a price of 1250, 250 are missing,
    // while exactly 1250 is enough and leaves 0.
    const Case cases[] = {
        {1000, 6, "Dir fehlen noch $ 250, um diesen Raum zu bauen."},
        // The credit for the shell is not counted when the money is checked.
        {1200, 5, "Dir fehlen noch $ 50, um diesen Raum zu bauen."},
        {-1500, 6, "Dir fehlen noch $ 2.750, um diesen Raum zu bauen."},
        {1250, 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        TestGame g;
        g.Found(1, 1);
        g.game.state.money = c.money;
        BuildRoom(g.game, Describe(Room{kLounge, 1, 1, 0, 100, 1250}));
        g.game.build.currentCell = {0, c.column};
        PlaceRoom(g.game);
        if (c.message == nullptr) {
            EXPECT_EQ(g.game.grid.SiteCount(), 1);
            EXPECT_EQ(g.game.state.money, 0);
            EXPECT_TRUE(g.game.build.buildFlag);
            continue;
        }
        ASSERT_EQ(g.frontend.messages.size(), 1u);
        EXPECT_EQ(g.frontend.messages[0].text, c.message);
        EXPECT_EQ(g.frontend.messages[0].title, "Zu wenig Geld");
        EXPECT_EQ(g.frontend.messages[0].styleOrMood, 64);
        EXPECT_EQ(g.sound.played.back(), "info.ogg");
        EXPECT_EQ(g.game.grid.SiteCount(), 0);
        EXPECT_EQ(g.game.state.money, c.money);
        EXPECT_FALSE(g.game.build.buildFlag);
        // A refusal for money ends build mode and its pause, so the speed is back at 2.
        EXPECT_EQ(g.game.state.speedLevel, 2);
    }
}

TEST_F(ConstructionTest, BuildingAtNightEndsBuildModeAndDisturbsStayingGuests) {
    struct Case {
        int hour, minute, guests;
        bool night;
        int mishaps;
    };
    // Night runs from 21:00 to before 8:00, so 20:58 and 8:00 are day. At night build mode ends
    // after placing; any number of staying guests gives one mishap, and no guests give none.
    const Case cases[] = {
        {20, 58, 1, false, 0}, {21, 0, 1, true, 1}, {23, 0, 1, true, 1},
        {23, 0, 0, true, 0},   {7, 58, 2, true, 1}, {8, 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " guests " + std::to_string(c.guests));
        TestGame g;
        g.Found(1, 1);
        g.game.state.guestCount[0] = c.guests;
        g.SetTime(c.hour, c.minute);
        BuildRoom(g.game, Describe(Room{}));
        g.game.build.currentCell = {3, 2};
        PlaceRoom(g.game);
        // The room is built and paid in any case.
        EXPECT_EQ(g.game.grid.SiteCount(), 1);
        EXPECT_EQ(g.game.state.money, 18500);
        EXPECT_EQ(g.game.build.buildFlag, !c.night);
        EXPECT_EQ(g.game.state.mishapCount, c.mishaps);
        if (c.mishaps > 0) {
            EXPECT_EQ(g.game.eventLog.Entries().back().text, "Achtung, Panne! Du hast nachts gebaut!");
        }
    }
}

TEST_F(ConstructionTest, NothingIsPlacedOutsideBuildModeOrWhileBlocked) {
    t.game.build.description = Describe(Room{});
    // A description alone, without BuildRoom, is not build mode, so nothing is placed.
    Place(3, 2);
    EXPECT_EQ(grid.SiteCount(), 0);

    Build(Room{});
    state.gameDay = 31; // last day of March, during the inspection
    t.SetTime(15, 0);
    // During the inspection the click does nothing at all: no site, no charge and no sound.
    Place(3, 2);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(state.money, 20000);
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(ConstructionTest, TwentiethSiteIsAllowedAndTheTwentyFirstRefused) {
    // With 0 stars the limit is 20 sites; the wider plot leaves room for 21 kiosks at 100 each.
    state.landWidth = 30;
    Build(Room{kKiosk, 1, 1, 0, 100, 100});
    for (int column = 6; column <= 25; ++column)
        Place(0, column);
    ASSERT_EQ(grid.SiteCount(), 20);
    EXPECT_TRUE(t.frontend.messages.empty());

    Place(0, 26);
    // The 21st is refused with the limit message, its cell stays empty air and build mode ends.
    EXPECT_EQ(grid.SiteCount(), 20);
    EXPECT_EQ(grid.roomGrid(0, 26), kEmptyAir);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Du kannst mit 0 Sternen maximal 20 Räume gleichzeitig bauen.");
    EXPECT_FALSE(t.game.build.buildFlag);
}

TEST(HasRoomAbove, CountsEveryCodeButEmptyAirAndPseudoCodes) {
    HotelGrid grid;
    grid.Reset();
    // Only the cell one floor up decides: every code tested counts except kEmptyAir, 241 and
    // kBillboardPseudo.
    const std::pair<int, bool> cases[] = {{kEmptyAir, false}, {kUntouchedGround, true},  {kFixedCell, true},
                                          {kEmptyRoom, true}, {kConstructionSite, true}, {240, true},
                                          {241, false},       {kBillboardPseudo, false}};
    for (const auto& [above, carried] : cases) {
        grid.roomGrid(4, 5) = above;
        EXPECT_EQ(HasRoomAbove(grid, 3, 5), carried) << above;
    }
    grid.roomGrid(kMaxFloor, 5) = kKiosk;
    grid.roomGrid(-1, 5) = kKiosk;
    grid.roomGrid(4, kMaxColumn) = kKiosk;
    EXPECT_FALSE(HasRoomAbove(grid, kMaxFloor, 5)); // nothing above the top floor
    EXPECT_TRUE(HasRoomAbove(grid, kMaxFloor - 1, 5));
    EXPECT_FALSE(HasRoomAbove(grid, -2, 5)); // underground floors never carry
    EXPECT_TRUE(HasRoomAbove(grid, 3, kMaxColumn));
    // Column 0 never counts as carrying.
    EXPECT_FALSE(HasRoomAbove(grid, 3, 0));
}

class AdvanceConstructionTest : public ConstructionTest {};

TEST_F(AdvanceConstructionTest, TwoMinuteBuildCompletesOnTheNextTick) {
    Build(Room{kKiosk, 1, 1, 0, 100, 2500, 2});
    Place(0, 6);
    grid.occupiedGrid(0, 6) = 1;
    grid.nightsGrid(0, 6) = 3;
    EXPECT_TRUE(grid.amenityGrid(0, 6).Empty());
    const int refreshes = t.frontend.minimapChanges;

    // Each tick takes two minutes off a site, so a two-minute build completes at once. It clears
    // the cell's lock, site number, occupancy and nights.
    AdvanceConstruction(t.game);
    EXPECT_EQ(grid.roomGrid(0, 6), kKiosk);
    EXPECT_EQ(grid.lockedGrid(0, 6), 0);
    EXPECT_EQ(grid.siteGrid(0, 6), 0);
    EXPECT_EQ(grid.occupiedGrid(0, 6), 0);
    EXPECT_EQ(grid.nightsGrid(0, 6), 0);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(state.roomCount[RoomCountIndex(kKiosk)], 1);
    // The finished kiosk adds its marks, which reach (1, 3) from (0, 6) within radius 3.
    EXPECT_EQ(grid.amenityGrid(1, 3), AmenityMarks::FromText(std::string(1, static_cast<char>(kKiosk))));
    EXPECT_GT(t.frontend.minimapChanges, refreshes);
}

TEST_F(AdvanceConstructionTest, EverySiteAdvancesExactlyOncePerTick) {
    Build(Room{kKiosk, 1, 1, 0, 100, 100, 2});
    Place(0, 6);
    Place(0, 7);
    // Changing the description's minutes affects only sites placed afterwards, so the third gets 6
    // minutes.
    t.game.build.description.minutes = 6;
    Place(0, 8);
    ASSERT_EQ(grid.SiteCount(), 3);

    AdvanceConstruction(t.game);
    EXPECT_EQ(grid.roomGrid(0, 6), kKiosk);
    EXPECT_EQ(grid.roomGrid(0, 7), kKiosk);
    ASSERT_EQ(grid.SiteCount(), 1);
    // The two sites before it finish, so the remaining site moves from number 3 to 1, with 6 − 2 =
    // 4 minutes left.
    EXPECT_EQ(grid.constructionSites[1].minutesLeft, 4);
    EXPECT_EQ(grid.siteGrid(0, 8), 1);
    EXPECT_EQ(grid.lockedGrid(0, 8), -1);

    AdvanceConstruction(t.game);
    EXPECT_EQ(grid.roomGrid(0, 8), kConstructionSite);
    // The minutes go 4 → 2 → 0, so the third tick completes the site and the kiosk count reaches
    // 3.
    AdvanceConstruction(t.game);
    EXPECT_EQ(grid.roomGrid(0, 8), kKiosk);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(state.roomCount[RoomCountIndex(kKiosk)], 3);
}

// Site 1 is a kiosk at (0, 6) taking 1440 minutes, site 2 a kiosk at (0, 7) taking 2, and site 3 a
// sports hall over (−1, 2) and (−1, 3). Finishing site 2 turns site 3 into number 2 in the list,
// in siteGrid and in a subject "build,3,…". Subjects naming site 1, or starting with "room", stay
// as they are.
TEST_F(AdvanceConstructionTest, CompletingAMiddleSiteRenumbersTheLaterOnes) {
    struct Case {
        const char* subject;
        const char* after;
    };
    const Case cases[] = {
        {"build,3,-1,2", "build,2,-1,2"},
        {"build,1,0,6", "build,1,0,6"},
        {"room,3,-1,2", "room,3,-1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        TestGame g;
        g.Found(1, 1);
        HotelGrid& sites = g.game.grid;
        BuildRoom(g.game, Describe(Room{kKiosk, 1, 1, 0, 100, 100, 1440}));
        g.game.build.currentCell = {0, 6};
        PlaceRoom(g.game);
        g.game.build.description.minutes = 2;
        g.game.build.currentCell = {0, 7};
        PlaceRoom(g.game);
        // The hall's lowest floor of −2 lets it go underground.
        BuildRoom(g.game, Describe(Room{kSportsHall, 2, 1, -2, 100, 100, 1440}));
        g.game.build.currentCell = {-1, 2};
        PlaceRoom(g.game);
        ASSERT_EQ(sites.SiteCount(), 3);
        g.game.infoSubject = c.subject;

        AdvanceConstruction(g.game);
        ASSERT_EQ(sites.SiteCount(), 2);
        EXPECT_EQ(sites.siteGrid(0, 6), 1);
        EXPECT_EQ(sites.siteGrid(-1, 2), 2);
        EXPECT_EQ(sites.siteGrid(-1, 3), 2);
        EXPECT_EQ(sites.constructionSites[2].roomCode, kSportsHall);
        EXPECT_EQ(g.game.infoSubject, c.after);
    }
}

} // namespace
} // namespace velmora
