// Demolishing rooms: fees, refusals, multi-cell rooms, sites, and what happens to guests, cars,
// food and coverage.
#include "hotel/demolition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hotel/amenities.h"
#include "hotel/build_mode.h"
#include "hotel/construction.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// A founded Bella Vista hotel ($ 20.000) in demolish mode at 09:00: floor 0 holds the fixed cell,
// entrance, kitchen and a shell in column 5; floor 1 single rooms in columns 2, 4, 5 and a double
// room in 3; floor 2 four shells; columns 6 to 9 are empty air.
class DemolitionTest : public ::testing::Test {
protected:
    // Every test starts from the founded hotel, already in demolish mode. The first argument of
    // Found picks the starting hotel and the second the difficulty, which the fee test varies.
    void SetUp() override {
        t.Found(1, 1);
        EnterDemolishMode(t.game);
    }
    // Mirrors a click: the target goes into build.currentCell, which DemolishRoom reads, so tests
    // address rooms as (floor, column).
    void Demolish(int floor, int column) {
        t.game.build.currentCell = {floor, column};
        DemolishRoom(t.game);
    }
    // Places a site through the normal build path, so the grid, siteGrid, lockedGrid and
    // constructionSites all hold it. The defaults of 1440 minutes and price 1000 give a refund of
    // 1000 × 0.5 = 500 when the site is demolished before any time passes.
    void PlaceSite(int code, int width, int height, int floor, int column, int minutes = 1440, double price = 1000) {
        BuildDescription room;
        room.code = code;
        room.width = width;
        room.height = height;
        // The wide floor range keeps BuildRoom from refusing a site for its height, so sites can
        // go on floors 0 and 1.
        room.lowest = -2;
        room.highest = 100;
        room.price = price;
        room.minutes = minutes;
        BuildRoom(t.game, room);
        t.game.build.currentCell = {floor, column};
        // The current cell is the site's top-left cell: a 2×2 cinema placed at (1, 6) also covers
        // floor 0, as AnyCellOfASiteRemovesTheWholeSite checks.
        PlaceRoom(t.game);
        // Building leaves build mode active, so demolish mode is entered again before any test
        // demolishes.
        EnterDemolishMode(t.game);
    }
    // Only valid once the log holds an entry; back() on an empty log is undefined.
    const LogEntry& LastLog() const { return t.game.eventLog.Entries().back(); }
    // Matches the whole text exactly, anywhere in the log, not just in the last entry.
    bool Logged(const std::string& text) const {
        const auto& entries = t.game.eventLog.Entries();
        return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.text == text; });
    }
    // Counts how many rooms of that kind cover the cell; two overlapping kiosks give 2.
    int Marks(int floor, int column, int code) const { return grid.amenityGrid(floor, column).Count(code); }

    // Declared before the two references so t is built first; the references bind to its members
    // during construction.
    TestGame t;
    HotelGrid& grid = t.game.grid;
    GameState& state = t.game.state;
};

