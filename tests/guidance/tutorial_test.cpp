// The tutorial: each step's text and button, the steps that wait for the player (single rooms, the kiosk,
// the order), what the main loop, the menu entry, loading and ending do, and the food on its way in step 6.
#include "guidance/tutorial.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "business/speed.h"
#include "core/game.h"
#include "core/room_types.h"
#include "day/food_order.h"
#include "day/main_loop.h"
#include "hotel/build_mode.h"
#include "hotel/new_hotel.h"
#include "persistence/savegame_format.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

#include "support/game_rig.h"

namespace velmora {
namespace {

// The empty line that separates paragraphs; step 4 adds its reminder after one.
const std::string kParagraph = "\r\n\r\n";

// One ShowManager call as TutorialFrontend saw it.
struct ManagerCall {
    std::string text;
    ManagerMood mood;
    ManagerButton button;
    bool showExit;
};

// Remembers everything the manager was asked to show, with the button and the exit button.
struct TutorialFrontend : RecordingFrontend {
    std::vector<ManagerCall> manager;
    int overlayRedraws = 0;
    // Passes the call on first so that RecordingFrontend keeps its own record, then adds this one.
    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) override {
        RecordingFrontend::ShowManager(text, mood, button, showExit);
        manager.push_back({text, mood, button, showExit});
    }
    // Counted because starting and ending the tutorial redraw the overlay for the info bar's
    // tutorial button.
    void RedrawOverlay() override { ++overlayRedraws; }
};

// The rig supplies game and frontend. SetUp gives every test a new hotel running at normal speed,
// so a pause shows as speed 0 and an untouched game shows as kNormalSpeed.
class TutorialTest : public ::testing::Test, protected testing::GameRig<TutorialFrontend> {
protected:
    void SetUp() override {
        game.folders.programFolder = VELMORA_PROGRAM_DIR;
        game.settings.autoSave = 0;
        game.state.hotelName = "Lernhotel";
        game.state.hotelChain = 1;
        game.state.difficulty = 1;
        NewHotel(game);
        SetSpeed(game, kNormalSpeed);
    }

