// frmManager on Qt's offscreen platform: the face, the buttons with real clicks, the exit question, the
// window's outline and where it appears.
#include "windows/manager_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "base/message_style.h"
#include "business/mishaps.h"
#include "day/tick.h"
#include "guidance/tutorial.h"
#include "shell/startup_sequence.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"
#include "windows/mini_button_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

class ManagerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink collects every startup-log line, so tests can check that nothing was logged or
        // that a given error was.
        t.game.startupLog.SetWindowSink([this](const std::string& line) { logLines.push_back(line); });
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(60, 40, 700, 250);
        mainWindow->show();
        // The manager's parent is mainWindow, so it is destroyed with the fixture's unique_ptr.
        // onClosed counts each close so tests can tell hiding through the close path from staying
        // open.
        manager = new FrmManager(t.game, mainWindow.get());
        manager->onClosed = [this] { ++closedCount; };
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void. A missing control is reported with its name.
    template <class Control> Control* Find(const char* name) {
        auto* control = manager->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Counts only the button sound "Klick.wav" among all sounds played, so other sounds do not
    // disturb the count.
    int Clicks() const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), "Klick.wav"));
    }

    TestGame t;
    std::vector<std::string> logLines;
    std::unique_ptr<QWidget> mainWindow;
    FrmManager* manager = nullptr; // owned by the main window
    int closedCount = 0;
};

TEST_F(ManagerWindowTest, ShowsEachFaceAndButtonMode) {
    struct Case {
        ManagerMood mood;
        ManagerButton button;
        bool showExit;
        const char* picture;
    };
    // One case per mood, each with a different button mode and exit visibility. A mood, button or
    // exit flag left over from the previous case would show up as a failure.
    for (const Case& c : {Case{ManagerMood::Neutral, ManagerButton::Locked, true, "ManagerNeutral.png"},
                          Case{ManagerMood::Happy, ManagerButton::NextStep, false, "ManagerHappy.png"},
                          Case{ManagerMood::Sad, ManagerButton::Close, true, "ManagerSad.png"}}) {
        SCOPED_TRACE(c.picture);
        // The game's "\r\n" line ends must arrive as single "\n" breaks in the text box, as the
        // next check shows.
        manager->ShowManager("Erste Zeile\r\nZweite Zeile", c.mood, c.button, c.showExit);
        EXPECT_TRUE(manager->isVisible());
        EXPECT_EQ(Find<QTextEdit>("txtInfotext")->toPlainText(), "Erste Zeile\nZweite Zeile");
        const QLabel* face = Find<QLabel>("imgManager");
        // Compares decoded images rather than pixmap identity, so the face must be the same
        // picture the game loads under that name.
        EXPECT_EQ(face->pixmap().toImage(), GamePicture(t.game, c.picture).toImage());
        // Only the Locked mode disables the button; NextStep and Close both leave it clickable.
        EXPECT_EQ(Find<QPushButton>("cmdWeiter")->isEnabled(), c.button != ManagerButton::Locked);
        EXPECT_EQ(Find<QPushButton>("cmdTutExit")->isVisible(), c.showExit);
    }
    // An empty log means every face picture loaded without an error.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ManagerWindowTest, TheFaceIsCentredVerticallyWithEqualMarginsAndTheTextStartsAtItsTop) {
    manager->ShowManager("Text", ManagerMood::Happy, ManagerButton::Close, false);
    const QRect face = Find<QLabel>("imgManager")->geometry();
    // Integer division centres the face. For example, a 160-pixel face in a 200-pixel window gives
    // top 20, and then left must be 20 too.
    EXPECT_EQ(face.top(), (manager->height() - face.height()) / 2);
    EXPECT_EQ(face.left(), face.top());
    EXPECT_EQ(Find<QTextEdit>("txtInfotext")->geometry().top(), face.top());
}

