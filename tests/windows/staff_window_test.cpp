/*
 * Tests the staff window: its list is empty, and each of its buttons answers with a message that
 * the function is missing. SetUp founds a hotel, runs it at speed 2 and pauses it as the main
 * window's command does. It then shows the window and waits until it is active, so each test
 * starts with the game paused.
 */
#include "windows/staff_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "business/speed.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class StaffWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    QWidget mainWindow;
    FrmPersonal window{t.game, &mainWindow};

    void SetUp() override {
        t.Found(1);
        t.game.settings.pauseDialogs = -1;
        SetSpeed(t.game, 2);
        PauseForDialog(t.game, false); // as the main window's command does
        testing::ShowAsMainWindow(t.game, mainWindow);
        window.ShowStaff();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(&window, name); }
};

// Each of the three buttons adds exactly one message, three in all, and the game stays paused at 0
// throughout.
TEST_F(StaffWindowTest, NobodyIsListedAndEveryButtonSaysTheFunctionIsMissing) {
    EXPECT_EQ(window.windowTitle(), "Personal-Verwaltung (Noch nicht eingebaut!)");
    EXPECT_EQ(Find<QTreeWidget>("lstPersonal")->topLevelItemCount(), 0);
    EXPECT_EQ(Find<QLabel>("PName")->text(), "$Name$");
    for (const char* name : {"GehaltErhöhen", "Kürzgehalt", "Feuern"}) {
        QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
        ASSERT_FALSE(t.frontend.messages.empty()) << name;
        EXPECT_EQ(t.frontend.messages.back().text, "Die Personal-Funktion ist leider noch nicht eingebaut");
    }
    EXPECT_EQ(t.frontend.messages.size(), 3u);
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

// A tab click plays one Klick.wav. Moving the focus to the main window hides the staff window,
// which happens after later events, so the test polls for it, and speed 2 returns.
TEST_F(StaffWindowTest, TabsClickAndTheWindowGoesWithTheFocusLettingTheGameRunOn) {
    QTabBar* tabs = Find<QTabBar>("TabStrip1");
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), "Bombensuchdienst");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// Buttons are compared with their size hint, and tabs with the drawn width of their text against
// their tab rectangle.
TEST_F(StaffWindowTest, EveryCaptionFitsItsControl) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    QTabBar* tabs = Find<QTabBar>("TabStrip1");
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)), tabs->tabRect(i).width())
            << tabs->tabText(i).toStdString();
}

} // namespace
} // namespace velmora
