// The play field as the player sees and uses it, on the X server of the tests: the drawn hotel, the night,
// and clicks, drags, the right button, the wheel and the keys delivered as real input events.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "business/mishaps.h"
#include "business/speed.h"
#include "core/init_tables.h"
#include "graphics/info_bar_layout.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/scene_layout.h"
#include "hotel/build_mode.h"
#include "hotel/new_hotel.h"
#include "mainwindow/main_window.h"
#include "support/qt_test_support.h"
#include "support/windowed_game.h"

namespace velmora {
namespace {

class PlayFieldTest : public ::testing::Test {
protected:
    testing::WindowedGame shown;
    Game& game = shown.game;
    RecordingSound& sound = shown.sound;
    std::unique_ptr<FrmSpielfeld>& window = shown.window;

    void SetUp() override {
        if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
        ASSERT_EQ(shown.Show(QSize(1000, 640)), "");
        game.state.hotelName = "Haus Test";
        game.state.hotelChain = 1;
        game.state.difficulty = 1;
        NewHotel(game);
        game.viewColumn = -1;
        game.viewFloor = -2;
        window->RenderScene(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Surface()));
    }
    QWindow* Field() { return &window->Surface(); }
    // The middle of a cell on the play field, in its pixels.
    QPoint CellCentre(int floor, int column) {
        const int height = Field()->height();
        return {(column - game.viewColumn) * kCellWidth + kCellWidth / 2,
                height - (floor - game.viewFloor) * kCellHeight - kCellHeight / 2};
    }
    // A pixel of the field at a point in window pixels, whatever the screen's scale.
    QColor Pixel(QPoint at) {
        const double ratio = window->Surface().devicePixelRatio();
        return window->Surface().Grab().pixelColor(
            QPoint(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio)));
    }
    // Chooses the build-menu entry of a room with this code.
    bool EnterBuildMode(int code) {
        for (std::size_t n = 1; n < game.buildMenu.size(); ++n) {
            const auto room = DescriptionFromTag(game.buildMenu[n].tag);
            if (room && room->code == code) {
                BuildMenuEntryClicked(game, static_cast<int>(n));
                return game.build.buildFlag;
            }
        }
        return false;
    }
};

TEST_F(PlayFieldTest, TheSkyTheHotelAndTheNightAreDrawn) {
    const QColor sky(kSkyRed, kSkyGreen, kSkyBlue);
    const QPoint high = CellCentre(7, 3);
    EXPECT_EQ(Pixel(high), sky);
    EXPECT_NE(Pixel(CellCentre(0, 2)), sky); // the entrance stands on the ground floor
    EXPECT_EQ(window->findChild<QLabel*>("PosAnzeige")->text(), "Position: U2 / 0");

    // Land not bought lies under a shade of its own.
    game.viewColumn = 5;
    window->RenderScene(true);
    const int beyond = game.state.landWidth + 2;
    EXPECT_EQ(Pixel(CellCentre(7, beyond - 1)), sky);
    const QColor shaded = Pixel(CellCentre(7, beyond));
    EXPECT_NEAR(shaded.red(), kSkyRed * 0.8, 2);
    EXPECT_NEAR(shaded.blue(), kSkyBlue * 0.8, 2);

    game.state.gameHour = 23;
    game.viewColumn = -1;
    window->RenderScene(true);
    const QColor night = Pixel(high);
    EXPECT_NEAR(night.red(), kSkyRed / 2, 2);
    EXPECT_NEAR(night.blue(), kSkyBlue / 2, 2);
}

// The frames after the first of an unchanged hotel copy its picture; they must look like the first, drawn
// room by room, under the night shade too, and a change to the hotel must show in the next frame.
TEST_F(PlayFieldTest, FramesOfAnUnchangedHotelLookLikeTheFirst) {
    game.state.gameHour = 22;
    ASSERT_GT(NightShade(game.state, game.tables), 0.1);
    for (int n = 0; n < 2; ++n) {
        game.viewColumn = static_cast<int16_t>(n); // a changed view: the first frame draws room by room
        window->RenderScene(false);
        const QImage drawn = window->Surface().Grab(), copied = window->Surface().Grab();
        ASSERT_EQ(drawn.size(), copied.size());
        // At 1:1 the copy is exact; at a fractional scale a few pixels of thin lines may be sampled apart.
        const bool fractional =
            window->Surface().devicePixelRatio() != std::floor(window->Surface().devicePixelRatio());
        long unlike = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = copied.pixelColor(x, y);
                if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())}) > 2)
                    ++unlike;
            }
        EXPECT_LE(unlike, fractional ? drawn.width() * drawn.height() / 500 : 0)
            << "pixels unlike at " << game.state.gameHour << ":00";
        game.state.gameHour = 12;
    }
    game.viewColumn = -1;
    const QPoint cell = CellCentre(0, 6);
    const QColor before = Pixel(cell);
    EXPECT_EQ(Pixel(cell), before);
    game.grid.SetRoomCode(0, 6, kEmptyRoom);
    window->RenderScene(false);
    const QColor after = Pixel(cell);
    EXPECT_NE(after, before);
    EXPECT_EQ(Pixel(cell), after);
}

