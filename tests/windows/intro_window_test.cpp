// The intro: it ends by itself after its few seconds with its sounds, a click or a key skips it, and it
// shows a picture while it runs.
#include "guidance/intro_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kSkipAfterMs = 150;

TEST(IntroWindow, EndsByItselfWithTheWhistleAndTheBoing) {
    testing::TestGame t;
    FrmIntro intro(t.game, nullptr);
    QElapsedTimer clock;
    clock.start();
    intro.Run();
    EXPECT_GE(clock.elapsed(), kIntroLengthMs);
    EXPECT_LT(clock.elapsed(), kIntroLengthMs + 2000);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Pfeif.wav", "Boing.ogg"}));
    EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"fade:8:333"});
}

TEST(IntroWindow, AClickOrAKeySkipsIt) {
    const std::vector<std::function<void(QWidget*)>> skips = {
        [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(100, 100)); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter); },
    };
    for (std::size_t i = 0; i < skips.size(); ++i) {
        testing::TestGame t;
        FrmIntro intro(t.game, nullptr);
        QTimer::singleShot(kSkipAfterMs, &intro, [&] { skips[i](&intro); });
        QElapsedTimer clock;
        clock.start();
        intro.Run();
        EXPECT_LT(clock.elapsed(), kIntroLandingMs) << "skip " << i;
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"Pfeif.wav"}) << "skip " << i;
        EXPECT_TRUE(t.sound.SlotIsFading(8)) << "skip " << i;
    }
}

TEST(IntroWindow, ShowsTheLogoOverTheSky) {
    testing::TestGame t;
    FrmIntro intro(t.game, nullptr);
    QImage frame;
    QTimer::singleShot(2000, &intro, [&] {
        frame = intro.grab().toImage();
        intro.accept();
    });
    intro.Run();
    ASSERT_FALSE(frame.isNull());
    const QColor corner = frame.pixelColor(5, 5);
    EXPECT_GT(corner.blue(), corner.red()) << "a blue sky";
    int differentFromSky = 0;
    for (int x = 200; x < 360; x += 4)
        differentFromSky += frame.pixelColor(x, 120) != frame.pixelColor(5, 120);
    EXPECT_GT(differentFromSky, 10) << "the logo stands in the middle";
}

} // namespace
} // namespace velmora