// The tutorial is the first thing a new player reads: every text the game gives the manager stands whole in
// his window at 1:1, without a scroll bar, in a face no smaller than 9 pixels, above the row of buttons.
TEST_F(ManagerWindowTest, EveryTextTheGameGivesHimStandsWholeWithoutScrolling) {
    // Collects every text the game hands to the manager window: the greeting, the mishap hint, a
    // tax forecast, each tutorial page, the longest page with its reminder, and the room-balance
    // warnings for both signs.
    std::vector<std::string> texts{FirstStartGreeting(), FirstMishapHint(), TaxForecastText(1234567, 12, 31, 12, 4)};
    for (int step = kTutorialFirstStep; step < kTutorialEndStep; ++step)
        texts.push_back(TutorialStepPage(step).text);
    // Step 4 with the reminder of the rooms still to build: the longest text of all.
    texts.push_back(TutorialStepPage(kTutorialPlaceSingleRoomsStep).text +
                    "\r\n\r\nBitte baue noch 2 normale Einzelzimmer.");
    for (const int balance : {-2, -1, 1, 2})
        texts.push_back(RoomBalanceWarningText(balance, 4));

    // The same text box is reused for every text, so its font and size stay as the window left
    // them.
    auto* box = Find<QTextEdit>("txtInfotext");
    for (const std::string& text : texts) {
        ASSERT_FALSE(text.empty());
        manager->ShowManager(text, ManagerMood::Happy, ManagerButton::NextStep, true);
        // Waiting for exposure and then processing events lets the layout and the scroll bar's
        // range settle before they are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager));
        QCoreApplication::processEvents();
        // A maximum of 0 means the scroll bar has no range, so the whole text fits.
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << text;
        EXPECT_GE(box->font().pixelSize(), 9) << text;
    }
    // Runs once after the loop, so the overlap check uses the layout left by the last text shown.
    for (const char* button : {"cmdWeiter", "cmdTutExit", "cmdMini"})
        EXPECT_FALSE(box->geometry().intersects(Find<QWidget>(button)->geometry())) << button;
}

TEST_F(ManagerWindowTest, WeiterClickedInEachMode) {
    struct Case {
        ManagerButton button;
        bool hook;
        int16_t stepAfter;
        int hookCalls;
        bool visibleAfter;
        int clicks;
    };
    // NextStep moves tutorialStep from 1 to 2 with or without a hook, and calls the hook only when
    // one is set. Close keeps the step, hides the window and fires onClosed once. Locked is
    // disabled, so the click does nothing and plays no sound.
    for (const Case& c :
         {Case{ManagerButton::NextStep, true, 2, 1, true, 1}, Case{ManagerButton::NextStep, false, 2, 0, true, 1},
          Case{ManagerButton::Close, true, 1, 0, false, 1}, Case{ManagerButton::Locked, true, 1, 0, true, 0}}) {
        // Encodes the case as the button's enum value times ten plus the hook flag, so a failure
        // names both.
        SCOPED_TRACE(static_cast<int>(c.button) * 10 + c.hook);
        // State is reset before each case, because the fixture and window are shared across the
        // loop.
        t.game.tutorialStep = 1;
        t.sound.played.clear();
        closedCount = 0;
        int hookCalls = 0;
        // Passing nullptr checks that NextStep still advances the step when no hook is installed.
        manager->SetTutorialHook(c.hook ? std::function<void()>([&] { ++hookCalls; }) : nullptr);
        manager->ShowManager("Text", ManagerMood::Happy, c.button, true);
        QTest::mouseClick(Find<QPushButton>("cmdWeiter"), Qt::LeftButton);
        EXPECT_EQ(t.game.tutorialStep, c.stepAfter);
        EXPECT_EQ(hookCalls, c.hookCalls);
        EXPECT_EQ(manager->isVisible(), c.visibleAfter);
        EXPECT_EQ(closedCount, c.visibleAfter ? 0 : 1);
        EXPECT_EQ(Clicks(), c.clicks);
    }
}

TEST_F(ManagerWindowTest, TheTutorialHookShowsTheNextTextInTheSameWindow) {
    t.game.tutorialStep = 7;
    // The hook reads tutorialStep when it runs. Seeing "Schritt 8" proves the click advanced the
    // step from 7 before calling the hook.
    manager->SetTutorialHook([&] {
        manager->ShowManager("Schritt " + std::to_string(t.game.tutorialStep), ManagerMood::Happy,
                             ManagerButton::NextStep, true);
    });
    manager->ShowManager("Schritt 7", ManagerMood::Happy, ManagerButton::NextStep, true);
    QTest::mouseClick(Find<QPushButton>("cmdWeiter"), Qt::LeftButton);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(Find<QTextEdit>("txtInfotext")->toPlainText(), "Schritt 8");
    // Showing the next text from inside the hook keeps the window open, so onClosed is never
    // fired.
    EXPECT_EQ(closedCount, 0);
}

