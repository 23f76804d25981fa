/*
 * Tests the monthly star inspection from its figures to its outcome. CountInspectionFigures turns
 * the grid into figures. CandidateLevel, InspectionReport and InspectionResult then turn those
 * figures into a level, a report text and a result. The full flow starts when a SimulationTick
 * reaches 15:00 on the month's last day. Either the StarInspection window is driven by its clicks,
 * or the stub frontend clicks through it. The tests then check stars, taxes, mishaps, the event
 * log and a lost game.
 */
#include "day/star_inspection.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/numeric.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "day/tick.h"
#include "support/level_one_hotel.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// s is declared after t, so it binds to a state that has already been built. Swapping the two
// members would make it refer to an object not yet constructed.
struct StarInspectionTest : ::testing::Test {
    testing::TestGame t;
    GameState& s = t.game.state;

    void BuildLevelOneHotel() { testing::BuildLevelOneHotel(t); }
    // One 2-minute tick takes 14:58 to 15:00 on the month's last day, which is when the inspection
    // runs.
    void ToInspection() {
        s.gameDay = DaysInMonth(s);
        t.SetTime(14, 58);
    }
    // Keeps only the messages of kind "inspection", in the order they were shown.
    std::vector<std::string> InspectionTitles() const {
        std::vector<std::string> titles;
        for (const auto& m : t.frontend.messages)
            if (m.kind == "inspection") titles.push_back(m.title);
        return titles;
    }
};

TEST_F(StarInspectionTest, FiguresCountMultiCellRoomsOnceAndSuitesAsBoth) {
    t.Found(1);
    t.Fill(kSuite, 3, 3, 2, 3);
    t.Fill(kCinema, 5, 6, 2, 3);
    t.Fill(kSportsHall, 7, 7, 2, 3);
    t.Fill(kCarPark, -1, -1, 1, 2);
    // The one occupied cell set by hand is the single visitor expected below.
    t.game.grid.occupiedGrid(1, 2) = 1;
    const InspectionFigures f = CountInspectionFigures(t.game);
    // The starter hotel's counts are added to those of the filled rooms. The suites appear in both
    // singles and doubles, and rooms that cover several cells are counted once.
    EXPECT_EQ(f.roomPoints, 3 + 2 + 2 * 15);
    EXPECT_EQ(f.singles, 3 + 2);
    EXPECT_EQ(f.doubles, 1 + 2);
    EXPECT_EQ(f.leisurePoints, 40 + 15 + 2 * 15);
    EXPECT_EQ(f.guestRooms, 6);
    EXPECT_EQ(f.visitors, 1);
    EXPECT_EQ(f.unattractive, 0); // the cinema and the sports hall reach every room
}

TEST_F(StarInspectionTest, HarderDifficultiesNeedFewerLeisurePoints) {
    InspectionFigures f;
    f.visitors = 50, f.roomPoints = 80;
    f.leisurePoints = 12;
    // At difficulty 3, 12 leisure points fall short and 13 reach level 1. The third argument is
    // the mishap count.
    EXPECT_EQ(CandidateLevel(f, 3, 0), 0);
    f.leisurePoints = 13;
    EXPECT_EQ(CandidateLevel(f, 3, 0), 1);
    EXPECT_EQ(CandidateLevel(f, 3, 5), 0); // too many mishaps
}

TEST_F(StarInspectionTest, StarterHotelOfChainOneLosesTheGame) {
    t.Found(1);
    // The stub frontend answers every inspection window itself, so one tick runs the whole
    // inspection.
    t.frontend.ClickThroughInspections(t.game);
    ToInspection();
    SimulationTick(t.game, false);
    EXPECT_EQ(InspectionTitles(), (std::vector<std::string>{"Das Hotel wird geprüft", "Ergebnis der Prüfung",
                                                            "Du hast das Spiel verloren."}));
    EXPECT_TRUE(s.gameLost);
    EXPECT_TRUE(NoGameLoaded(s));
    EXPECT_EQ(t.frontend.gameOversPlayed, 1);
    // Slot 12 of monthlyExpenses stays 0 because a lost game is charged no taxes.
    EXPECT_EQ(s.monthlyExpenses[12], 0); // no taxes for a lost game
}

TEST_F(StarInspectionTest, ReportOfTheStarterHotel) {
    t.Found(1);
    EXPECT_EQ(InspectionReport(CountInspectionFigures(t.game), 0),
              "Dein Hotel wird im allmonatlichen Hotel-Test folgendermaßen bewertet:\r\n\r\nBesucherzahl: 0 Punkte\r\n"
              "Zimmer: 5 Punkte\r\nFreizeitangebote: 0 Punkte\r\nVerhältnis Einzel- / Doppelzimmer: 1,67\r\n"
              "Attraktive Räume: 0%\r\nPannenstand: 0");
    // A result of -1 is what the starter hotel gets. The previous test shows that this ends the
    // game for chain one.
    EXPECT_EQ(InspectionResult(t.game, CountInspectionFigures(t.game)), -1);
}