TEST_F(DemolitionTest, FeeCountsCellsCarriedColumnsAndTheDifficulty) {
    struct Case {
        int difficulty;
        Cell cell;
        double fee;
        int left; // what the cell holds afterwards
    };
    const Case cases[] = {
        // The single room on floor 1 carries the shell above it: (50 + 25) × factor, fraction dropped.
        {1, {1, 2}, 75, kEmptyRoom},
        {2, {1, 2}, 93, kEmptyRoom},
        {3, {1, 2}, 131, kEmptyRoom},
        // The shell on top carries nothing.
        {1, {2, 2}, 50, kEmptyAir},
        {3, {2, 2}, 87, kEmptyAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + " " + std::to_string(c.cell.floor));
        TestGame g;
        g.Found(1, c.difficulty);
        EnterDemolishMode(g.game);
        // Read before demolition so the expected log text uses the name of the room that stood
        // there.
        const int code = g.game.grid.roomGrid(c.cell.floor, c.cell.column);
        g.game.build.currentCell = c.cell;
        DemolishRoom(g.game);
        EXPECT_EQ(g.game.grid.roomGrid(c.cell.floor, c.cell.column), c.left);
        EXPECT_EQ(g.game.state.money, 20000 - c.fee);
        // The fee taken from money is booked in slot 31 of the day's expenses as well.
        EXPECT_EQ(g.game.state.dailyExpenses[31], c.fee);
        const LogEntry& entry = g.game.eventLog.Entries().back();
        EXPECT_EQ(entry.text, RoomName(code) + " wird planiert.");
        EXPECT_EQ(entry.icon, 7);
        EXPECT_EQ(entry.floor, c.cell.floor);
        EXPECT_EQ(entry.column, c.cell.column);
        EXPECT_EQ(g.sound.played.back(), "Bauen.ogg");
        // A plain demolition keeps demolish mode on, so the player can go on clicking.
        EXPECT_TRUE(g.game.build.demolishFlag);
    }
}

TEST_F(DemolitionTest, RoomsCountAgainAfterDemolition) {
    ASSERT_EQ(state.roomCount[RoomCountIndex(kSingleRoom)], 3);
    // The room count drops at once from 3 to 2, with no census run by the test.
    Demolish(1, 2);
    EXPECT_EQ(state.roomCount[RoomCountIndex(kSingleRoom)], 2);
}

TEST_F(DemolitionTest, UndergroundRoomsLeaveAShell) {
    // A one-cell car park is the hotel's only parking, so removing it leaves capacity 0. It
    // carries nothing, so the fee is 50, and under ground the cell returns to a shell rather than
    // to untouched ground.
    t.Fill(kCarPark, -1, -1, 6, 6);
    Demolish(-1, 6);
    EXPECT_EQ(grid.roomGrid(-1, 6), kEmptyRoom);
    EXPECT_EQ(state.money, 20000 - 50);
    EXPECT_EQ(state.parkingCapacity, 0);
}

TEST_F(DemolitionTest, RefusesWhatCannotBeDemolished) {
    // Gives the refusal list an underground shell to try.
    t.Fill(kEmptyRoom, -1, -1, 3, 3);
    const std::size_t logBefore = t.game.eventLog.Count();
    struct Case {
        const char* what;
        Cell cell;
    };
    const Case cases[] = {
        {"entrance", {0, 2}},
        {"kitchen", {0, 3}},
        {"fixed cell", {0, 1}},
        {"fixed cell via column 0", {0, 0}},
        {"empty air", {3, 6}},
        {"untouched ground", {-1, 4}},
        {"shell carrying a room", {0, 5}},
        {"underground shell", {-1, 3}},
        {"beyond the plot", {0, 10}},
    };
    // The sound log is cleared per case so exactly one error sound per refusal can be checked.
    for (const Case& c : cases) {
        t.sound.played.clear();
        // A click in column 0 is checked against column 1, where the fixed cell stands, so both
        // the read and the later comparison use column 1 for it.
        const int code = grid.roomGrid(c.cell.floor, std::max(c.cell.column, 1));
        Demolish(c.cell.floor, c.cell.column);
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"Error1.ogg"}) << c.what;
        EXPECT_EQ(grid.roomGrid(c.cell.floor, std::max(c.cell.column, 1)), code) << c.what;
    }
    // Refusals charge nothing, log nothing and keep demolish mode on.
    EXPECT_EQ(state.money, 20000);
    EXPECT_EQ(t.game.eventLog.Count(), logBefore);
    EXPECT_TRUE(t.game.build.demolishFlag);

    // Beyond the grid nothing happens at all.
    t.sound.played.clear();
    // Floor or column 101 lies outside the grid, so even the error sound stays off, unlike column
    // 10, which is in the grid but beyond the plot.
    Demolish(0, 101);
    Demolish(101, 3);
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(DemolitionTest, EitherHalfOfASportsHallRemovesTheWholeHall) {
    // Halls are two cells wide, so columns 2 to 5 hold one hall on 2–3 and another on 4–5.
    t.Fill(kSportsHall, 3, 3, 2, 5); // two halls side by side on the shells of floor 2
    // Clicking the right half of the first hall removes both its cells and leaves the neighbour.
    // The fee is 2 × 50, and the log points at the hall's left cell, column 2.
    Demolish(3, 3);
    EXPECT_EQ(grid.roomGrid(3, 2), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(3, 3), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(3, 4), kSportsHall);
    EXPECT_EQ(grid.roomGrid(3, 5), kSportsHall);
    EXPECT_EQ(state.money, 20000 - 100);
    EXPECT_EQ(LastLog().text, "Sporthalle wird planiert.");
    EXPECT_EQ(LastLog().column, 2);

    // The left half of the second hall removes that hall just as well.
    Demolish(3, 4);
    EXPECT_EQ(grid.roomGrid(3, 4), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(3, 5), kEmptyAir);
}