// On a scaled desktop (the suite runs once more with QT_SCALE_FACTOR 2 and 1.5) the field is laid out in
// window pixels: the money still ends at 160, and its glyphs stand as tall as at 1:1, not half as tall.
TEST_F(PlayFieldTest, TheBarsTextKeepsItsPlaceAndSizeOnAScaledScreen) {
    const double ratio = window->Surface().devicePixelRatio();
    if (const char* scale = std::getenv("QT_SCALE_FACTOR")) EXPECT_DOUBLE_EQ(ratio, std::atof(scale));
    const QImage frame = window->Surface().Grab();
    int rightmost = 0, top = frame.height(), bottom = 0;
    for (int y = static_cast<int>(116 * ratio); y <= static_cast<int>(134 * ratio); ++y)
        for (int x = static_cast<int>(10 * ratio); x < static_cast<int>(180 * ratio); ++x)
            if (frame.pixelColor(x, y).lightness() < 100) {
                rightmost = std::max(rightmost, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(rightmost / ratio, 152);
    EXPECT_LE(rightmost / ratio, 160.5);
    EXPECT_GE((bottom - top + 1) / ratio, 8) << "the money's glyphs are " << bottom - top + 1 << " device pixels tall";
}

// At night the shade darkens the scene, but rooms with their lights on glow: an occupied guest room and an
// open leisure room are brighter than a free room and a locked one, in the frame drawn room by room and in
// the copied frames after it.
TEST_F(PlayFieldTest, AtNightTheLitRoomsGlow) {
    game.grid.SetRoomCode(1, 2, kSingleRoom);
    game.grid.occupiedGrid(1, 2) = -1;
    game.grid.SetRoomCode(1, 3, kSingleRoom);
    game.grid.SetRoomCode(1, 4, kKiosk);
    game.grid.SetRoomCode(1, 5, kKiosk);
    game.grid.lockedGrid(1, 5) = -1;
    game.state.gameHour = 23;
    window->RenderScene(false);
    const auto lightness = [&](const QImage& frame, int column) {
        long sum = 0;
        const QPoint centre = CellCentre(1, column);
        const double ratio = window->Surface().devicePixelRatio();
        for (int dy = -15; dy <= 15; dy += 3)
            for (int dx = -50; dx <= 50; dx += 5)
                sum += frame
                           .pixelColor(QPoint(static_cast<int>((centre.x() + dx) * ratio),
                                              static_cast<int>((centre.y() + dy) * ratio)))
                           .lightness();
        return sum;
    };
    for (int n = 0; n < 3; ++n) {
        const QImage frame = window->Surface().Grab();
        EXPECT_GT(lightness(frame, 2), lightness(frame, 3) * 13 / 10) << "the occupied room, frame " << n;
        EXPECT_GT(lightness(frame, 4), lightness(frame, 5) * 13 / 10) << "the open kiosk, frame " << n;
    }
}

TEST_F(PlayFieldTest, AClickOnARoomOpensItsInformationAndAClickOnAirClosesIt) {
    QTest::mouseClick(Field(), Qt::LeftButton, {}, CellCentre(0, 2));
    EXPECT_FALSE(game.infoSubject.empty());
    // The panel's lines are a whole line of the font apart: descenders never touch the next line's capitals.
    ASSERT_NE(window->Bar().Panel(), nullptr);
    EXPECT_EQ(window->Bar().Panel()->lineHeight, window->Surface().Graphics().fontBase.LineHeight());
    EXPECT_GT(window->Bar().Panel()->lineHeight, window->Surface().Graphics().fontBase.ascent);
    QTest::mouseClick(Field(), Qt::LeftButton, {}, CellCentre(7, 3));
    EXPECT_TRUE(game.infoSubject.empty());
}

TEST_F(PlayFieldTest, ADragBuildsARowAndTheRightButtonEndsTheMode) {
    game.state.money = 1e7;
    ASSERT_TRUE(EnterBuildMode(kEmptyRoom));
    const int sitesBefore = game.grid.SiteCount();
    // Beside the ground floor's rooms, from column 6 to 8 of the bought land.
    QTest::mousePress(Field(), Qt::LeftButton, {}, CellCentre(0, 6));
    QTest::mouseMove(Field(), CellCentre(0, 7));
    QTest::mouseMove(Field(), CellCentre(0, 8));
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, CellCentre(0, 8));
    EXPECT_EQ(game.grid.SiteCount() - sitesBefore, 3);
    for (int column = 6; column <= 8; ++column)
        EXPECT_EQ(game.grid.roomGrid(0, column), kConstructionSite) << column;
    EXPECT_TRUE(game.build.buildFlag);
    QTest::mouseClick(Field(), Qt::RightButton, {}, CellCentre(7, 8));
    EXPECT_FALSE(game.build.buildFlag);
}

TEST_F(PlayFieldTest, TheInfoBarSlidesOutWithIAndBackWithItsArrow) {
    const QPoint onTheBar(90, 60);
    const QColor bar = Pixel(onTheBar);
    game.settings.volumeBackground = 40;
    QTest::keyClick(window.get(), Qt::Key_I);
    EXPECT_EQ(game.settings.infobarHidden, kInfoBarHiddenOffset);
    EXPECT_NE(Pixel(onTheBar), bar);
    ASSERT_FALSE(sound.slotCalls.empty());
    EXPECT_EQ(sound.slotCalls.back(), "start:3:-0.900000:0.400000:22050.000000"); // panned left, at its own rate

    const QPoint arrow(kInfoBarHiddenOffset + 171, Field()->height() - 28);
    QTest::mouseMove(Field(), arrow);
    QTest::mousePress(Field(), Qt::LeftButton, {}, arrow);
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, arrow);
    EXPECT_EQ(game.settings.infobarHidden, 0);
    EXPECT_EQ(Pixel(onTheBar), bar);
}