TEST_F(ManagerWindowTest, EndingTheTutorialAsksAndYesEndsIt) {
    // Answers No first and then Yes. After No the window must still be usable, because the Yes
    // pass clicks the same button again.
    for (int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer);
        t.game.tutorialStep = 6;
        t.frontend.messages.clear();
        // forcedAnswer makes the test frontend return this answer to the question without showing
        // anything.
        t.frontend.forcedAnswer = answer;
        // The exit button still works while the Weiter button is Locked.
        manager->ShowManager("Text", ManagerMood::Happy, ManagerButton::Locked, true);
        QTest::mouseClick(Find<QPushButton>("cmdTutExit"), Qt::LeftButton);
        ASSERT_EQ(t.frontend.messages.size(), 1u);
        EXPECT_EQ(t.frontend.messages[0].text, "Soll das Tutorial wirklich beendet werden?");
        EXPECT_EQ(t.frontend.messages[0].title, "Tutorial");
        EXPECT_EQ(t.frontend.messages[0].styleOrMood, 292);
        const bool yes = answer == kResultYes;
        // Only Yes resets tutorialStep to 0 and closes the window; No leaves step 6 and the window
        // as they were.
        EXPECT_EQ(t.game.tutorialStep, yes ? 0 : 6);
        EXPECT_EQ(manager->isVisible(), !yes);
        EXPECT_EQ(closedCount, yes ? 1 : 0);
    }
    // One click sound per press of the exit button, whatever the answer was.
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(ManagerWindowTest, TheHideButtonSinksWhilePressedAndHidesOnRelease) {
    manager->ShowManager("Text", ManagerMood::Sad, ManagerButton::Close, false);
    auto* mini = Find<MiniButtonWidget>("cmdMini");
    ASSERT_TRUE(mini->isVisible());
    // grab renders the button as drawn, so the resting and pressed pictures can be compared pixel
    // by pixel.
    const QImage resting = mini->grab().toImage();
    QTest::mousePress(mini, Qt::LeftButton);
    const QImage pressed = mini->grab().toImage();
    // The pictures must differ, so the shift check below cannot pass on an image that did not
    // change.
    ASSERT_NE(resting, pressed);
    // The pressed picture is the resting one moved by one pixel to the right and down.
    for (int y = 0; y + 1 < resting.height(); ++y)
        for (int x = 0; x + 1 < resting.width(); ++x)
            ASSERT_EQ(pressed.pixel(x + 1, y + 1), resting.pixel(x, y)) << x << "," << y;
    // Pressing alone does not hide the window.
    EXPECT_TRUE(manager->isVisible());
    QTest::mouseRelease(mini, Qt::LeftButton);
    // The release hides the window through the close path, so onClosed fires and one click sound
    // plays.
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ManagerWindowTest, TheOutlineShapesTheWindow) {
    // The mask comes from the outline the window loads. It must be non-empty and differ from the
    // full rectangle.
    const QRegion mask = manager->mask();
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_NE(mask, QRegion(manager->rect()));
    EXPECT_TRUE(mask.contains(QPoint(400, 100)));
    EXPECT_TRUE(mask.contains(QPoint(100, 100)));
    // The corner (0, 0) and the point (699, 199) lie outside the outline, so the window is not a
    // plain rectangle.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(699, 199)));
    // Every control lies inside the outline; the face is round, so only the square inside its circle must.
    for (const char* name : {"txtInfotext", "cmdWeiter", "cmdTutExit", "cmdMini"})
        EXPECT_TRUE(QRegion(Find<QWidget>(name)->geometry()).subtracted(mask).isEmpty()) << name;
    const QRect face = Find<QWidget>("imgManager")->geometry();
    // 3/20 is 15 % per side, which leaves 70 % of the diameter. A square inside a circle can be up
    // to about 70.7 % of it. For example, a 160-pixel face gives an inset of 24 and a 112-pixel
    // square.
    const int inset = face.width() * 3 / 20; // a square of 70 % of the diameter fits inside the circle
    EXPECT_TRUE(QRegion(face.adjusted(inset, inset, -inset, -inset)).subtracted(mask).isEmpty());
}