TEST_F(DemolitionTest, AnyCellOfACinemaRemovesAllFour) {
    // Each cell is tried in a fresh game so every demolition starts from a whole cinema.
    for (const Cell cell : {Cell{4, 2}, Cell{4, 3}, Cell{3, 2}, Cell{3, 3}}) {
        SCOPED_TRACE(std::to_string(cell.floor) + "/" + std::to_string(cell.column));
        TestGame g;
        g.Found(1, 1);
        g.Fill(kCinema, 3, 4, 2, 3);
        // Before demolition the cinema's bottom-left cell holds exactly one cinema mark, the cell
        // its coverage is checked against later.
        ASSERT_EQ(g.game.grid.amenityGrid(3, 2), AmenityMarks::FromText(std::string(1, static_cast<char>(kCinema))));
        EnterDemolishMode(g.game);
        g.game.build.currentCell = cell;
        DemolishRoom(g.game);
        for (const Cell part : {Cell{4, 2}, Cell{4, 3}, Cell{3, 2}, Cell{3, 3}})
            EXPECT_EQ(g.game.grid.roomGrid(part.floor, part.column), kEmptyAir);
        // Four cells at 50 each; the log entry points at the top-left cell, floor 4 column 2.
        EXPECT_EQ(g.game.state.money, 20000 - 200);
        const LogEntry& entry = g.game.eventLog.Entries().back();
        EXPECT_EQ(entry.text, "Kino wird planiert.");
        EXPECT_EQ(entry.floor, 4);
        EXPECT_EQ(entry.column, 2);
        // Both the mark and the room count go, so the cinema leaves no coverage or census behind.
        EXPECT_TRUE(g.game.grid.amenityGrid(3, 2).Empty());
        EXPECT_EQ(g.game.state.roomCount[RoomCountIndex(kCinema)], 0);
    }
}

TEST_F(DemolitionTest, RoomThatCarriesAnotherLeavesAColumnOfShells) {
    t.Fill(kCinema, 3, 4, 2, 3);
    // The kiosk on floor 5 stands on the cinema's right column, so that column must stay as shells
    // while the left one becomes air.
    t.Fill(kKiosk, 5, 5, 3, 3);
    Demolish(3, 3);
    EXPECT_EQ(grid.roomGrid(4, 2), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(3, 2), kEmptyAir);
    EXPECT_EQ(grid.roomGrid(4, 3), kEmptyRoom);
    EXPECT_EQ(grid.roomGrid(3, 3), kEmptyRoom);
    // 4 cells and one carried column two floors high: 200 + 50.
    EXPECT_EQ(state.money, 20000 - 250);
}