TEST_F(StarInspectionTest, AStarGainedThenTaxesThenTheWindowCloses) {
    BuildLevelOneHotel();
    // Both values are set to something other than 0 so that the reset on close can be seen below.
    s.mishapCount = 2;
    s.roomBalanceWarned = -1;
    SetSpeed(t.game, 3);
    ToInspection();
    SimulationTick(t.game, false);
    StarInspection window(t.game);
    window.Load();
    EXPECT_EQ(s.gameHour, 15);
    EXPECT_EQ(s.gameMinute, 30); // the inspectors' half hour
    EXPECT_EQ(window.ResultStars(), 1);
    // The first click awards the star. The second click closes the window and charges the taxes.
    ASSERT_TRUE(window.WeiterEnabled());

    window.ClickWeiter();
    EXPECT_EQ(s.stars, 1);
    EXPECT_EQ(window.Title(), "Du hast einen Stern erhalten!");
    // The star entry is third from the end because later entries follow it in the log.
    EXPECT_EQ(t.game.eventLog.Entries()[t.game.eventLog.Count() - 3].text, "Dein Hotel erhält einen Stern!");
    EXPECT_FALSE(window.Closed());

    // Money and taxes are taken before the closing click, so the difference below is exactly the
    // taxes charged.
    const double money = s.money;
    const Taxes taxes = window.MonthTaxes();
    std::optional<std::size_t> messagesWhenHidden;
    window.onHide = [&] { messagesWhenHidden = t.frontend.messages.size(); };
    window.ClickWeiter();
    EXPECT_TRUE(window.Closed());
    ASSERT_TRUE(messagesWhenHidden);
    // onHide runs while the message count is still one short, so the window hides before the tax
    // message is added.
    EXPECT_EQ(*messagesWhenHidden + 1, t.frontend.messages.size()) << "hidden just before the tax message";
    EXPECT_EQ(s.mishapCount, 0);
    EXPECT_EQ(s.roomBalanceWarned, 0);
    EXPECT_EQ(s.speedLevel, 3);
    // Only the integer part of each tax is taken from the money.
    EXPECT_EQ(s.money, money - IntPart(taxes.electricity) - IntPart(taxes.water) - IntPart(taxes.land));
    EXPECT_EQ(t.frontend.messages.back().title, "Die monatlichen Steuern");
    EXPECT_EQ(t.game.eventLog.Entries().back().icon, 2);
    EXPECT_EQ(t.game.eventLog.Entries().back().timeStamp, "");
}

// When five stars are kept, there is no star step, so a single click closes the window and goes
// straight to the taxes.
TEST_F(StarInspectionTest, FiveStarsKeptShowTheTaxesAfterOneClick) {
    t.Found(1, 1, "bonus glow"); // the secret name always earns five stars
    s.stars = 5;
    ToInspection();
    SimulationTick(t.game, false);
    StarInspection window(t.game);
    window.Load();
    window.ClickWeiter();
    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(s.stars, 5);
    EXPECT_EQ(t.frontend.messages.back().title, "Die monatlichen Steuern");
}

TEST_F(StarInspectionTest, UnpaidTaxesLeaveNoDebtButThreeMishaps) {
    t.Found(1);
    t.Fill(kEmptyRoom, 1, 1, 2, 5); // rated 0: the stars stay, the taxes follow
    t.frontend.ClickThroughInspections(t.game);
    ToInspection();
    s.money = 10;
    SimulationTick(t.game, false);
    // Taxes larger than the money leave it at 0 rather than negative and add 3 mishaps instead (0
    // to 3 here).
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.mishapCount, 3);
    EXPECT_EQ(s.stars, 0);
    EXPECT_EQ(InspectionTitles().back(), "Alles bleibt beim Alten.");
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Achtung, Panne! Du kannst deine Steuern nicht bezahlen!");
    EXPECT_EQ(s.gameHour, 15);
    // Even the failed payment takes the inspectors' half hour, ending at 15:30.
    EXPECT_EQ(s.gameMinute, 30);
}

TEST_F(StarInspectionTest, AHotelWithoutGuestRoomsKeepsZeroAndLosesAllStars) {
    t.Found(1);
    t.Fill(kEmptyRoom, 1, 1, 2, 5);
    s.stars = 3;
    // Without guest rooms the result is 0, and the inspection then removes every star held.
    EXPECT_EQ(InspectionResult(t.game, CountInspectionFigures(t.game)), 0);
    t.frontend.ClickThroughInspections(t.game);
    ToInspection();
    SimulationTick(t.game, false);
    EXPECT_EQ(s.stars, 0);
    EXPECT_EQ(InspectionTitles()[2], "Du hast 3 Sterne verloren.");
}

} // namespace
} // namespace velmora
