/*
 * Drives the minimap window through real mouse, key and tab events and checks what follows in the
 * game: where the view lands, which cells get locked, what the picture shows, and which sounds and
 * help pages result. The fixture shows a main window that holds a play field of fixed size, and
 * the expected view coordinates depend on that size. The minimap opens as a child of that main
 * window. Open creates the window on first use and reuses it afterwards, so closing and reopening
 * works on the same object. Each test starts at speed 2, so the pause on opening and the restore
 * on closing can both be seen.
 */
#include "windows/minimap_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/message_style.h"
#include "business/speed.h"
#include "core/room_types.h"
#include "hotel/room_locks.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// How long WaitUntilClosed polls for the window to hide before it gives up.
constexpr int kWaitMs = 2000;
// 10 columns and 20 floors of the grid fit on this play field.
constexpr QSize kPlayField{1200, 800};

// The middle of a cell's 4 x 4 block on the enlarged picture.
QPoint CellPoint(int floor, int column) {
    // The picture test below shows that kMinimapScale is 4. So column c starts at x = (c - 1) * 4
    // and floor f at y = (100 - f) * 4, which puts floor 100 in the top row. For example,
    // CellPoint(0, 3) is (9, 401), and CellPoint(-1, 1) is (1, 405), a ground row below floor 0.
    return {(column - 1) * kMinimapScale + 1, (100 - floor) * kMinimapScale + 1};
}

class MinimapWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    // This refers to t.game, so t must be declared, and therefore built, before it.
    Game& game = t.game;
    QWidget mainWindow;
    // mainWindow owns this widget and deletes it. It is declared after mainWindow, so the parent
    // already exists when it is built.
    QWidget* picSpielfeld = new QWidget(&mainWindow);
    // Declared last so it is destroyed first. The window then leaves mainWindow's child list
    // before mainWindow deletes its own children.
    std::unique_ptr<FrmMinimap> window;

    void SetUp() override {
        game.settings.pauseDialogs = 0;
        // Speed 2 is the level the tests expect back after closing. Against it, the 0 seen after
        // opening shows that the minimap paused the game.
        SetSpeed(game, 2);
        picSpielfeld->setObjectName("picSpielfeld");
        // The play field's size decides how many floors and columns the view covers, and every
        // expected viewFloor and viewColumn rests on it.
        picSpielfeld->setGeometry(QRect(QPoint(0, 0), kPlayField));
        testing::ShowAsMainWindow(t.game, mainWindow, QSize(1300, 900));
    }

    FrmMinimap& Open() {
        // Built only once. Later calls show the same window again, so a test can close and reopen
        // it and see which state survives.
        if (!window) window = std::make_unique<FrmMinimap>(game, &mainWindow);
        window->ShowMinimap();
        // Activation arrives through the event loop. Waiting for it keeps the first click from
        // landing before the window can take it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    template <class Widget> Widget* Find(const QString& name) { return testing::FindChild<Widget>(window.get(), name); }
    QWidget* Preview() { return Find<QWidget>("Preview"); }
    // Polls rather than checking once, because closing after focus loss or a double click happens
    // in the event loop.
    bool WaitUntilClosed() {
        return QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs);
    }
    // A check box or option reacts to a click on its box or caption, not on the empty room beside it.
    static void ClickBox(QAbstractButton* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Counts how often a sound file name appears among the sounds recorded so far.
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
};