TEST_F(DemolitionTest, UnfinishedSiteRefundsPartOfItsPrice) {
    struct Case {
        int minutesLeft;
        double refund; // minutes left / total × price × 0.5
    };
    // With one minute left the refund is 1 / 1440 × 1500 × 0.5 ≈ 0.52, dropped to 0.
    for (const Case c : {Case{720, 375}, Case{1440, 750}, Case{1, 0}}) {
        SCOPED_TRACE(c.minutesLeft);
        TestGame g;
        g.Found(1, 1);
        BuildDescription room;
        room.code = kSingleRoom;
        // With lowest 1, the cell (3, 2) puts the site on the shells of floor 2, so it carries
        // nothing and costs the plain 50 to demolish.
        room.lowest = 1;
        room.highest = 100;
        room.price = 1500;
        room.minutes = 1440;
        BuildRoom(g.game, room);
        g.game.build.currentCell = {3, 2};
        PlaceRoom(g.game);
        ASSERT_EQ(g.game.grid.SiteCount(), 1);
        // Sites are numbered from 1, so entry 0 of constructionSites is no site.
        g.game.grid.constructionSites[1].minutesLeft = c.minutesLeft;
        EnterDemolishMode(g.game);
        g.game.build.currentCell = {3, 2};
        DemolishRoom(g.game);

        EXPECT_EQ(g.game.state.money, 20000 - 1500 + c.refund - 50);
        // The refund is booked in slot 31 of the day's income as well as added to money.
        EXPECT_EQ(g.game.state.dailyIncome[31], c.refund);
        EXPECT_EQ(g.game.grid.SiteCount(), 0);
        EXPECT_EQ(g.game.grid.roomGrid(3, 2), kEmptyAir);
        // The lock and site number go with the site, so the cell is free for a new build.
        EXPECT_EQ(g.game.grid.lockedGrid(3, 2), 0);
        EXPECT_EQ(g.game.grid.siteGrid(3, 2), 0);
        EXPECT_EQ(g.game.eventLog.Entries().back().text, "Normales Einzelzimmer (Baustelle) wird planiert.");
    }
}

TEST_F(DemolitionTest, AnyCellOfASiteRemovesTheWholeSite) {
    // The cinema site covers floors 1 and 0 in columns 6 and 7 and is demolished from its
    // bottom-right cell.
    PlaceSite(kCinema, 2, 2, 1, 6);
    ASSERT_EQ(grid.SiteCount(), 1);
    const double moneyBefore = state.money;
    Demolish(0, 7);
    for (const Cell part : {Cell{1, 6}, Cell{1, 7}, Cell{0, 6}, Cell{0, 7}}) {
        EXPECT_EQ(grid.roomGrid(part.floor, part.column), kEmptyAir);
        EXPECT_EQ(grid.lockedGrid(part.floor, part.column), 0);
    }
    EXPECT_EQ(grid.SiteCount(), 0);
    // A refund of 500 (all 1440 minutes left, 1000 × 0.5) less the fee of 4 × 50.
    EXPECT_EQ(state.money, moneyBefore + 500 - 200);
    EXPECT_EQ(LastLog().floor, 1);
    EXPECT_EQ(LastLog().column, 6);
}

TEST_F(DemolitionTest, DemolishingAMiddleSiteRenumbersTheLaterOnes) {
    PlaceSite(kKiosk, 1, 1, 0, 6);
    PlaceSite(kKiosk, 1, 1, 0, 7);
    PlaceSite(kSportsHall, 2, 1, 0, 8);
    // The info panel shows site 3, the hall at (0, 8).
    t.game.infoSubject = "build,3,0,8,x";
    // Removing site 2 moves site 3 down to number 2 in siteGrid, in constructionSites and in
    // infoSubject, so all of them still point at the same hall.
    Demolish(0, 7);
    ASSERT_EQ(grid.SiteCount(), 2);
    EXPECT_EQ(grid.siteGrid(0, 6), 1);
    EXPECT_EQ(grid.siteGrid(0, 8), 2);
    EXPECT_EQ(grid.siteGrid(0, 9), 2);
    EXPECT_EQ(grid.constructionSites[2].roomCode, kSportsHall);
    EXPECT_EQ(t.game.infoSubject, "build,2,0,8,x");
}

