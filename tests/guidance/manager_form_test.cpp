/*
 * Tests ManagerForm, the window in which the manager speaks during the tutorial, along with its
 * placement on screen. Show fills a ManagerView with the text, mood picture, button mode and exit
 * button. CmdWeiterClick advances tutorialStep and then either calls the hook given to
 * SetTutorialHook or lets the tutorial show its next page as a "manager" message, or end after the
 * last one. CmdTutExitClick asks before ending the tutorial, and CmdMiniClick only hides the
 * window. GameRig supplies the game, sound and frontend, and this frontend counts overlay redraws.
 */
#include "guidance/manager_form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/message_style.h"
#include "core/game.h"
#include "guidance/tutorial.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

#include "support/game_rig.h"

namespace velmora {
namespace {

struct OverlayCountingFrontend : RecordingFrontend {
    int overlayRedraws = 0;
    // Counting RedrawOverlay calls lets the tests check that ending the tutorial redraws the
    // overlay exactly once.
    void RedrawOverlay() override { ++overlayRedraws; }
};

class ManagerFormTest : public ::testing::Test, protected testing::GameRig<OverlayCountingFrontend> {
protected:
    // A form on the rig's game, used by the tests that need no fresh form for each case.
    ManagerForm form{game};

    void ExpectOneClick() { EXPECT_EQ(sound.played, std::vector<std::string>{"Klick.wav"}); }
};

TEST_F(ManagerFormTest, ShowSetsTextButtonExitAndFace) {
    struct Case {
        ManagerMood mood;
        ManagerButton button;
        bool showExit;
        const char* picture;
        bool enabled;
    };
    // Each mood has its own picture, and a Locked button is shown but disabled; Show itself plays
    // no sound.
    for (const Case& c : {Case{ManagerMood::Neutral, ManagerButton::Locked, true, "ManagerNeutral.png", false},
                          Case{ManagerMood::Happy, ManagerButton::NextStep, false, "ManagerHappy.png", true},
                          Case{ManagerMood::Sad, ManagerButton::Close, true, "ManagerSad.png", true}}) {
        form.Show("Hallo\r\nWelt", c.mood, c.button, c.showExit);
        const ManagerView& view = form.View();
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(view.txtInfotext, "Hallo\r\nWelt");
        EXPECT_EQ(view.moodPicture, c.picture);
        EXPECT_EQ(view.cmdWeiterTag, c.button);
        EXPECT_EQ(view.cmdWeiterEnabled, c.enabled);
        EXPECT_EQ(view.cmdTutExitVisible, c.showExit);
    }
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ManagerFormTest, UnknownMoodAndButtonModeLeaveWhatWasShown) {
    form.Show("erst", ManagerMood::Sad, ManagerButton::NextStep, false);
    // Mood 3 and button -1 are outside their enums. The text and the exit button still change, but
    // the earlier picture and button mode stay.
    form.Show("dann", static_cast<ManagerMood>(3), static_cast<ManagerButton>(-1), true);
    EXPECT_EQ(form.View().txtInfotext, "dann");
    EXPECT_EQ(form.View().moodPicture, "ManagerSad.png");
    EXPECT_EQ(form.View().cmdWeiterTag, ManagerButton::NextStep);
    EXPECT_TRUE(form.View().cmdWeiterEnabled);
    EXPECT_TRUE(form.View().cmdTutExitVisible);
}

TEST_F(ManagerFormTest, WeiterInEachMode) {
    struct Case {
        ManagerButton button;
        bool hook;
        int16_t stepAfter;
        int hookCalls;
        bool shownAfter;
    };
    // NextStep moves step 3 to 4 and keeps the form shown, calling the hook only when one is set.
    // Close hides the form without touching the step, and Locked changes nothing. Every click
    // plays one Klick.wav.
    for (const Case& c :
         {Case{ManagerButton::NextStep, true, 4, 1, true}, Case{ManagerButton::NextStep, false, 4, 0, true},
          Case{ManagerButton::Close, true, 3, 0, false}, Case{ManagerButton::Locked, true, 3, 0, true}}) {
        // The trace reads button * 10 + hook, so each case can be told apart in a failure.
        SCOPED_TRACE(static_cast<int>(c.button) * 10 + c.hook);
        game.tutorialStep = 3;
        sound.played.clear();
        // A fresh form for each case, so no hook carries over from the case before.
        ManagerForm fresh{game};
        int hookCalls = 0;
        if (c.hook) fresh.SetTutorialHook([&] { ++hookCalls; });
        fresh.Show("Text", ManagerMood::Happy, c.button, true);
        fresh.CmdWeiterClick();
        EXPECT_EQ(game.tutorialStep, c.stepAfter);
        EXPECT_EQ(hookCalls, c.hookCalls);
        EXPECT_EQ(fresh.View().shown, c.shownAfter);
        ExpectOneClick();
    }
}

// Without a hook of its own the form hands over to the tutorial, which shows the next step's text.
TEST_F(ManagerFormTest, WeiterShowsTheNextStepOfTheTutorial) {
    struct Case {
        const char* name;
        int16_t step;
        int16_t stepAfter;
        bool showExit;
    };
    for (const Case& c : {Case{"Welcome", 0, 1, false}, Case{"FirstStep", 1, 2, true}, Case{"Functions", 7, 8, true}}) {
        SCOPED_TRACE(c.name);
        // The step and the shown step start equal, as they would after the tutorial had shown this
        // page.
        game.tutorialStep = c.step;
        game.tutorialShownStep = c.step;
        frontend.messages.clear();
        form.Show("Text", ManagerMood::Happy, ManagerButton::NextStep, c.showExit);
        form.CmdWeiterClick();
        EXPECT_EQ(game.tutorialStep, c.stepAfter);
        ASSERT_EQ(frontend.messages.size(), 1u);
        EXPECT_EQ(frontend.messages[0].kind, "manager");
        // The one message is the next step's page text, shown as a "manager" message.
        EXPECT_EQ(frontend.messages[0].text, TutorialStepPage(c.stepAfter).text);
    }
}

TEST_F(ManagerFormTest, WeiterAfterTheLastTextEndsTheTutorial) {
    // Step 8 is the last page, so Weiter resets the step to 0, closes the manager once and redraws
    // the overlay once.
    game.tutorialStep = game.tutorialShownStep = 8;
    form.Show("Text", ManagerMood::Happy, ManagerButton::NextStep, true);
    form.CmdWeiterClick();
    EXPECT_EQ(game.tutorialStep, 0);
    EXPECT_EQ(frontend.managerCloses, 1);
    EXPECT_EQ(frontend.overlayRedraws, 1);
}

TEST_F(ManagerFormTest, TheHookSeesTheNextStepAndWhatItShowsStays) {
    game.tutorialStep = 7;
    // The hook runs after the step has moved on, and what it shows is not overwritten by the rest
    // of the click.
    form.SetTutorialHook([&] {
        EXPECT_EQ(game.tutorialStep, 8);
        form.Show("Schritt 8", ManagerMood::Happy, ManagerButton::NextStep, true);
    });
    form.Show("Schritt 7", ManagerMood::Happy, ManagerButton::NextStep, true);
    form.CmdWeiterClick();
    EXPECT_TRUE(form.View().shown);
    EXPECT_EQ(form.View().txtInfotext, "Schritt 8");
}

TEST_F(ManagerFormTest, EndingTheTutorialAsksFirst) {
    // No keeps the step and the form. Yes resets the step to 0, hides the form, closes the manager
    // and redraws the overlay. The question is asked and the click plays either way.
    for (int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer);
        game.tutorialStep = 5;
        sound.played.clear();
        frontend.messages.clear();
        frontend.forcedAnswer = answer;
        form.Show("Text", ManagerMood::Happy, ManagerButton::Locked, true);
        form.CmdTutExitClick();
        ExpectOneClick();
        ASSERT_EQ(frontend.messages.size(), 1u);
        EXPECT_EQ(frontend.messages[0].kind, "message");
        EXPECT_EQ(frontend.messages[0].text, "Soll das Tutorial wirklich beendet werden?");
        EXPECT_EQ(frontend.messages[0].title, "Tutorial");
        EXPECT_EQ(frontend.messages[0].styleOrMood, 292);
        const bool yes = answer == kResultYes;
        EXPECT_EQ(game.tutorialStep, yes ? 0 : 5);
        EXPECT_EQ(form.View().shown, !yes);
        EXPECT_EQ(frontend.overlayRedraws, yes ? 1 : 0);
        EXPECT_EQ(frontend.managerCloses, yes ? 1 : 0);
    }
}

TEST_F(ManagerFormTest, TheDefaultAnswerKeepsTheTutorial) {
    // With no forced answer set, the step and the shown form both stay.
    game.tutorialStep = 2;
    form.Show("Text", ManagerMood::Happy, ManagerButton::Locked, true);
    form.CmdTutExitClick();
    EXPECT_EQ(game.tutorialStep, 2);
    EXPECT_TRUE(form.View().shown);
}

TEST_F(ManagerFormTest, HidingKeepsTheTextForTheNextShow) {
    game.tutorialStep = 4;
    form.Show("Text", ManagerMood::Sad, ManagerButton::Close, true);
    // Minimising only hides the form; its text and the tutorial step stay.
    form.CmdMiniClick();
    ExpectOneClick();
    EXPECT_FALSE(form.View().shown);
    EXPECT_EQ(form.View().txtInfotext, "Text");
    EXPECT_EQ(game.tutorialStep, 4);
}

TEST(ManagerPlacement, BelowTheMainWindowWhenItFitsElseInsideItsBottom) {
    struct Case {
        const char* name;
        ScreenRect main;
        ScreenRect screen;
        ScreenPoint expected;
    };
    // Rectangles are x, y, width and height. The cases fit a 10-pixel gap and a manager 700 wide
    // and 200 high, centred on the main window. RoomBelow puts it at 50 + 600 + 10 = 660, with x
    // at 100 + (900 - 700) / 2 = 200. OnePixelShort would end at 825 + 200 = 1025 past the
    // 1024-high screen, so it moves inside the window's bottom to 815 - 200 - 10 = 605.
    // PanelAtTheTop's screen ends at 40 + 984 = 1024, so 790 fits. NarrowerThanTheWindow centres
    // at 500 + 150 - 350 = 300.
    const ScreenRect screen{0, 0, 1280, 1024};
    for (const Case& c : {
             Case{"RoomBelow", {100, 50, 900, 600}, screen, {200, 660}},
             Case{"JustFits", {100, 0, 900, 814}, screen, {200, 824}},
             Case{"OnePixelShort", {100, 0, 900, 815}, screen, {200, 605}},
             Case{"Maximised", {0, 0, 1280, 1000}, screen, {290, 790}},
             Case{"PanelAtTheBottom", {100, 100, 900, 680}, {0, 0, 1280, 984}, {200, 570}},
             Case{"PanelAtTheTop", {100, 100, 900, 680}, {0, 40, 1280, 984}, {200, 790}},
             Case{"SecondScreenOnTheRight", {1380, 100, 800, 700}, {1280, 0, 1920, 1000}, {1430, 590}},
             Case{"NarrowerThanTheWindow", {500, 100, 301, 200}, screen, {300, 310}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ManagerPlacement(c.main, c.screen, kManagerWidth, kManagerHeight), c.expected);
    }
}

} // namespace
} // namespace velmora
