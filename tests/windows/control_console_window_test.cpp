/*
 * These tests check the control console, whose boxes write straight into GameState. The money box
 * keeps digits only, typed or pasted, and books the change as income when it loses the focus. The
 * time and mishap boxes apply when they are left or when the console closes, while the star slider
 * and the difficulty box apply at once. Type empties a box with select-all and Backspace before
 * typing, the way a player would.
 */
#include "windows/control_console_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class ControlConsoleWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    // Alias for the state the console edits.
    GameState& s = t.game.state;
    QWidget mainWindow;
    FrmControlConsole console{t.game, &mainWindow};

    void SetUp() override {
        t.Found(2); // $ 10.000
        mainWindow.show();
        console.ShowConsole();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(&console, name); }
    // Clears a box and types into it as the player does.
    void Type(const char* box, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        // Select-all then Backspace empties the box, so the typed keys replace the old value
        // instead of joining it.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
};

TEST_F(ControlConsoleWindowTest, OpeningAndClosingChangesNothing) {
    // A copy, so each field can be compared after the console has closed.
    const GameState before = s;
    EXPECT_EQ(Find<QLineEdit>("txtMoney")->text(), "10000");
    EXPECT_EQ(Find<QComboBox>("cmbSchwierigkeit")->currentText(), "Leicht");
    // Escape in any box closes the console without writing the boxes back.
    QTest::keyClick(Find<QLineEdit>("txtDate0"), Qt::Key_Escape);
    EXPECT_FALSE(console.isVisible());
    EXPECT_EQ(s.money, before.money);
    EXPECT_EQ(s.gameDay, before.gameDay);
    EXPECT_EQ(s.gameMinute, before.gameMinute);
    EXPECT_EQ(s.stars, before.stars);
    EXPECT_EQ(s.difficulty, before.difficulty);
}

TEST_F(ControlConsoleWindowTest, TheMoneyBoxTakesDigitsOnlyAndBooksTheDifferenceWhenLeft) {
    // The dash, the dot and the letter are dropped: "25-0.0a0" becomes 25000.
    Type("txtMoney", "25-0.0a0");
    EXPECT_EQ(Find<QLineEdit>("txtMoney")->text(), "25000");
    EXPECT_EQ(s.money, 10000); // not before the box is left
    // Moving the focus away commits the amount.
    Find<QLineEdit>("txtPannen")->setFocus();
    EXPECT_EQ(s.money, 25000);
    // 25.000 − 10.000 = 15.000 is booked as income in slot 31, the slot the finance tests treat as
    // today.
    EXPECT_EQ(s.dailyIncome[31], 15000);

    // Pasted text keeps its digits only.
    QLineEdit* money = Find<QLineEdit>("txtMoney");
    money->setFocus();
    money->selectAll();
    QApplication::clipboard()->setText("$ 1.000,-");
    // Ctrl+V pastes "$ 1.000,-", and only its digits, 1000, stay.
    QTest::keyClick(money, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(money->text(), "1000");
    // Return closes the console and commits the box on the way out.
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_FALSE(console.isVisible());
    EXPECT_EQ(s.money, 1000);
}

TEST_F(ControlConsoleWindowTest, TimeAndMishapsWhenLeftStarsAndDifficultyAtOnce) {
    Type("txtTime1", "7");
    Type("txtPannen", "3");
    // Typing 7 stores 6.
    EXPECT_EQ(s.gameMinute, 6); // left for the mishaps box: the minute stays even
    // One step moves the stars from 0 to 1 at once.
    Find<QSlider>("sldSterne")->triggerAction(QSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.stars, 1);
    QComboBox* difficulty = Find<QComboBox>("cmbSchwierigkeit");
    difficulty->setFocus();
    // The next entry below Leicht sets difficulty 2 immediately.
    QTest::keyClick(difficulty, Qt::Key_Down);
    EXPECT_EQ(s.difficulty, 2);
    console.close();
    // Checked after the close, by which time the mishaps box has also been left.
    EXPECT_EQ(s.mishapCount, 3);
}

TEST_F(ControlConsoleWindowTest, EveryCaptionFitsItsControl) {
    for (QLabel* label : console.findChildren<QLabel*>())
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    QComboBox* difficulty = Find<QComboBox>("cmbSchwierigkeit");
    // A combo box is measured by its minimum size hint rather than its size hint.
    EXPECT_LE(difficulty->minimumSizeHint().width(), difficulty->width());
}

} // namespace
} // namespace velmora