TEST_F(DemolitionTest, NotEnoughMoneyEndsDemolishMode) {
    // 60 against a fee of 75 leaves 15 missing, the sum the message names.
    state.money = 60;
    Demolish(1, 2);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Dir fehlen noch $ 15, um diesen Raum zu planieren.");
    EXPECT_EQ(t.frontend.messages[0].title, "Zu wenig Geld");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 64);
    EXPECT_EQ(t.sound.played.back(), "info.ogg");
    EXPECT_EQ(grid.roomGrid(1, 2), kSingleRoom);
    EXPECT_EQ(state.money, 60);
    // Too little money ends demolish mode and leaves both the room and the money untouched.
    EXPECT_FALSE(t.game.build.demolishFlag);

    EnterDemolishMode(t.game);
    // Exactly the fee is enough: the demolition goes through and leaves 0.
    state.money = 75;
    Demolish(1, 2);
    EXPECT_EQ(grid.roomGrid(1, 2), kEmptyRoom);
    EXPECT_EQ(state.money, 0);
}

TEST_F(DemolitionTest, OccupiedDoubleRoomAngersItsGuest) {
    grid.occupiedGrid(1, 3) = 1;
    grid.nightsGrid(1, 3) = 3;
    // Here guestCount[1] counts guests in double rooms; the occupied room takes one of them away.
    state.guestCount[1] = 2;
    Demolish(1, 3);

    const auto& entries = t.game.eventLog.Entries();
    ASSERT_GE(entries.size(), 3u);
    // The entries come in this order: the demolition, the occupied-room note at the cell, then the
    // mishap.
    EXPECT_EQ(entries[entries.size() - 3].text, "Normales Doppelzimmer wird planiert.");
    EXPECT_EQ(entries[entries.size() - 2].text, "Das Zimmer war bewohnt!");
    EXPECT_EQ(entries[entries.size() - 2].icon, 10);
    EXPECT_EQ(entries[entries.size() - 2].floor, 1);
    EXPECT_EQ(entries[entries.size() - 2].column, 3);
    EXPECT_EQ(entries.back().text, "Achtung, Panne! Das Zimmer war bewohnt!");
    EXPECT_EQ(state.guestCount[1], 1);
    EXPECT_EQ(grid.occupiedGrid(1, 3), 0);
    EXPECT_EQ(grid.roomGrid(1, 3), kEmptyRoom);
    EXPECT_EQ(state.mishapCount, 1);
    // A mishap ends demolish mode.
    EXPECT_FALSE(t.game.build.demolishFlag);
}

TEST_F(DemolitionTest, FreeRoomGoesWithoutAMishap) {
    Demolish(1, 3);
    EXPECT_EQ(state.mishapCount, 0);
    EXPECT_FALSE(Logged("Das Zimmer war bewohnt!"));
    EXPECT_TRUE(t.game.build.demolishFlag);
}

TEST_F(DemolitionTest, CarParkWithCarsCostsAMishap) {
    struct Case {
        int parked;
        int parkedAfter;
        bool mishap;
    };
    // With 150 cars in 200 places, losing one of the two car parks leaves room for 100, and the
    // cars beyond that count as a mishap. With 100 cars parked, all still fit and nothing happens.
    for (const Case c : {Case{150, 100, true}, Case{100, 100, false}}) {
        SCOPED_TRACE(c.parked);
        TestGame g;
        g.Found(1, 1);
        g.Fill(kCarPark, -1, -1, 6, 7);
        ASSERT_EQ(g.game.state.parkingCapacity, 200);
        g.game.state.carsParked = c.parked;
        EnterDemolishMode(g.game);
        g.game.build.currentCell = {-1, 6};
        DemolishRoom(g.game);
        EXPECT_EQ(g.game.state.parkingCapacity, 100);
        EXPECT_EQ(g.game.state.carsParked, c.parkedAfter);
        EXPECT_EQ(g.game.state.mishapCount, c.mishap ? 1 : 0);
        EXPECT_EQ(g.game.build.demolishFlag, !c.mishap);
        const auto& entries = g.game.eventLog.Entries();
        const bool logged = std::any_of(entries.begin(), entries.end(), [](const LogEntry& e) {
            return e.text == "Da waren Autos drin!" && e.icon == 10 && e.floor == -1 && e.column == 6;
        });
        EXPECT_EQ(logged, c.mishap);
        if (c.mishap) {
            EXPECT_EQ(entries.back().text, "Achtung, Panne! In der Tiefgarage sind Autos!");
        }
    }
}

