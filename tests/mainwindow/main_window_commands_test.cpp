// The main window's commands: keys, toolbar, menus, title, closing and the scroll ranges.
#include "mainwindow/main_window_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/message_style.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "graphics/scene_layout.h"
#include "guidance/tutorial.h"
#include "hotel/build_mode.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Each test starts with a founded hotel at 14:00; the commands act on t.game, which the test then
// inspects.
struct MainWindowTest : ::testing::Test {
    testing::TestGame t;
    MainWindowCommands commands{t.game};
    void SetUp() override {
        t.Found(1);
        t.SetTime(14, 0);
    }
    // Fails the current test when the result is not an Open, but still returns its window for the
    // comparison.
    GameWindow Opened(const CommandResult& result) {
        EXPECT_EQ(result.action, WindowAction::Open);
        return result.window;
    }
};

TEST_F(MainWindowTest, KeysOpenTheirWindowsAndSetTheSpeed) {
    // Letters work in either case: 'H' and 'P' open their windows just as 'b' and 'm' do.
    EXPECT_EQ(Opened(commands.Key('b')), GameWindow::FoodOrder);
    EXPECT_EQ(Opened(commands.Key('H')), GameWindow::EventLog);
    EXPECT_EQ(Opened(commands.Key('m')), GameWindow::Minimap);
    EXPECT_EQ(Opened(commands.Key('P')), GameWindow::Staff);
    EXPECT_EQ(commands.Key('i').action, WindowAction::SlideInfoBar);
    EXPECT_EQ(commands.Key('r').action, WindowAction::BuildMenuAtMouse);
    // Each digit sets the speed level to its own value and '^' sets 0, so the loop leaves the game
    // paused.
    for (char key : {'3', '1', '0', '2', '^'}) {
        commands.Key(key);
        EXPECT_EQ(t.game.state.speedLevel, key == '^' ? 0 : key - '0') << key;
    }
    commands.Key('d');
    EXPECT_TRUE(t.game.build.demolishFlag);
    commands.Key(27);
    EXPECT_FALSE(t.game.build.demolishFlag);
    // The loop left the speed at 0, so this space resumes and the next one pauses again.
    commands.Key(' ');
    EXPECT_NE(t.game.state.speedLevel, 0) << "the space key resumes after demolishing";
    commands.Key(' ');
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

TEST_F(MainWindowTest, AtElevenSharpNeitherTheBuildMenuNorDemolishing) {
    // At 11:00 sharp, 'R' and 'D' do nothing, while two minutes later both work.
    t.SetTime(11, 0);
    EXPECT_EQ(commands.Key('R').action, WindowAction::None);
    commands.Key('D');
    EXPECT_FALSE(t.game.build.demolishFlag);
    t.SetTime(11, 2);
    EXPECT_EQ(commands.Key('R').action, WindowAction::BuildMenuAtMouse);
    commands.Key('D');
    EXPECT_TRUE(t.game.build.demolishFlag);
}

TEST_F(MainWindowTest, WithoutAHotelTheKeysDoNothing) {
    // kNoGameMoney marks a game without a hotel; every listed key, the speed keys included, then
    // yields None and leaves speed 2 untouched.
    t.game.state.money = kNoGameMoney;
    SetSpeed(t.game, 2);
    for (char key : {'b', 'h', 'm', 'p', 'r', 'i', '0', ' '})
        EXPECT_EQ(commands.Key(key).action, WindowAction::None) << key;
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

TEST_F(MainWindowTest, TheSecretSequenceOpensTheConsoleInAnyCase) {
    // Mixed case is accepted. Each key before the last yields None, and the last one opens the
    // console and sets suppressCatchUp.
    for (char key : std::string("xQeRpO")) {
        const CommandResult result = commands.Key(key);
        if (key == 'O') {
            EXPECT_EQ(Opened(result), GameWindow::Console);
        } else {
            EXPECT_EQ(result.action, WindowAction::None) << "no key acts within the sequence: " << key;
        }
    }
    EXPECT_NE(t.game.state.suppressCatchUp, 0);
    // Another key in between breaks it, and then the keys act again.
    for (char key : std::string("qexrp"))
        commands.Key(key);
    EXPECT_EQ(commands.Key('o').action, WindowAction::None);
}

TEST_F(MainWindowTest, TheToolbarWaitsForAHotelButNewLoadAndHelp) {
    EXPECT_EQ(Opened(commands.Toolbar(Command::FoodOrder)), GameWindow::FoodOrder);
    EXPECT_EQ(Opened(commands.Toolbar(Command::Administration)), GameWindow::Administration);
    EXPECT_EQ(commands.Toolbar(Command::Build).action, WindowAction::BuildMenuBelowButton);
    commands.Toolbar(Command::Demolish);
    EXPECT_TRUE(t.game.build.demolishFlag);
    EXPECT_EQ(Opened(commands.Toolbar(Command::Minimap)), GameWindow::Minimap);
    EXPECT_FALSE(t.game.build.demolishFlag) << "the minimap ends demolish mode";

    t.game.state.money = kNoGameMoney;
    // Every button in kToolbar whose command needs a hotel is checked, so any such button is
    // covered without naming it here.
    for (const ToolbarButton& button : kToolbar)
        if (button.command && FactsOf(*button.command).needsHotel)
            EXPECT_EQ(commands.Toolbar(*button.command).action, WindowAction::None) << button.caption;
    EXPECT_EQ(Opened(commands.Toolbar(Command::NewGame)), GameWindow::NewHotel);
    EXPECT_EQ(Opened(commands.Toolbar(Command::LoadGame)), GameWindow::LoadGame);
    // Help goes through the test shell, which records each path it was asked to open.
    commands.Toolbar(Command::Help);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_NE(t.shell.opened[0].find("_Readme.htm"), std::string::npos);
}

TEST_F(MainWindowTest, ANewGameAndClosingAskFirst) {
    // forcedAnswer makes the test frontend answer every question; No cancels both the new game and
    // the closing.
    t.frontend.forcedAnswer = kResultNo;
    EXPECT_EQ(commands.Menu(Command::NewGame).action, WindowAction::None);
    EXPECT_EQ(t.frontend.messages.back().text, "Soll das aktuelle Spiel wirklich abgebrochen werden?");
    EXPECT_EQ(t.frontend.messages.back().styleOrMood, 292);
    EXPECT_FALSE(commands.ConfirmClosing());
    EXPECT_EQ(t.frontend.messages.back().text, "Soll der Velmora wirklich beendet werden?");
    t.frontend.forcedAnswer = kResultYes;
    EXPECT_EQ(Opened(commands.Menu(Command::NewGame)), GameWindow::NewHotel);
    EXPECT_TRUE(commands.ConfirmClosing());

    const std::size_t asked = t.frontend.messages.size();
    // With quitRequested set, or without a hotel, nothing is asked, so the message count stays at
    // asked.
    t.game.state.quitRequested = kTrue;
    EXPECT_TRUE(commands.ConfirmClosing()) << "already quitting: no question";
    t.game.state.money = kNoGameMoney;
    EXPECT_EQ(Opened(commands.Menu(Command::NewGame)), GameWindow::NewHotel) << "nothing to lose";
    EXPECT_EQ(t.frontend.messages.size(), asked);
}

TEST_F(MainWindowTest, MenusThatNeedAHotel) {
    EXPECT_EQ(Opened(commands.Menu(Command::SaveGame)), GameWindow::SaveGame);
    // At 15:10 on that day, saving, the event log and a speed change are refused, while options
    // and quit still work.
    t.SetTime(15, 10);
    t.game.state.gameDay = 31; // the inspectors' half hour of March 2024
    EXPECT_EQ(commands.Menu(Command::SaveGame).action, WindowAction::None);
    EXPECT_EQ(commands.Menu(Command::EventLog).action, WindowAction::None);
    EXPECT_EQ(Opened(commands.Menu(Command::Options)), GameWindow::Options);
    commands.MenuSpeed(3);
    EXPECT_NE(t.game.state.speedLevel, 3);
    EXPECT_EQ(commands.Menu(Command::Quit).action, WindowAction::Close);
}

// The entry starts a tutorial; while one runs it does nothing (the info bar's button shows the manager).
TEST_F(MainWindowTest, TheTutorialEntryStartsATutorialButLeavesARunningOneAlone) {
    // Counts the messages of kind "manager", so each check sees only what the tutorial entry
    // added.
    auto managerTexts = [&] {
        return std::count_if(t.frontend.messages.begin(), t.frontend.messages.end(),
                             [](const ShownMessage& m) { return m.kind == "manager"; });
    };
    const auto before = managerTexts();
    EXPECT_EQ(commands.Menu(Command::Tutorial).action, WindowAction::None);
    EXPECT_EQ(t.game.tutorialStep, 1);
    EXPECT_EQ(managerTexts(), before + 1);
    t.game.tutorialStep = 3; // the player has founded a hotel meanwhile and hidden the manager
    TutorialUpdate(t.game);
    const auto shown = managerTexts();
    // With a tutorial past step 1, the entry neither restarts it nor shows or closes the manager.
    commands.Menu(Command::Tutorial);
    EXPECT_EQ(t.game.tutorialStep, 3);
    EXPECT_EQ(managerTexts(), shown);
    EXPECT_EQ(t.frontend.managerCloses, 0);
}

TEST_F(MainWindowTest, TheSoundPanelExplainsASilentSoundSystem) {
    // True opens the sound configuration; false instead shows the message checked below.
    EXPECT_EQ(Opened(commands.SoundPanelClicked(true)), GameWindow::SoundConfiguration);
    EXPECT_EQ(commands.SoundPanelClicked(false).action, WindowAction::None);
    EXPECT_EQ(t.frontend.messages.back().title, "Velmora Soundsystem");
    EXPECT_EQ(t.frontend.messages.back().text,
              "Die Soundkonfiguration kann nicht geöffnet werden:\r\nDas Soundsystem konnte nicht gestartet werden.");
}

TEST(MainWindowTitle, NameOrNoHotel) {
    // A name padded with blanks to 60 characters comes back trimmed, and all blanks read as no
    // hotel.
    EXPECT_EQ(WindowTitle("Haus am See" + std::string(49, ' ')), "Velmora [Haus am See]");
    EXPECT_EQ(WindowTitle(std::string(60, ' ')), "Velmora [Kein Hotel geladen]");
    EXPECT_EQ(WindowTitle("Kein Hotel geladen"), "Velmora [Kein Hotel geladen]");
}

TEST(MainWindowScroll, RangesFollowThePlayField) {
    // The cells are 120 by 40 pixels. The maxima are 101 minus the visible cells (101 − 10 = 91
    // and 101 − 20 = 81), the large steps are one less than the visible cells, and the small steps
    // are one less than half of them.
    const ScrollRanges r = ScrollRangesFor(1200, 800); // 10 columns, 20 floors
    EXPECT_EQ(r.columnMinimum, -1);
    EXPECT_EQ(r.columnMaximum, 91);
    EXPECT_EQ(r.columnLargeChange, 9);
    EXPECT_EQ(r.columnSmallChange, 4);
    EXPECT_EQ(r.floorTop, 81);
    EXPECT_EQ(r.floorBottom, -2);
    EXPECT_EQ(r.floorLargeChange, 19);
    EXPECT_EQ(r.floorSmallChange, 9);
}

} // namespace
} // namespace velmora
