// The credits: they scroll while shown and rest while hidden, pause the game, play their own music, and close
// by button, Escape or a click on them.
#include "windows/credits_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "business/speed.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"
#include "windows/credits_scroll_widget.h"

namespace velmora {
namespace {

class CreditsWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    QWidget mainWindow;
    FrmCredits window{t.game, &mainWindow};

    void SetUp() override {
        t.Found(1);
        t.game.settings.pauseDialogs = 1;
        mainWindow.resize(640, 480);
        mainWindow.show();
        window.ShowCredits();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    CreditsScrollWidget* Credits() { return testing::FindChild<CreditsScrollWidget>(&window, "picCredits"); }
    void ExpectClosed() {
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(Credits()->Scrolling()) << "no timer runs for hidden credits";
        EXPECT_EQ(t.game.state.speedLevel, kNormalSpeed);
        EXPECT_EQ(t.sound.interludes, (std::vector<std::string>{kCreditsMusic, "end"})) << "their music ends with them";
    }
};

TEST_F(CreditsWindowTest, TheCreditsScrollUpwardsWhileShownAndTheGamePauses) {
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(t.sound.interludes, std::vector<std::string>{kCreditsMusic});
    window.ShowCredits(); // raised again while open: the music goes on
    EXPECT_EQ(t.sound.interludes, std::vector<std::string>{kCreditsMusic});
    EXPECT_TRUE(Credits()->Scrolling());
    EXPECT_GT(Credits()->ContentHeight(), Credits()->height()) << "more credits than fit at once";
    // The picture moves with the game's clock: twice over, so the first lines have come in and go on moving.
    for (int change = 0; change < 2; ++change) {
        const QImage before = Credits()->grab().toImage();
        t.clock.Advance(1000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Credits()->grab().toImage() != before; }, 5000)) << change;
    }
    const QImage still = Credits()->grab().toImage();
    EXPECT_EQ(Credits()->grab().toImage(), still) << "without the clock moving, the credits stand";
}

TEST_F(CreditsWindowTest, TheButtonClosesWithAClick) {
    QTest::mouseClick(testing::FindChild<QPushButton>(&window, "cmdClose"), Qt::LeftButton);
    ExpectClosed();
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

TEST_F(CreditsWindowTest, EscapeCloses) {
    QTest::keyClick(&window, Qt::Key_Escape);
    ExpectClosed();
}

TEST_F(CreditsWindowTest, AClickOnTheCreditsCloses) {
    QTest::mouseClick(Credits(), Qt::LeftButton);
    ExpectClosed();
}

TEST_F(CreditsWindowTest, EveryCaptionFitsItsControl) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
}

} // namespace
} // namespace velmora
