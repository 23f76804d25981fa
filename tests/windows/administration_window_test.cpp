/*
 * These tests check the administration window through real keys and clicks: the game pauses while
 * it is active, land is bought after a confirmation and the fence moves, typing renames the hotel,
 * the action buttons hide the window and ask a recording opener for another window, activating the
 * main window closes it, and every caption fits. RecordingOpener reports every window except
 * Finances as available and logs each Open call, so a test can see which window a button asked
 * for. SetUp raises the speed to 2 before showing the window, so the tests can tell the restored
 * speed apart from a fixed default.
 */
#include "windows/administration_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "base/message_style.h"
#include "business/speed.h"
#include "core/window_opener.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Finances is the only window reported as unavailable; the window is expected to disable the
// matching button.
class RecordingOpener final : public WindowOpener {
public:
    std::vector<GameWindow> opened;
    bool Available(GameWindow window) const override { return window != GameWindow::Finances; }
    void Open(GameWindow window) override { opened.push_back(window); }
};

class AdministrationWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    GameState& s = t.game.state;
    RecordingOpener opener;
    QWidget mainWindow;
    // Declared after t, opener and mainWindow, because members are initialised in declaration
    // order and the window takes references to all three.
    FrmHotelInfos window{t.game, opener, &mainWindow};

    void SetUp() override {
        t.Found(1);
        // With -1 the tests expect the speed that was set before opening, here 2, to come back on
        // close.
        t.game.settings.pauseDialogs = -1;
        SetSpeed(t.game, 2);
        testing::ShowAsMainWindow(t.game, mainWindow);
        // Shown after the speed is set, so the pause made on opening has a speed to restore.
        window.ShowAdministration();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Looks up a child of the window by object name and type.
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(&window, name); }
};

TEST_F(AdministrationWindowTest, ANewHotelOwnsNinePercentAndCannotPayAField) {
    EXPECT_EQ(s.speedLevel, 0); // paused while the window is active
    EXPECT_TRUE(
        Find<QPlainTextEdit>("txtLand")->toPlainText().startsWith("Zurzeit gehören dir 9% des verfügbaren Baulandes."));
    EXPECT_EQ(Find<QLineEdit>("txtKauf")->text(), "1");
    // One field costs $ 150.000. The Found(1) game has $ 20.000 (see the food order tests), so the
    // buy button stays off.
    EXPECT_EQ(Find<QLabel>("lblKaufpreis")->text(), "Felder ($ 150.000)");
    EXPECT_FALSE(Find<QPushButton>("cmdLandkaufen")->isEnabled());
    EXPECT_TRUE(Find<QPlainTextEdit>("txtHotelInfos")->toPlainText().contains("Normale Einzelzimmer: 3"));
    EXPECT_FALSE(Find<QPushButton>("cmdActions1")->isEnabled()); // the finances window is not there
}

TEST_F(AdministrationWindowTest, BuyingAFieldAsksAndMovesTheFence) {
    // Enough for two fields.
    s.money = 1000000;
    QLineEdit* amount = Find<QLineEdit>("txtKauf");
    amount->setFocus();
    amount->selectAll();
    // The x is swallowed and only the digit stays; the price follows at once: 2 × 150.000 =
    // 300.000.
    QTest::keyClicks(amount, "x2");
    EXPECT_EQ(amount->text(), "2");
    EXPECT_EQ(Find<QLabel>("lblKaufpreis")->text(), "Felder ($ 300.000)");
    // The confirmation is answered yes without showing a dialog.
    t.frontend.forcedAnswer = kResultYes;
    QTest::mouseClick(Find<QPushButton>("cmdLandkaufen"), Qt::LeftButton);
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().text, "Möchtest du wirklich 2 Felder für $ 300.000 dazukaufen?");
    // Two fields widen the land from 9 to 11 and cost 1.000.000 − 300.000 = 700.000.
    EXPECT_EQ(s.landWidth, 11);
    EXPECT_EQ(s.money, 700000);
    EXPECT_TRUE(Find<QPlainTextEdit>("txtLand")->toPlainText().startsWith("Zurzeit gehören dir 11%"));
}

TEST_F(AdministrationWindowTest, TypingRenamesTheHotelAtOnceAndTheButtonsOpenTheirWindows) {
    QLineEdit* name = Find<QLineEdit>("txtHotelname");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Haus am See");
    // The state changes on each key, without leaving the box; only the first 11 characters, the
    // typed name, are compared.
    EXPECT_EQ(s.hotelName.substr(0, 11), "Haus am See");
    QTest::mouseClick(Find<QPushButton>("cmdActions2"), Qt::LeftButton);
    // An action button hides this window before the other window is opened.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::FoodOrder});
    EXPECT_EQ(s.speedLevel, 2); // the pause made for it is undone
}

TEST_F(AdministrationWindowTest, AnotherWindowClosesIt) {
    testing::ClickInto(mainWindow);
    // Deactivation comes through the event loop, so the test waits for the window to hide.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    EXPECT_EQ(s.speedLevel, 2);
}

TEST_F(AdministrationWindowTest, EveryCaptionFitsItsControl) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    for (QLabel* label : window.findChildren<QLabel*>())
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
}

} // namespace
} // namespace velmora