TEST_F(MinimapWindowTest, AClickAndALeftDragMoveTheViewAndOpeningPausesTheGame) {
    Open();
    EXPECT_EQ(game.state.speedLevel, 0);
    // (200, 200) lies in the cell of floor 50, column 51. A view 20 floors and 10 columns wide,
    // centred there, starts at floor 40, column 46.
    QTest::mouseClick(Preview(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(game.viewFloor, 40);
    EXPECT_EQ(game.viewColumn, 46);

    // Dragged into the top left corner: the view stops at the top of the hotel and its left edge.
    QTest::mousePress(Preview(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(Preview(), QPoint(100, 100));
    // (100, 100) is floor 75, column 26, giving a view from floor 65, column 21. This happens
    // while the button is still down, so moving alone updates the view.
    EXPECT_EQ(game.viewFloor, 65);
    EXPECT_EQ(game.viewColumn, 21);
    QTest::mouseMove(Preview(), QPoint(2, 2));
    QTest::mouseRelease(Preview(), Qt::LeftButton, {}, QPoint(2, 2));
    // Centred on (2, 2), floor 100 and column 1, the view would start at floor 90 and column -4.
    // Instead it is held at 81 and -1.
    EXPECT_EQ(game.viewFloor, 81);
    EXPECT_EQ(game.viewColumn, -1);
    // Neither a click nor a drag closes the window.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MinimapWindowTest, ARightDragLocksTheRoomsUnderItAndEntsperrenOpensThemAgain) {
    t.Fill(kSingleRoom, 0, 1, 1, 4);
    Open();
    // Press and release mark opposite corners. The rectangle between them, floors 0 to 1 and
    // columns 1 to 3, gets locked, and column 4 stays open.
    QTest::mousePress(Preview(), Qt::RightButton, {}, CellPoint(1, 1));
    QTest::mouseMove(Preview(), CellPoint(0, 3));
    QTest::mouseRelease(Preview(), Qt::RightButton, {}, CellPoint(0, 3));
    for (int floor = 0; floor <= 1; ++floor)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(game.grid.lockedGrid(floor, column), column <= 3 ? kLock : kUnlock) << floor << "/" << column;
    // Locking by dragging asks nothing.
    EXPECT_TRUE(t.frontend.messages.empty());
    // The picture shows a locked free room as its class plus 32.
    const int lockedClass = game.minimap.picture.At(0, 1);
    EXPECT_EQ(lockedClass, kClassFreeRoom + 32);

    // Switching the option changes what the next right drag applies.
    ClickBox(Find<QRadioButton>("optEntsperren"));
    EXPECT_EQ(game.minimap.lockMode, kUnlock);
    // Only cells inside this new rectangle are unlocked. (0, 3) and (1, 1) lie outside it, so they
    // stay locked.
    QTest::mousePress(Preview(), Qt::RightButton, {}, CellPoint(0, 1));
    QTest::mouseMove(Preview(), CellPoint(0, 2));
    QTest::mouseRelease(Preview(), Qt::RightButton, {}, CellPoint(0, 2));
    EXPECT_EQ(game.grid.lockedGrid(0, 1), kUnlock);
    EXPECT_EQ(game.grid.lockedGrid(0, 2), kUnlock);
    EXPECT_EQ(game.grid.lockedGrid(0, 3), kLock);
    EXPECT_EQ(game.grid.lockedGrid(1, 1), kLock);
}

TEST_F(MinimapWindowTest, LockingEverythingWarnsFirstAndOnlyYesLocks) {
    t.Fill(kSingleRoom, 0, 0, 1, 2);
    Open();
    auto* cmdSperren = Find<QPushButton>("cmdSperren");
    // No answer is forced yet, so the warning is not answered Yes and nothing gets locked.
    QTest::mouseClick(cmdSperren, Qt::LeftButton);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Warnung");
    EXPECT_EQ(t.frontend.messages[0].text,
              "Soll wirklich das ganze Hotel gesperrt werden? Dadurch können keine neuen Gäste mehr einziehen!");
    EXPECT_EQ(game.grid.lockedGrid(0, 1), kUnlock);

    t.frontend.forcedAnswer = kResultYes;
    QTest::mouseClick(cmdSperren, Qt::LeftButton);
    EXPECT_EQ(game.grid.lockedGrid(0, 1), kLock);
    // (50, 50) holds no room, yet it is locked as well, so the button covers the whole grid and
    // not only built cells.
    EXPECT_EQ(game.grid.lockedGrid(50, 50), kLock);
    EXPECT_TRUE(window->isVisible());

    QTest::mouseClick(Find<QPushButton>("cmdEntsperren"), Qt::LeftButton);
    EXPECT_EQ(game.grid.lockedGrid(0, 1), kUnlock);
}

TEST_F(MinimapWindowTest, ADoubleClickJumpsThereClosesTheWindowAndRestoresTheSpeed) {
    Open();
    // A double click starts with a click, which moves the view; the double click itself closes.
    QTest::mouseClick(Preview(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_TRUE(window->isVisible());
    QTest::mouseDClick(Preview(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_TRUE(WaitUntilClosed());
    // The view stays where the first click of the double click put it.
    EXPECT_EQ(game.viewFloor, 40);
    EXPECT_EQ(game.viewColumn, 46);
    // Closing brings back the speed the game had before opening.
    EXPECT_EQ(game.state.speedLevel, 2);
}

TEST_F(MinimapWindowTest, TurningToTheMainWindowClosesItAndItOpensAgain) {
    Open();
    // Activating the main window is enough to hide the minimap.
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(game.state.speedLevel, 2);
    // The same window object is shown again and pauses the game once more.
    Open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(game.state.speedLevel, 0);
}

TEST_F(MinimapWindowTest, ShownValuesFireNoHandlersAndTheBoxesOpenUnticked) {
    t.Fill(kSingleRoom, 0, 0, 1, 2);
    Open();
    // Filling in the controls on opening plays no sound, so values set from code don't count as
    // the player's clicks.
    EXPECT_EQ(Played("Mouseover.wav"), 0);
    EXPECT_EQ(Played("Klick.wav"), 0);
    EXPECT_TRUE(Find<QRadioButton>("optSperren")->isChecked());
    auto* tabs = Find<QTabWidget>("tsTabs");
    // The tab is hit at its centre through the tab bar, which makes it a player's click.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Played("Klick.wav"), 1);

    auto* chkUnattraktiv = Find<QCheckBox>("chkUnattraktiv");
    EXPECT_TRUE(chkUnattraktiv->isEnabled());
    EXPECT_EQ(Find<QLabel>("lblAttrak")->text(), "100% deiner Zimmer sind unattraktiv.");
    ClickBox(chkUnattraktiv);
    EXPECT_TRUE(game.minimap.markUnattractive);
    // Each room type's box is named after that type's numeric code.
    auto* kinos = Find<QCheckBox>(QStringLiteral("chkAnzeige_%1").arg(kCinema));
    ClickBox(kinos);
    // Ticking the cinema box stores its code as a single char in radiusCodes.
    EXPECT_EQ(game.minimap.radiusCodes, std::string(1, static_cast<char>(kCinema)));
    // One sound for each box the player ticked, two in all.
    EXPECT_EQ(Played("Mouseover.wav"), 2);

    // Closed and opened again: the boxes start unticked, and unticking them for the view fires nothing.
    QTest::mouseClick(Find<QPushButton>("cmdClose"), Qt::LeftButton);
    EXPECT_TRUE(WaitUntilClosed());
    Open();
    EXPECT_FALSE(chkUnattraktiv->isChecked());
    EXPECT_FALSE(kinos->isChecked());
    EXPECT_EQ(Played("Mouseover.wav"), 2);
    EXPECT_TRUE(game.minimap.radiusCodes.empty());
}

TEST_F(MinimapWindowTest, ThePictureShowsEveryCellAsAFourByFourBlockWithFloorHundredOnTop) {
    t.Fill(kSingleRoom, 0, 0, 1, 2);
    Open();
    // Grabbing the widget checks the pixels actually drawn, not just the picture data.
    const QImage shown = Preview()->grab().toImage();
    // x 0 to 7 and y 400 to 403 are the 4 x 4 blocks of floor 0, columns 1 and 2.
    for (int x = 0; x < 8; ++x)
        for (int y = 400; y < 404; ++y)
            EXPECT_EQ(shown.pixelColor(x, y), QColor(0, 255, 0)) << x << "/" << y;
    // The empty cell beside the rooms has the play field's sky colour, the ground below them its own.
    EXPECT_EQ(shown.pixelColor(CellPoint(0, 3)), QColor(50, 200, 252));
    EXPECT_EQ(shown.pixelColor(CellPoint(-1, 1)), QColor(120, 50, 20));
    // The first legend label is filled with the same colour as the cells it stands for.
    EXPECT_EQ(Find<QLabel>("lblDefinitionen_0")->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(MinimapWindowTest, F1AndHilfeOpenTheMinimapsHelpPage) {
    Open();
    // F1 opens help silently. Only the label click plays a Mouseover, which is why the count below
    // is one.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTest::mouseClick(Find<QLabel>("lblHilfe"), Qt::LeftButton);
    // Both ways open a page, and the test shell records each one in order.
    ASSERT_EQ(t.shell.opened.size(), 2u);
    for (const auto& page : t.shell.opened)
        EXPECT_EQ(std::filesystem::path(page).filename(), "minimap.htm");
    EXPECT_EQ(Played("Mouseover.wav"), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MinimapWindowTest, EveryCaptionFits) {
    Open();
    auto* tabs = Find<QTabWidget>("tsTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Each tab must be at least as wide as its caption's advance at the tab bar's font.
        const QRect rect = tabs->tabBar()->tabRect(tab);
        EXPECT_GE(rect.width(), tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
            << tabs->tabText(tab).toStdString();
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Each tab is made current in turn, because findChildren also returns hidden widgets and
        // only the visible ones are checked.
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            // A wrapping label has a fixed width and spreads its text over lines, so its height is
            // checked instead.
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
            else
                EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->objectName().toStdString();
        }
    }
    // 400 x 412 is 100 columns and 103 rows of 4 x 4 blocks.
    EXPECT_EQ(Preview()->size(), QSize(400, 412));
}

} // namespace
} // namespace velmora
