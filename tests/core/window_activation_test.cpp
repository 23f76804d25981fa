// Which windows close because the player turned away: decided from his presses and the game's openings,
// the same whichever way round the window system hands the focus over.
#include "core/window_activation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora {
namespace {

using Ids = std::vector<WindowActivation::WindowId>;

enum : WindowActivation::WindowId {
    kMain,
    kNewHotel,
    kAdministration,
    kFinances,
    kFoodOrder,
    kSaveDialog,
    kManager,
    kTelevision,
    kConsole
};

class WindowActivationTest : public ::testing::Test {
protected:
    WindowActivation windows;

    void SetUp() override {
        windows.Register(kMain, WindowRole::Main);
        windows.Register(kNewHotel, WindowRole::Persistent); // modal: it ends by its own buttons
        for (const auto id : {kAdministration, kFinances, kFoodOrder, kSaveDialog})
            windows.Register(id, WindowRole::Transient);
        windows.Register(kManager, WindowRole::Companion);
        windows.Register(kTelevision, WindowRole::Television);
        windows.Register(kConsole, WindowRole::Persistent);
        windows.AllowWhenLost(kNewHotel);
        windows.AllowWhenLost(kSaveDialog);
    }
    // Runs two steps of a handover in the given order.
    static void InOrder(bool firstThenSecond, const std::function<void()>& first, const std::function<void()>& second) {
        if (firstThenSecond) {
            first();
            second();
        } else {
            second();
            first();
        }
    }
};

// The window the game opens while another closes stays open, whichever of the two comes first: the main
// window getting the focus back from the closing one is no reason to close the new one.
TEST_F(WindowActivationTest, AWindowTheGameOpensWhileAnotherClosesStaysOpen) {
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst);
        WindowActivation w = windows;
        // After founding a hotel: the dialog goes and the administration comes.
        ASSERT_TRUE(w.Opened(kNewHotel).shown);
        InOrder(
            closedFirst, [&] { w.Closed(kNewHotel); }, [&] { EXPECT_TRUE(w.Opened(kAdministration).closing.empty()); });
        EXPECT_TRUE(w.IsOpen(kAdministration));
        EXPECT_EQ(w.Active(), kAdministration);

        // The administration's "Finanzen": it closes itself and the finances open.
        EXPECT_TRUE(w.PlayerTurnedTo(kAdministration).empty());
        Ids closedByOpening;
        InOrder(
            closedFirst, [&] { w.Closed(kAdministration); }, [&] { closedByOpening = w.Opened(kFinances).closing; });
        EXPECT_TRUE(w.IsOpen(kFinances));
        EXPECT_FALSE(w.IsOpen(kAdministration));
        // Opening the finances leaves the administration, which then goes at once if it had not gone yet.
        EXPECT_EQ(closedByOpening, closedFirst ? Ids{} : Ids{kAdministration});
        EXPECT_EQ(w.Active(), kFinances);
    }
}

TEST_F(WindowActivationTest, APressInAnotherWindowClosesTheWindowsThePlayerLeft) {
    windows.Opened(kSaveDialog);
    EXPECT_TRUE(windows.PlayerTurnedTo(kSaveDialog).empty()); // working in it, or in a box of its own
    EXPECT_EQ(windows.PlayerTurnedTo(kMain), Ids{kSaveDialog});
    EXPECT_FALSE(windows.IsOpen(kSaveDialog));
    EXPECT_EQ(windows.Active(), kMain);
    EXPECT_TRUE(windows.PlayerTurnedTo(kMain).empty()); // the second press of a double click closes nothing more
}

TEST_F(WindowActivationTest, TheManagerAndTheTelevisionStealNothing) {
    windows.Opened(kFoodOrder);
    EXPECT_TRUE(windows.Opened(kManager).closing.empty());
    EXPECT_TRUE(windows.PlayerTurnedTo(kManager).empty());
    EXPECT_TRUE(windows.Opened(kTelevision).closing.empty());
    EXPECT_TRUE(windows.PlayerTurnedTo(kTelevision).empty());
    EXPECT_TRUE(windows.IsOpen(kFoodOrder));
    EXPECT_EQ(windows.Active(), kFoodOrder);
    // Leaving them for another window closes the television and the food order; the manager stays.
    EXPECT_EQ(windows.PlayerTurnedTo(kMain), (Ids{kFoodOrder, kTelevision}));
    EXPECT_TRUE(windows.IsOpen(kManager));
}

TEST_F(WindowActivationTest, OpeningAWindowLeavesTheOtherTransientOnes) {
    windows.Opened(kAdministration);
    EXPECT_EQ(windows.Opened(kFoodOrder).closing, Ids{kAdministration});
    EXPECT_EQ(windows.Opened(kConsole).closing, Ids{kFoodOrder});
    // The console closes only by its own keys and box.
    EXPECT_TRUE(windows.PlayerTurnedTo(kMain).empty());
    EXPECT_TRUE(windows.IsOpen(kConsole));
}

TEST_F(WindowActivationTest, ALostGameClosesEverythingAndOpensOnlyANewHotelOrASavegame) {
    windows.Opened(kManager);
    windows.Opened(kFoodOrder);
    EXPECT_EQ(windows.GameLost(), (Ids{kManager, kFoodOrder}));
    EXPECT_FALSE(windows.Opened(kFoodOrder).shown);
    EXPECT_FALSE(windows.IsOpen(kFoodOrder));
    EXPECT_FALSE(windows.Opened(kManager).shown);
    EXPECT_TRUE(windows.Opened(kSaveDialog).shown);
    windows.Closed(kSaveDialog);
    EXPECT_TRUE(windows.Opened(kNewHotel).shown);
    windows.Closed(kNewHotel);
    windows.GameResumed();
    EXPECT_TRUE(windows.Opened(kFoodOrder).shown);
}

// The room information belongs to the main window: it goes when the player turns to another window of the
// game or the game opens one for him, never for the manager or the television, never for a press in the main
// window itself.
TEST_F(WindowActivationTest, TheMainWindowIsLeftForEveryWindowThatTakesThePlayer) {
    int left = 0;
    windows.OnMainWindowLeft([&] { ++left; });
    windows.PlayerTurnedTo(kMain);
    windows.Opened(kManager);
    windows.PlayerTurnedTo(kManager);
    windows.Opened(kTelevision);
    windows.PlayerTurnedTo(kTelevision);
    EXPECT_EQ(left, 0);
    windows.Opened(kFoodOrder);
    EXPECT_EQ(left, 1);
    windows.PlayerTurnedTo(kMain);
    windows.PlayerTurnedTo(kConsole);
    EXPECT_EQ(left, 2);
}

TEST_F(WindowActivationTest, AForgottenWindowCountsForNothing) {
    windows.Opened(kFinances);
    windows.Forget(kFinances);
    EXPECT_TRUE(windows.PlayerTurnedTo(kMain).empty());
    EXPECT_EQ(windows.Active(), kMain);
}

} // namespace
} // namespace velmora
