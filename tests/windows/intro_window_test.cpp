// The intro: it ends by itself after its few seconds with its sounds, a click or a key skips it, and it
// shows a picture while it runs.
#include "windows/intro_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kSkipAfterMs = 150;

// The intro follows the game's clock. The test moves it on a step at a time, each step once the intro has
// drawn a frame since the last one, so the intro sees every moment of its clock.
constexpr int kClockStepMs = 100;

class FrameCounter : public QObject {
public:
    int frames = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++frames;
        return false;
    }
};

TEST(IntroWindow, EndsByItselfWithTheWhistleAndTheBoing) {
    testing::TestGame t;
    FrmIntro intro(t.game, nullptr);
    FrameCounter counter;
    intro.installEventFilter(&counter);
    QTimer steps;
    int framesAtStep = 0;
    QObject::connect(&steps, &QTimer::timeout, &intro, [&] {
        if (counter.frames == framesAtStep) return;
        framesAtStep = counter.frames;
        t.clock.Advance(kClockStepMs);
    });
    uint32_t endedAt = 0;
    QObject::connect(&intro, &QDialog::finished, &intro, [&] { endedAt = t.clock.TickCount(); });
    steps.start(5);
    intro.Run();
    EXPECT_GE(endedAt, static_cast<uint32_t>(kIntroLengthMs));
    EXPECT_LT(endedAt, static_cast<uint32_t>(kIntroLengthMs + kClockStepMs)) << "it ends once its time is up";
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
        intro.Run(); // the game's clock stands still: only the skip can end it
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"Pfeif.wav"}) << "skip " << i;
        EXPECT_TRUE(t.sound.SlotIsFading(8)) << "skip " << i;
    }
}

TEST(IntroWindow, ShowsTheLogoOverTheSky) {
    testing::TestGame t;
    FrmIntro intro(t.game, nullptr);
    QImage frame;
    // Two seconds in, the logo has landed.
    QTimer::singleShot(0, &intro, [&] {
        const QImage start = intro.grab().toImage();
        t.clock.Advance(2000);
        QTest::qWaitFor([&] { return intro.grab().toImage() != start; }, 5000);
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