TEST_F(DemolitionTest, ColdStoreShrinksFoodThatNoLongerFits) {
    struct Case {
        std::array<int32_t, 4> stock;    // slots 1, 2, 3, 5
        std::array<int32_t, 4> expected; // room for 175000 once one of the two stores is gone
        bool shrunk;
    };
    const Case cases[] = {
        // Excess 25000: each store loses 6250.5 rounded to even.
        {{50000, 50000, 50000, 50000}, {43750, 43750, 43750, 43750}, true},
        // Excess 4001: 1000.25 + 0.5 rounds up to 1001.
        {{44751, 44750, 44750, 44750}, {43750, 43749, 43749, 43749}, true},
        {{43750, 43750, 43750, 43750}, {43750, 43750, 43750, 43750}, false},
    };
    // Each case founds a hotel with two cold stores and sets four food slots. Removing one store
    // leaves room for 175000, which is 43750 per slot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock[0]);
        TestGame g;
        g.Found(1, 1);
        g.Fill(kColdStore, -1, -1, 6, 7);
        auto& stock = g.game.state.foodStock;
        stock[1] = c.stock[0];
        stock[2] = c.stock[1];
        stock[3] = c.stock[2];
        stock[5] = c.stock[3];
        EnterDemolishMode(g.game);
        g.game.build.currentCell = {-1, 7};
        DemolishRoom(g.game);
        EXPECT_EQ((std::array<int32_t, 4>{stock[1], stock[2], stock[3], stock[5]}), c.expected);
        EXPECT_EQ(g.game.state.roomCount[RoomCountIndex(kColdStore)], 1);
        if (!c.shrunk) {
            EXPECT_TRUE(g.frontend.messages.empty());
            continue;
        }
        ASSERT_EQ(g.frontend.messages.size(), 1u);
        EXPECT_EQ(g.frontend.messages[0].title, "Zu wenig Kühlräume");
        EXPECT_EQ(g.frontend.messages[0].text,
                  "Dein Vorrat an Nahrungsmittel wurde verkleinert, da du nun nicht mehr genug Platz für sie hast!");
        const auto& entries = g.game.eventLog.Entries();
        ASSERT_GE(entries.size(), 2u);
        const LogEntry& shrink = entries[entries.size() - 1];
        EXPECT_EQ(shrink.text, "Die Vorräte wurden dadurch verkleinert.");
        EXPECT_EQ(shrink.icon, 8);
        // The shrink entry is logged at (0, 3), the kitchen's cell, not at the demolished store.
        EXPECT_EQ(shrink.floor, 0);
        EXPECT_EQ(shrink.column, 3);
        // Shrinking the food is no mishap, so demolish mode stays on.
        EXPECT_TRUE(g.game.build.demolishFlag);
    }
}