TEST_F(ManagerWindowTest, ABrokenOutlineLeavesThePlainRectangleAndIsLogged) {
    // The scratch folder becomes the program folder, so only the region file written here exists
    // and every picture is missing.
    const testing::ScratchFolder scratch("velmora-manager-outline-");
    const std::filesystem::path folder = scratch.path();
    std::filesystem::create_directories(folder / "Data");
    // Writes an 8-byte region file, which the expected log line reports as too short.
    std::ofstream(folder / "Data" / "region1.gdi", std::ios::binary) << std::string("\x20\0\0\0\x02\0\0\0", 8);
    TestGame broken;
    broken.game.folders.programFolder = folder;
    std::vector<std::string> lines;
    broken.game.startupLog.SetWindowSink([&](const std::string& line) { lines.push_back(line); });
    {
        // A stack window with no parent, destroyed at the end of this block before the log is
        // checked.
        FrmManager window(broken.game, nullptr);
        window.ShowManager("Text", ManagerMood::Happy, ManagerButton::Close, false);
        // An empty mask means the window stays an unshaped rectangle, and it is still shown.
        EXPECT_TRUE(window.mask().isEmpty());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "error in frmManager: 0: Die Fensterform \"region1.gdi\" ist nicht verwendbar: Die "
                        "Regionsdaten sind zu kurz (8 Bytes)."),
              lines.end());
    // The pictures are missing too; each says which.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "error in frmManager: 0: Das Bild \"manager.png\" fehlt."),
              lines.end());
}

TEST_F(ManagerWindowTest, AppearsBelowTheMainWindowOrInsideItsBottomWhenTheScreenEndsThere) {
    // availableGeometry excludes panels and docks, so the placement is checked against the usable
    // part of the screen.
    const QRect available = mainWindow->screen()->availableGeometry();
    manager->ShowManager("Text", ManagerMood::Happy, ManagerButton::Close, false);
    QRect frame = mainWindow->frameGeometry();
    // This is a precondition on the test screen, not on the code. There must be room for the
    // 10-pixel gap and the 200-pixel window below the frame.
    ASSERT_LE(frame.bottom() + 1 + 10 + 200, available.bottom() + 1) << "the screen is too small for this test";
    // The expected position is 350 left of the frame's horizontal centre and 10 pixels below its
    // bottom edge.
    EXPECT_EQ(manager->pos(), QPoint(frame.x() + frame.width() / 2 - 350, frame.bottom() + 1 + 10));

    // Closing first matters because, as the last test shows, a new text while the window is shown
    // keeps its current position.
    manager->CloseManager();
    // The main window now reaches 40 pixels from the screen bottom, which leaves no room for the
    // manager below it.
    mainWindow->setGeometry(available.x(), available.y() + 20, available.width() - 100, available.height() - 60);
    manager->ShowManager("Text", ManagerMood::Happy, ManagerButton::Close, false);
    frame = mainWindow->frameGeometry();
    // Without room below, the manager sits inside the main window, 10 pixels above its bottom
    // edge.
    EXPECT_EQ(manager->pos().y(), frame.bottom() + 1 - 10 - 200);
    EXPECT_EQ(manager->pos().x(), frame.x() + frame.width() / 2 - 350);
}

TEST_F(ManagerWindowTest, DraggedByTheWindowOrTheFaceAndLeftWhereItIsWhileShown) {
    manager->ShowManager("Text", ManagerMood::Happy, ManagerButton::Close, false);
    const QPoint start = manager->pos();
    // Beside the buttons, on the panel.
    QTest::mousePress(manager, Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(manager, QPoint(330, 170));
    QTest::mouseRelease(manager, Qt::LeftButton, {}, QPoint(330, 170));
    // The window moves by exactly the mouse delta, (330, 170) minus (300, 150).
    EXPECT_EQ(manager->pos(), start + QPoint(30, 20));

    auto* face = Find<QLabel>("imgManager");
    // Dragging the face moves the window too. The delta (70, 95) minus (80, 80) is (-10, +15),
    // which added to the earlier (30, 20) gives (20, 35).
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseMove(face, QPoint(70, 95));
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(70, 95));
    EXPECT_EQ(manager->pos(), start + QPoint(20, 35));

    // A new text while the window is up leaves it where the player put it.
    manager->ShowManager("Noch ein Text", ManagerMood::Sad, ManagerButton::Close, false);
    EXPECT_EQ(manager->pos(), start + QPoint(20, 35));
}

} // namespace
} // namespace velmora