TEST_F(PlayFieldTest, TheWheelAndTheKeysMoveTheView) {
    QWidget* field = window->findChild<QWidget*>("picSpielfeld");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_GT(game.viewFloor, 50);
    QTest::keyClick(field, Qt::Key_End);
    EXPECT_EQ(game.viewFloor, -2);
    const int16_t floor = game.viewFloor;
    QWheelEvent wheel(QPointF(100, 100), Field()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Field(), &wheel);
    EXPECT_NE(game.viewFloor, floor);
    EXPECT_EQ(window->findChild<QScrollBar*>("VScroll1")->value(), game.viewFloor);
}

TEST_F(PlayFieldTest, ALostGameFadesToGreyUntilANewHotelIsFounded) {
    const QPoint high = CellCentre(7, 3);
    GameOver(game);
    ASSERT_TRUE(window->Surface().GameOverRunning());
    shown.clock.Advance(2500); // the fade takes 2.5 s of the game's clock
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->GameOverFading(); }, 5000)) << "the fade ends with its time";
    const QColor grey = Pixel(high);
    EXPECT_NEAR(grey.red(), grey.green(), 2);
    EXPECT_NEAR(grey.green(), grey.blue(), 2);
    window->RenderScene(true); // the lost game's picture stays
    EXPECT_EQ(Pixel(high), grey);

    NewHotel(game);
    EXPECT_FALSE(window->Surface().GameOverRunning());
    EXPECT_EQ(Pixel(high), QColor(kSkyRed, kSkyGreen, kSkyBlue));
}

TEST_F(PlayFieldTest, ANewHotelDuringTheFadeWins) {
    GameOver(game);
    shown.clock.Advance(300);
    const QColor sky(kSkyRed, kSkyGreen, kSkyBlue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pixel(CellCentre(7, 3)) != sky; }, 5000)) << "the fade has begun";
    NewHotel(game);
    EXPECT_FALSE(window->GameOverFading()) << "its timer would bring the grey back";
    EXPECT_FALSE(window->Surface().GameOverRunning());
    EXPECT_EQ(Pixel(CellCentre(7, 3)), QColor(kSkyRed, kSkyGreen, kSkyBlue));
}

// The game restores the last hotel before its main window first shows; the field is laid out when the window
// is, so the first frame the player sees must be the hotel at the field's real size, not a layout made for
// the hidden window.
TEST(PlayFieldStartTest, AHotelRestoredBeforeTheWindowShowsIsDrawnAtTheFieldsSize) {
    if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
    testing::WindowedGame shown;
    ASSERT_EQ(shown.Prepare(QSize(1000, 640)), "");
    Game& game = shown.game;
    game.state.hotelName = "Haus Test";
    game.state.hotelChain = 1;
    game.state.difficulty = 1;
    NewHotel(game); // draws while the window is hidden
    ASSERT_EQ(shown.Show(QSize(1000, 640)), "");
    PlayFieldSurfaceWindow& surface = shown.window->Surface();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    const QImage first = surface.Grab();
    shown.window->RenderScene(false);
    const QImage composedNow = surface.Grab();
    ASSERT_EQ(first.size(), composedNow.size());
    EXPECT_TRUE(first == composedNow) << "the first frame shows a layout made for another size";
}

} // namespace
} // namespace velmora
