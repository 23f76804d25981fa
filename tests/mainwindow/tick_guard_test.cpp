// The commands that replace or write the whole game wait while a tick runs: the player can click them
// from inside the tick (the check-in lets window events run), and they must not act on a half-ticked
// game. Saving at exactly 11:00 is refused as well.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "base/numeric.h"
#include "core/room_types.h"
#include "day/tick.h"
#include "mainwindow/main_window_commands.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// What a waiting command must leave as it was.
struct Snapshot {
    std::size_t messages, sounds;
    int32_t speed;
    int16_t suppressCatchUp;
    double money;
    bool operator==(const Snapshot&) const = default;
};

class TickGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Found(1);
        // Guest rooms, so that the 11:00 check-in looks for rooms and lets window events run meanwhile.
        t.Fill(kSingleRoom, 1, 4, 3, 12);
        t.SetTime(10, 58);
    }

    Snapshot Now() const {
        const GameState& s = t.game.state;
        return {t.frontend.messages.size(), t.sound.played.size(), s.speedLevel, s.suppressCatchUp, s.money};
    }

    // Runs the tick that brings the check-in, with the player's action in its first window events; returns
    // how often the tick let window events run.
    int DuringTheCheckIn(const std::function<void()>& action) {
        int events = 0;
        t.frontend.onProcessEvents = [&] {
            if (events++ == 0) action();
        };
        SimulationTick(t.game, false);
        t.frontend.onProcessEvents = nullptr;
        return events;
    }

    testing::TestGame t;
    MainWindowCommands commands{t.game};
};

TEST_F(TickGuardTest, NewLoadSaveQuitAndTheLiveUpdateWaitForTheRunningTick) {
    bool checked = false;
    const int events = DuringTheCheckIn([&] {
        const Snapshot before = Now();
        for (const Command command :
             {Command::NewGame, Command::LoadGame, Command::SaveGame, Command::Quit, Command::LiveUpdate})
            EXPECT_EQ(commands.Menu(command).action, WindowAction::WaitForTick) << static_cast<int>(command);
        for (const Command command : {Command::NewGame, Command::LoadGame, Command::SaveGame})
            EXPECT_EQ(commands.Toolbar(command).action, WindowAction::WaitForTick) << static_cast<int>(command);
        EXPECT_TRUE(commands.ClosingMustWait());
        EXPECT_EQ(Now(), before) << "a waiting command changes nothing, not even a sound";

        // Windows that leave the game alone open meanwhile.
        const CommandResult options = commands.Menu(Command::Options);
        EXPECT_EQ(options.action, WindowAction::Open);
        EXPECT_EQ(options.window, GameWindow::Options);
        checked = true;
    });
    ASSERT_GT(events, 0) << "the check-in lets window events run";
    ASSERT_TRUE(checked);

    ASSERT_EQ(t.game.state.gameHour, 11);
    ASSERT_EQ(t.game.state.gameMinute, 2) << "the check-in's own tick has run too";
    EXPECT_FALSE(commands.ClosingMustWait());
    const CommandResult save = commands.Menu(Command::SaveGame);
    EXPECT_EQ(save.action, WindowAction::Open) << "the same command works once the tick has returned";
    EXPECT_EQ(save.window, GameWindow::SaveGame);
    EXPECT_EQ(commands.Menu(Command::Quit).action, WindowAction::Close);
}

TEST_F(TickGuardTest, ATickLeftByAnErrorNoLongerHoldsTheCommands) {
    EXPECT_THROW(DuringTheCheckIn([] { throw std::runtime_error("Fenster"); }), std::runtime_error);
    EXPECT_FALSE(commands.ClosingMustWait());
    EXPECT_EQ(commands.Toolbar(Command::LoadGame).action, WindowAction::Open);
}

TEST_F(TickGuardTest, SavingAtElevenSharpIsRefused) {
    // Ctrl+S is the save entry's shortcut, so it takes the same way.
    const MenuEntry& saveEntry = kMenus[0].entries[2];
    ASSERT_EQ(saveEntry.command, Command::SaveGame);
    ASSERT_EQ(std::string(saveEntry.shortcut), "Ctrl+S");

    t.SetTime(11, 0);
    EXPECT_EQ(commands.Menu(Command::SaveGame).action, WindowAction::None);
    EXPECT_EQ(commands.Toolbar(Command::SaveGame).action, WindowAction::None);
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_EQ(commands.Toolbar(Command::LoadGame).action, WindowAction::Open) << "loading is no save";

    for (const auto& [hour, minute] : {std::pair{10, 58}, std::pair{11, 2}}) {
        t.SetTime(hour, minute);
        EXPECT_EQ(commands.Menu(Command::SaveGame).window, GameWindow::SaveGame) << hour << ":" << minute;
        EXPECT_EQ(commands.Toolbar(Command::SaveGame).action, WindowAction::Open) << hour << ":" << minute;
    }
}

} // namespace
} // namespace velmora
