#include "windows/star_inspection_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "business/speed.h"
#include "core/calendar.h"
#include "day/tick.h"
#include "support/level_one_hotel.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// The inspection window over a hotel that earns its first star at difficulty 1, driven by the player's
// clicks while it waits modally.
class StarInspectionWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    GameState& s = t.game.state;
    QWidget mainWindow;
    FrmSternePruefer window{t.game, &mainWindow};
    std::vector<std::string> titles; // the window's title each time the player looked before a click
    std::vector<bool> firstStarLit;  // whether imgStern0 showed a picture then

    void SetUp() override {
        testing::BuildLevelOneHotel(t);
        s.gameDay = DaysInMonth(s);
        t.SetTime(14, 58);
        SetSpeed(t.game, 3);
        SimulationTick(t.game, false); // 15:00, the inspectors' hour
        // As in the game, the inspectors' half hour lets the window events run.
        t.frontend.onProcessEvents = [] { QCoreApplication::processEvents(); };
        mainWindow.show();
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(&window, name); }
    // Clicks "Weiter" whenever the window waits for it, noting what it showed.
    void ClickThrough() {
        QTimer* clicker = new QTimer(&window);
        QObject::connect(clicker, &QTimer::timeout, &window, [this] {
            QPushButton* weiter = Find<QPushButton>("cmdWeiter");
            if (!window.isVisible() || !weiter->isEnabled()) return;
            titles.push_back(window.windowTitle().toStdString());
            firstStarLit.push_back(!Find<QLabel>("imgStern0")->pixmap().isNull());
            QTest::keyClick(&window, Qt::Key_Escape); // leaves nothing: the window has no way out but "Weiter"
            QTest::mouseClick(weiter, Qt::LeftButton);
        });
        clicker->start(20);
    }
};

TEST_F(StarInspectionWindowTest, ThePlayerClicksFromTheResultThroughTheStarToTheTaxes) {
    ClickThrough();
    window.Run();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(titles, (std::vector<std::string>{"Ergebnis der Prüfung", "Du hast einen Stern erhalten!"}));
    EXPECT_EQ(firstStarLit, (std::vector<bool>{true, true}));
    EXPECT_EQ(s.stars, 1);
    EXPECT_EQ(s.gameHour, 15);
    EXPECT_EQ(s.gameMinute, 30); // fifteen ticks, none more while the window let events run
    EXPECT_EQ(s.speedLevel, 3);
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().title, "Die monatlichen Steuern");
}

TEST_F(StarInspectionWindowTest, TheTextWrapsAtItsWidthAndTheButtonStaysBelowIt) {
    ClickThrough();
    bool looked = false;
    QTimer::singleShot(0, &window, [&] {
        // Looked at while the inspectors are still at work: their words, the hotel's stars, no button yet.
        looked = true;
        EXPECT_EQ(window.windowTitle().toStdString(), "Das Hotel wird geprüft");
        EXPECT_FALSE(Find<QLabel>("imgStern4")->pixmap().isNull());
        EXPECT_FALSE(Find<QPushButton>("cmdWeiter")->isEnabled());
    });
    window.Run();
    EXPECT_TRUE(looked);
    const QLabel* text = Find<QLabel>("lblInfoText");
    EXPECT_TRUE(text->wordWrap());
    EXPECT_GE(Find<QPushButton>("cmdWeiter")->geometry().top(), text->geometry().bottom());
}

TEST_F(StarInspectionWindowTest, OpenedAtAnotherHourItGoesAtOnce) {
    t.SetTime(10, 0);
    window.Run();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(s.stars, 0);
}

} // namespace
} // namespace velmora