TEST_F(DemolitionTest, DemolishingOneOfTwoKiosksKeepsTheSharedCellCovered) {
    // Kiosks in columns 6 and 8 on floor 0 both cover column 7.
    t.Fill(kKiosk, 0, 0, 6, 6);
    t.Fill(kKiosk, 0, 0, 8, 8);
    ASSERT_EQ(Marks(0, 7, kKiosk), 2);
    Demolish(0, 6);
    EXPECT_EQ(Marks(0, 7, kKiosk), 1);
    // Column 4 is reached only from the kiosk at 6 and column 10 only from the one at 8, so only
    // the demolished kiosk's marks go.
    EXPECT_EQ(Marks(0, 4, kKiosk), 0);
    EXPECT_EQ(Marks(0, 10, kKiosk), 1);
}

// The coverage after demolishing a sports hall or a cinema is exactly what the remaining rooms give:
// the hall marks from both of its cells and the cinema from its bottom-left cell, so demolition must not
// leave marks behind nor take those of a neighbour.
TEST_F(DemolitionTest, DemolishedHallsAndCinemasTakeExactlyTheirCoverage) {
    struct Case {
        const char* what;
        int code, floorFrom, floorTo, columnFrom, columnTo;
        Cell demolished;
    };
    const Case cases[] = {
        {"one sports hall", kSportsHall, 3, 3, 2, 3, {3, 3}},
        {"two sports halls", kSportsHall, 3, 3, 2, 5, {3, 2}},
        {"two cinemas stacked", kCinema, 3, 6, 2, 3, {6, 2}},
        {"two cinemas side by side", kCinema, 3, 4, 2, 5, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame g;
        g.Found(1, 1);
        g.Fill(c.code, c.floorFrom, c.floorTo, c.columnFrom, c.columnTo);
        EnterDemolishMode(g.game);
        g.game.build.currentCell = c.demolished;
        DemolishRoom(g.game);
        // Keeps the comparison from passing trivially: the demolished cell must really have lost
        // its room.
        ASSERT_NE(g.game.grid.roomGrid(c.demolished.floor, c.demolished.column), c.code);
        // A copy of the marks, taken before RebuildAmenities recomputes them from the rooms that
        // remain.
        const auto afterDemolition = g.game.grid.amenityGrid.Cells();
        RebuildAmenities(g.game);
        EXPECT_TRUE(afterDemolition == g.game.grid.amenityGrid.Cells());
    }
}

TEST_F(DemolitionTest, DemolishingAtNightDisturbsStayingGuests) {
    struct Case {
        int hour;
        int guests;
        int mishaps;
        bool demolishModeAfter;
    };
    // At 21:00 and 07:00 a guest in a single room makes the demolition a mishap, while at 20:00
    // and 08:00 nothing happens. At 22:00 without guests no mishap is counted, yet demolish mode
    // still ends.
    for (const Case c : {Case{21, 1, 1, false}, Case{22, 0, 0, false}, Case{7, 1, 1, false}, Case{20, 1, 0, true},
                         Case{8, 1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.hour) + " " + std::to_string(c.guests));
        TestGame g;
        g.Found(1, 1);
        g.game.state.guestCount[0] = c.guests;
        g.SetTime(c.hour, 0);
        EnterDemolishMode(g.game);
        // A floor-2 shell that carries nothing, so only the hour and the guest count decide the
        // outcome.
        g.game.build.currentCell = {2, 2};
        DemolishRoom(g.game);
        EXPECT_EQ(g.game.grid.roomGrid(2, 2), kEmptyAir);
        EXPECT_EQ(g.game.state.mishapCount, c.mishaps);
        EXPECT_EQ(g.game.build.demolishFlag, c.demolishModeAfter);
    }
}

TEST_F(DemolitionTest, NothingHappensWhileTheInspectionRuns) {
    // Day 31 at 15:10 is set up as inspection time; the demolition is dropped with no cost, no
    // change and no sound.
    state.gameDay = 31;
    t.SetTime(15, 10);
    Demolish(1, 2);
    EXPECT_EQ(grid.roomGrid(1, 2), kSingleRoom);
    EXPECT_EQ(state.money, 20000);
    EXPECT_TRUE(t.sound.played.empty());
}

} // namespace
} // namespace velmora