    // The tutorial as it stands when the game has just moved it to `step`.
    void MoveTo(int16_t step) {
        game.tutorialStep = step;
        // One step behind, so that TutorialUpdate treats the step as new and shows its text.
        game.tutorialShownStep = static_cast<int16_t>(step - 1);
    }
    // Only the size of constructionSites matters to the tutorial here; the added entries are
    // default-constructed.
    void AddSites(int count) { game.grid.constructionSites.resize(game.grid.constructionSites.size() + count); }
    void FinishSites(int count) { game.grid.constructionSites.resize(game.grid.constructionSites.size() - count); }
    // Builds a 1 by 1 room of the given code through BuildRoom, which is how the tutorial learns
    // what the player picked.
    void Pick(int code) {
        BuildDescription room;
        room.code = code;
        room.width = room.height = 1;
        BuildRoom(game, room);
    }
    std::string LastText() const { return frontend.manager.empty() ? "" : frontend.manager.back().text; }
    int Shown() const { return static_cast<int>(frontend.manager.size()); }
};

// For each step, the first paragraph must start the text, a passage further on must appear in it,
// and the break counts must match; for example, step 8 has six line breaks and no paragraph break.
TEST_F(TutorialTest, EachStepShowsItsTextHappyWithItsButtonAndTheExitButton) {
    struct Case {
        int16_t step;
        const char* opening; // the first paragraph
        const char* excerpt; // a passage further on, as the game words it
        int paragraphBreaks; // empty lines between paragraphs
        int lineBreaks;      // all line breaks
        ManagerButton button;
    };
    const Case cases[] = {
        {1, "Willkommen zum Velmora Tutorial!\r\n\r\nIch werde dir",
         "Klicke auf den Button \"Weiter\", um zum ersten Schritt des Tutorials zu gelangen.", 2, 4,
         ManagerButton::NextStep},
        {2, "Kein Manager ohne Hotel!\r\n\r\nErstelle nun ein Hotel.", "Es trägt den Titel \"Neu\".\r\n\r\nWähle", 3, 6,
         ManagerButton::Locked},
        {3, "Kein Hotel ohne Zimmer!\r\n\r\nFein, jetzt", "Wähle \"Normales Einzelzimmer\" aus.\r\n\r\nLos geht's!", 3,
         6, ManagerButton::Locked},
        {5, "Von ein paar freien Zimmern allein kommen kaum Gäste.",
         "behindern sich also gegenseitig.\r\n\r\nPlatziere deinen Kiosk also möglichst geschickt!", 1, 4,
         ManagerButton::Locked},
        {7, "Nun musst du warten, bis die Nahrung ankommt.",
         "der Nahrungsmittel-LWK, um die Nahrung anzuliefern!\r\n  Plane also gut,", 1, 5, ManagerButton::NextStep},
        {8, "Prima, du hast nun die Grundzüge des Velmoras erlernt!",
         "was du in der letzen Zeit gemacht hast.\r\n- Personal: Hier kannst du das Personal managen (noch nicht "
         "möglich)\r\n",
         0, 6, ManagerButton::NextStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        frontend.manager.clear();
        game.tutorialLastText.clear();
        MoveTo(c.step);
        TutorialUpdate(game);
        ASSERT_EQ(Shown(), 1);
        const ManagerCall& shown = frontend.manager[0];
        // rfind from position 0 can only match at the start, so this checks that the text begins
        // with the opening.
        EXPECT_EQ(shown.text.rfind(c.opening, 0), 0u) << shown.text;
        EXPECT_NE(shown.text.find(c.excerpt), std::string::npos) << shown.text;
        int paragraphs = 0, lines = 0;
        // Counts every \r\n and, when another follows at once, a paragraph break as well. For
        // "a\r\n\r\nb" that gives two line breaks and one paragraph break, and three in a row
        // would count as two paragraph breaks.
        for (std::size_t at = 0; (at = shown.text.find("\r\n", at)) != std::string::npos; at += 2) {
            ++lines;
            if (shown.text.compare(at + 2, 2, "\r\n") == 0) ++paragraphs;
        }
        EXPECT_EQ(paragraphs, c.paragraphBreaks);
        EXPECT_EQ(lines, c.lineBreaks);
        EXPECT_EQ(shown.mood, ManagerMood::Happy);
        EXPECT_EQ(shown.button, c.button);
        EXPECT_TRUE(shown.showExit);
        // The shown text is remembered so that ShowTutorialManager can bring it up again.
        EXPECT_EQ(game.tutorialLastText, shown.text);
    }
}

// The passages are matched byte for byte, including the game's own spellings and the bullet lines;
// any step outside 1 to 8 has no text.
TEST_F(TutorialTest, TheTextsKeepTheGamesOwnSpelling) {
    const std::pair<int, const char*> cases[] = {
        {4, "- Ziehe den Mauscursor bei gedrückter linker Maustaste über das Feld, um mehrere Räume gleichzeitig zu "
            "bauen\r\n- Bewohnbare"},
        {6, "einige Nahrungstypen seperat bestellen, vor allem Getränke. Benutze die Funktion \"Geschickt Bestellen\""},
        {7, "Nahrungsmittel-LWK"},
        {8, "in der letzen Zeit"},
        {8, "- Verwaltung: Hier kannst grundlegende Informationen"},
    };
    for (const auto& [step, passage] : cases)
        EXPECT_NE(TutorialStepPage(step).text.find(passage), std::string::npos) << step << ": " << passage;
    for (int step : {0, 9, 10, -1})
        EXPECT_TRUE(TutorialStepPage(step).text.empty()) << step;
}

TEST_F(TutorialTest, StartingShowsTheFirstStepAndPausesTheGame) {
    // A text left over from an earlier run is shown again all the same.
    game.tutorialLastText = TutorialStepPage(1).text;
    // Starting sets both the step and the shown step to 1, pauses the game and shows step 1 at
    // once, without waiting for TutorialUpdate.
    StartTutorial(game);
    EXPECT_EQ(game.tutorialStep, 1);
    EXPECT_EQ(game.tutorialShownStep, 1);
    EXPECT_EQ(game.state.speedLevel, 0);
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(LastText(), TutorialStepPage(1).text);
    EXPECT_GE(frontend.overlayRedraws, 1); // the info bar's tutorial button
}

// Step 4 is running, so StartTutorial must not go back to step 1, show anything, change the
// remembered text or pause the game.
TEST_F(TutorialTest, StartingWhileATutorialRunsDoesNothing) {
    MoveTo(4);
    TutorialUpdate(game);
    const int shown = Shown();
    const std::string lastText = game.tutorialLastText;
    StartTutorial(game);
    EXPECT_EQ(game.tutorialStep, 4);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(game.tutorialLastText, lastText);
    EXPECT_EQ(game.state.speedLevel, kNormalSpeed);
}

// constructionSites is sized to one plus the sites the player has added. With none, the reminder
// is left off; with one, two rooms are still asked for; with two, one room, in the singular.
TEST_F(TutorialTest, StepFourCountsTheRoomsStillToBuild) {
    const std::string step4 = TutorialStepPage(4).text;
    struct Case {
        int sites;
        std::string text;
    };
    const Case cases[] = {
        {0, step4},
        {1, step4 + kParagraph + "Bitte baue noch 2 normale Einzelzimmer."},
        {2, step4 + kParagraph + "Bitte baue noch 1 normales Einzelzimmer."},
    };
    MoveTo(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sites);
        game.grid.constructionSites.resize(1 + c.sites);
        const int before = Shown();
        TutorialUpdate(game);
        TutorialUpdate(game); // the same text is not shown twice
        // Two updates still give only one new text in each round, since the text changes only with
        // the site count.
        ASSERT_EQ(Shown(), before + 1);
        EXPECT_EQ(LastText(), c.text);
        EXPECT_EQ(frontend.manager.back().button, ManagerButton::Locked);
        EXPECT_EQ(game.tutorialStep, 4);
    }
}

// Three new sites finish step 4 within one update: the step becomes 5, build mode is left,
// tutorialSiteCount records the 3 sites, and the step 4 reminder is never shown.
TEST_F(TutorialTest, TheThirdRoomGoesStraightToTheKiosk) {
    MoveTo(3);
    Pick(kSingleRoom); // the step becomes 4 and the player is building
    ASSERT_EQ(game.tutorialStep, 4);
    ASSERT_TRUE(game.build.buildFlag);
    EXPECT_EQ(LastText(), TutorialStepPage(4).text);
    const int before = Shown();
    AddSites(3);
    TutorialUpdate(game);
    EXPECT_EQ(game.tutorialStep, 5);
    EXPECT_FALSE(game.build.buildFlag);
    ASSERT_EQ(Shown(), before + 1) << "nothing of step 4 in between";
    EXPECT_EQ(LastText(), TutorialStepPage(5).text);
    EXPECT_EQ(game.tutorialSiteCount, 3);
}

// After the kiosk is picked in step 5 the step is 6, but updates show nothing and
// tutorialShownStep stays 5 until one more site appears. Then the step 6 text shows once and build
// mode is left.
TEST_F(TutorialTest, StepSixWaitsSilentlyForTheKiosk) {
    AddSites(3);
    MoveTo(5);
    TutorialUpdate(game);
    Pick(kKiosk);
    ASSERT_EQ(game.tutorialStep, 6);
    const int before = Shown();
    for (int pass = 0; pass < 3; ++pass)
        TutorialUpdate(game);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(game.tutorialShownStep, 5);
    EXPECT_TRUE(game.build.buildFlag);

    AddSites(1); // the kiosk is placed
    TutorialUpdate(game);
    ASSERT_EQ(Shown(), before + 1);
    EXPECT_EQ(LastText(), TutorialStepPage(6).text);
    EXPECT_EQ(frontend.manager.back().button, ManagerButton::Locked);
    EXPECT_FALSE(game.build.buildFlag);
    TutorialUpdate(game);
    EXPECT_EQ(Shown(), before + 1);
}

// Rooms finished while the player read the kiosk text must not make the kiosk's site go unnoticed.
TEST_F(TutorialTest, TheKioskCountsAlsoWhenEarlierSitesHaveFinished) {
    struct Case {
        const char* name;
        bool leaveBuildModeFirst; // picked once, left, the rooms finished, picked again
    };
    // Each case starts from one site with build mode left and adds three. The three are removed
    // again before the kiosk is placed, so the site count falls below what it was when step 5
    // began, and the kiosk's single new site must still be noticed.
    for (const Case& c : {Case{"PickedAfterTheRoomsFinished", false}, Case{"PickedAgainAfterThat", true}}) {
        SCOPED_TRACE(c.name);
        game.grid.constructionSites.resize(1);
        ExitBuildModes(game);
        AddSites(3);
        MoveTo(5);
        TutorialUpdate(game);
        if (c.leaveBuildModeFirst) {
            Pick(kKiosk);
            ExitBuildModes(game);
            TutorialUpdate(game);
        }
        FinishSites(3);
        TutorialUpdate(game);
        Pick(kKiosk);
        AddSites(1);
        TutorialUpdate(game);
        EXPECT_EQ(LastText(), TutorialStepPage(6).text);
    }
}

TEST_F(TutorialTest, StepSixLetsFoodOnItsWayArriveInsteadOfDroppingIt) {
    GameState& s = game.state;
    // An order is on its way with 90 still to go: slots 1, 2, 3 and 5 hold 300, 100, 200 and 400,
    // and slots 0 and 4 hold nothing.
    const std::array<int32_t, 6> ordered{0, 300, 100, 200, 0, 400};
    s.foodOrdered = ordered;
    s.deliveryCountdown = 90;
    const auto stock = s.foodStock;
    const double money = s.money;
    MoveTo(6);
    // With tutorialSiteCount at 0, the single added site counts as the kiosk.
    game.tutorialSiteCount = 0;
    AddSites(1);
    TutorialUpdate(game);
    ASSERT_EQ(LastText(), TutorialStepPage(6).text);
    // Reaching step 6 delivers the whole order at once: the countdown is 0, each slot's stock
    // rises by what was ordered, the order is cleared, no money is taken and an event is logged.
    EXPECT_EQ(s.deliveryCountdown, 0);
    for (int slot : {1, 2, 3, 5}) {
        EXPECT_EQ(s.foodStock[slot], stock[slot] + ordered[slot]) << slot;
        EXPECT_EQ(s.foodOrdered[slot], 0) << slot;
    }
    EXPECT_EQ(s.money, money);
    EXPECT_EQ(game.eventLog.Entries().back().text, "Die bestellten Nahrungsmittel sind angekommen.");

    // The way is clear: the order the step asks for is taken, and the tutorial moves on at once.
    FoodOrderForm form(game);
    // Ordering the maximum starts a new delivery, and the tutorial reaches step 7 at once and
    // shows its text without another update.
    form.FormActivate();
    form.CmdMaxBestellClick();
    form.CmdBestellClick();
    EXPECT_GT(s.deliveryCountdown, 0);
    EXPECT_EQ(game.tutorialStep, 7);
    EXPECT_EQ(LastText(), TutorialStepPage(7).text);
}

// No order is pending, so step 6 changes no stock and logs nothing.
TEST_F(TutorialTest, StepSixWithoutAnOrderOnItsWayLeavesTheFoodAlone) {
    const auto stock = game.state.foodStock;
    const std::size_t entries = game.eventLog.Entries().size();
    MoveTo(6);
    AddSites(1);
    TutorialUpdate(game);
    ASSERT_EQ(LastText(), TutorialStepPage(6).text);
    EXPECT_EQ(game.state.foodStock, stock);
    EXPECT_EQ(game.state.deliveryCountdown, 0);
    EXPECT_EQ(game.eventLog.Entries().size(), entries);
}

// Choosing a chain in the dialog shows step 2's text again, and confirming the hotel moves the
// tutorial to step 3 and shows its text at once.
TEST_F(TutorialTest, TheStepsMovedOnElsewhereShowTheirTextAtOnce) {
    MoveTo(2);
    TutorialUpdate(game);
    NewHotelDialog dialog(game);
    dialog.Load();
    frontend.manager.clear();
    ASSERT_TRUE(dialog.ChooseChain(0));
    ASSERT_EQ(Shown(), 1) << "the dialog brings the manager's explanation back up";
    EXPECT_EQ(LastText(), TutorialStepPage(2).text);
    ASSERT_TRUE(dialog.Confirm("Lernhotel"));
    EXPECT_EQ(game.tutorialStep, 3);
    EXPECT_EQ(LastText(), TutorialStepPage(3).text);

    // Ordering food anywhere but in step 6 does not move the tutorial.
    for (int16_t step : {int16_t{5}, int16_t{7}}) {
        game.tutorialStep = step;
        TutorialFoodOrdered(game);
        EXPECT_EQ(game.tutorialStep, step);
    }
}

// One pass with one site shows the reminder for two more rooms; after two more sites, the next
// pass moves the tutorial to step 5.
TEST_F(TutorialTest, TheMainLoopLooksAfterTheTutorialOnEveryPass) {
    FrameClock frameClock;
    SetSpeed(game, 0); // the tutorial's look comes before the ticks, and also while the game is paused
    MoveTo(4);
    AddSites(1);
    RunMainLoopPass(game, frameClock);
    EXPECT_EQ(LastText(), TutorialStepPage(4).text + kParagraph + "Bitte baue noch 2 normale Einzelzimmer.");
    AddSites(2);
    RunMainLoopPass(game, frameClock);
    EXPECT_EQ(game.tutorialStep, 5);
    EXPECT_EQ(LastText(), TutorialStepPage(5).text);
}

// ShowTutorialManager shows tutorialLastText again, with the button of the current step, and
// leaves the step unchanged. In step 6 before the kiosk, the remembered text is step 5's; it is
// set by hand here because an update in step 6 shows nothing yet.
TEST_F(TutorialTest, TheInfoBarButtonShowsTheCurrentStepAgain) {
    StartTutorial(game);
    EXPECT_EQ(game.tutorialStep, 1);
    ASSERT_EQ(Shown(), 1);

    struct Case {
        int16_t step;
        int sites;
        int textOfStep;
        ManagerButton button;
    };
    // Step 6 before the kiosk still shows the kiosk text.
    const Case cases[] = {{1, 0, 1, ManagerButton::NextStep},
                          {4, 1, 4, ManagerButton::Locked},
                          {6, 0, 5, ManagerButton::Locked},
                          {7, 0, 7, ManagerButton::NextStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // One plus c.sites entries, as in the step 4 test; step 4 with one site shows its text
        // with the reminder appended, so only the start of the text is compared.
        game.grid.constructionSites.resize(1 + c.sites);
        game.tutorialSiteCount = 0;
        MoveTo(c.step);
        if (c.step == 6) game.tutorialLastText = TutorialStepPage(5).text;
        TutorialUpdate(game);
        frontend.manager.clear();
        ShowTutorialManager(game);
        EXPECT_EQ(game.tutorialStep, c.step);
        ASSERT_EQ(Shown(), 1);
        EXPECT_EQ(LastText(), game.tutorialLastText);
        EXPECT_EQ(LastText().rfind(TutorialStepPage(c.textOfStep).text, 0), 0u);
        EXPECT_EQ(frontend.manager[0].button, c.button);
        EXPECT_TRUE(frontend.manager[0].showExit);
    }
}

// Step 9 is past the last text: one update ends the tutorial, closes the manager and redraws the
// overlay once, and ending it again changes nothing.
TEST_F(TutorialTest, AfterTheLastStepTheTutorialEndsAndTheManagerGoes) {
    MoveTo(9);
    const int redraws = frontend.overlayRedraws;
    TutorialUpdate(game);
    EXPECT_EQ(game.tutorialStep, 0);
    EXPECT_EQ(game.tutorialShownStep, 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(frontend.managerCloses, 1);
    EXPECT_EQ(frontend.overlayRedraws, redraws + 1);
    EndTutorial(game); // nothing left to end
    EXPECT_EQ(frontend.managerCloses, 1);
}

// One encoded savegame is loaded twice, once with no tutorial running and once at step 3; both
// loads leave the tutorial at 0 and close the manager once each.
TEST_F(TutorialTest, LoadingAGameEndsTheTutorialAndClosesTheManager) {
    std::string error;
    const auto bytes = EncodeSavegame(game, error);
    ASSERT_TRUE(bytes) << error;
    for (int16_t step : {int16_t{0}, int16_t{3}}) {
        SCOPED_TRACE(step);
        frontend.managerCloses = 0;
        game.tutorialStep = game.tutorialShownStep = step;
        ASSERT_TRUE(LoadGameFromBytes(game, *bytes, "Lernhotel.sav").ok);
        EXPECT_EQ(game.tutorialStep, 0);
        EXPECT_EQ(game.tutorialShownStep, 0);
        EXPECT_EQ(frontend.managerCloses, 1) << "a notice of the game goes as well";
    }
}

} // namespace
} // namespace velmora
