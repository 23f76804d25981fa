/*
 * Checks the game's dialog base through a small subclass whose handlers the tests choose and whose
 * view redraws it counts. Each test starts with a registered, shown main window and the dialog
 * active over it, and the window lines of the startup log are collected in log. The tests cover a
 * throwing handler and a nested handler, which each end in one redraw, and F1 opening the help
 * page. They also check that a transient dialog closes only on the player's click into another
 * window, never on a bare focus change or while a handler still runs.
 */
#include "windows/game_dialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kWaitMs = 2000;

// A window of the game with a handler the tests choose and a count of the views it showed.
class TestDialog final : public GameDialog {
public:
    TestDialog(Game& game, QWidget* mainWindow) : GameDialog(game, "frmTest", mainWindow) {
        SetHelpPage("test.htm");
        SetWindowRole(WindowRole::Transient);
    }
    // Routes any callable, nested ones included, through the dialog's own Handle, so the tests
    // drive the same path that event code takes.
    template <class Handler> void Run(Handler&& handler) { Handle(std::forward<Handler>(handler)); }
    void Show() { ShowWindow(); }
    int views = 0;

protected:
    // Each redraw of the view adds one, so a test compares the count before and after a handler.
    void ShowView() override { ++views; }
};

class GameDialogTest : public ::testing::Test {
protected:
    testing::TestGame t;
    QWidget mainWindow;
    TestDialog dialog{t.game, &mainWindow};
    std::vector<std::string> log;

    void SetUp() override {
        // Keeps every line the startup log sends to the window, so the failing-handler test can
        // check for exactly one error line.
        t.game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
        RegisterGameWindow(t.game, mainWindow, WindowRole::Main);
        mainWindow.resize(640, 480);
        mainWindow.show();
        dialog.Show();
        // The tests measure later focus changes and clicks against a dialog that holds the
        // keyboard from the start.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    bool WaitUntilClosed() {
        return QTest::qWaitFor([&] { return !dialog.isVisible(); }, kWaitMs);
    }
};

TEST_F(GameDialogTest, AFailingHandlerIsLoggedForTheWindowWhichShowsItsViewAndGoesOn) {
    const int views = dialog.views;
    dialog.Run([] { throw std::runtime_error("kaputt"); });
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks that the line begins with
    // the prefix naming the window.
    EXPECT_EQ(log[0].rfind("error in frmTest: ", 0), 0u) << log[0];
    EXPECT_EQ(dialog.views, views + 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GameDialogTest, ClosingTheActiveWindowHandsTheKeysBackToTheMainWindow) {
    dialog.close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow, kWaitMs));
}

TEST_F(GameDialogTest, NestedHandlersShowTheViewOnceAtTheEnd) {
    const int views = dialog.views;
    // The inner Run must not redraw by itself: only the end of the outermost handler counts, so
    // this pair yields one view.
    dialog.Run([&] { dialog.Run([] {}); });
    EXPECT_EQ(dialog.views, views + 1);
}

TEST_F(GameDialogTest, F1OpensTheWindowsHelpPage) {
    QTest::keyClick(&dialog, Qt::Key_F1);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_NE(t.shell.opened[0].find("test.htm"), std::string::npos) << t.shell.opened[0];
}

TEST_F(GameDialogTest, AnotherWindowClosesItButNotWhileAHandlerRuns) {
    dialog.Run([&] {
        // A handler that lets the player reach another window (a message box of the main window, say).
        QTest::mouseClick(&mainWindow, Qt::LeftButton, {}, QPoint(20, 20));
        // Delivers the click's events now, inside the handler, so the check below sees whether the
        // dialog reacted too early.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible()) << "the window went while its handler ran";
    });
    EXPECT_TRUE(WaitUntilClosed()) << "once the handler returned, the click into the main window counts";
}

TEST_F(GameDialogTest, OnlyThePlayersTurnClosesItNotTheFocus) {
    // The window system may hand the focus around as it likes (a menu closing, a window manager's whim).
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(&mainWindow, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(WaitUntilClosed());
}

} // namespace
} // namespace velmora
