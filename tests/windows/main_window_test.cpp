/*
 * Tests the main game window FrmSpielfeld with a recording window opener, so each command shows as
 * the list of windows it asked for. A flag tells the window whether the sound system runs.
 * RunningHotel founds the test hotel, sets the time and turns the game commands on. Most key tests
 * first type with no hotel, when nothing opens, and then with one. Covered are plain-text labels,
 * the title, toolbar and menu states, letter keys and the console sequence, speed keys, the
 * check-in that blocks building and saving, closing, the sound panel, status texts and scroll
 * ranges.
 */
#include "mainwindow/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "base/message_style.h"
#include "business/speed.h"
#include "core/window_opener.h"
#include "hotel/build_mode.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Every window exists; the test sees which ones the commands open.
class RecordingOpener final : public WindowOpener {
public:
    std::vector<GameWindow> opened;
    // Every window counts as available, so no command is refused for lack of one; Open only
    // records the request.
    bool Available(GameWindow) const override { return true; }
    void Open(GameWindow window) override { opened.push_back(window); }
};

class MainWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    RecordingOpener opener;
    bool soundRunning = false;
    // The sound panel test flips soundRunning between clicks to switch what this answers.
    FrmSpielfeld window{game, opener, [this] { return soundRunning; }};

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A hotel that runs at normal speed, at the given time, with the game's commands switched on.
    void RunningHotel(int hour = 11, int minute = 2) {
        t.Found();
        t.SetTime(hour, minute);
        // Game commands stay off until switched on here, which the no-hotel test relies on.
        window.SetGameCommandsEnabled(true);
    }
    void Type(const QString& keys) { QTest::keyClicks(&window, keys); }
    // Compares the whole caption, & mnemonic included; a caption that is not found fails the test
    // and yields null.
    QAction* MenuEntry(const QString& caption) {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == caption) return action;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    QToolButton* ToolbarButton(const char* caption) {
        auto* toolbar = window.findChild<QToolBar*>("tbToolbar");
        // Reaches the toolbar button through the action it shares with the menu entry of that
        // caption.
        return qobject_cast<QToolButton*>(toolbar->widgetForAction(MenuEntry(caption)));
    }
    QMenu* BuildMenu() {
        for (QMenu* menu : window.findChildren<QMenu*>())
            if (menu->title() == ToQtCaption(kBuildMenuCaption)) return menu;
        return nullptr;
    }
    static QString ToQtCaption(const std::string& text) { return QString::fromStdString(text); }
};

// A name comes from the player or a savegame: it is shown letter for letter, never read as markup (an
// <img> in it would make the label load a file).
TEST_F(MainWindowTest, TheHotelsNameIsShownAsWrittenNeverAsMarkup) {
    t.Found(1, 1, "Grand <b>Hotel</b> <img src=\"/etc/passwd\">");
    window.UpdateTitle();
    auto* panel = testing::FindChild<QLabel>(&window, "HotelNamePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->text(), "Grand <b>Hotel</b> <img src=\"/etc/passwd\">");
    // No label of the window reads its text as markup.
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(MainWindowTest, WithoutAHotelTheTitleSaysSoAndOnlyTheAlwaysUsableCommandsWork) {
    EXPECT_EQ(window.windowTitle(), "Velmora [Kein Hotel geladen]");
    EXPECT_TRUE(ToolbarButton("Neu")->isEnabled());
    EXPECT_TRUE(ToolbarButton("Laden")->isEnabled());
    EXPECT_TRUE(ToolbarButton("Hilfe")->isEnabled());
    EXPECT_FALSE(ToolbarButton("Speichern")->isEnabled());
    EXPECT_FALSE(ToolbarButton("Bauen")->isEnabled());
    EXPECT_FALSE(MenuEntry("Spiel &speichern")->isEnabled());
    EXPECT_TRUE(MenuEntry("&Konfiguration")->isEnabled());

    QTest::mouseClick(ToolbarButton("Neu"), Qt::LeftButton);
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::NewHotel});
    // Keys do nothing while no hotel runs, Ctrl+H neither.
    Type("bhm3");
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(game.state.speedLevel, 0);
}

TEST_F(MainWindowTest, TheTitleAndTheNamePanelFollowTheHotel) {
    RunningHotel();
    window.UpdateTitle();
    EXPECT_EQ(window.windowTitle(), "Velmora [Testhotel]");
    EXPECT_EQ(window.findChild<QLabel*>("HotelNamePanel")->text(), "Testhotel");
}

struct KeyCase {
    const char* keys;
    std::vector<GameWindow> opened;
};

// Lets gtest name each parameter by its keys in output.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << '"' << keyCase.keys << '"';
}

class MainWindowKeyTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MainWindowKeyTest, ACharacterKeyOpensItsWindowOnlyWithARunningHotel) {
    Type(GetParam().keys);
    EXPECT_TRUE(opener.opened.empty());
    RunningHotel();
    Type(GetParam().keys);
    EXPECT_EQ(opener.opened, GetParam().opened);
}

// QeRpO shows the sequence works in either case; in qerxpo the x breaks it, so the final p acts
// alone and opens the staff window.
INSTANTIATE_TEST_SUITE_P(Keys, MainWindowKeyTest,
                         ::testing::Values(KeyCase{"b", {GameWindow::FoodOrder}}, KeyCase{"H", {GameWindow::EventLog}},
                                           KeyCase{"m", {GameWindow::Minimap}}, KeyCase{"p", {GameWindow::Staff}},
                                           KeyCase{"QeRpO", {GameWindow::Console}},
                                           KeyCase{"qerxpo", {GameWindow::Staff}} /* broken: P is P again */));

// Keys that carry the secret sequence on do not act on their own: neither R's build menu nor P's staff window
// takes the keyboard before the sequence is complete. After it, and after a broken one, R works again.
TEST_F(MainWindowTest, TheSecretSequenceReachesTheConsoleWithoutTheBuildMenu) {
    // 14:00 is a time at which r opens the build menu, as the end of this test shows; here it must
    // stay shut while r belongs to the sequence.
    RunningHotel(14, 0);
    Type("qer");
    EXPECT_FALSE(BuildMenu()->isVisible());
    Type("po");
    EXPECT_FALSE(BuildMenu()->isVisible());
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::Console});
    // qex breaks a fresh sequence, after which r opens the menu; the test waits for it to appear
    // and closes it so no popup is left.
    Type("qexr");
    EXPECT_TRUE(QTest::qWaitFor([&] { return BuildMenu()->isVisible(); }, 2000));
    BuildMenu()->close();
}

TEST_F(MainWindowTest, SpeedKeysSpaceAndTheSliderAgree) {
    RunningHotel();
    auto* slider = window.findChild<QSlider*>("sldSpeed");
    Type("3");
    EXPECT_EQ(game.state.speedLevel, 3);
    // Typing 3 changes only the game speed; the slider follows through this call.
    window.SetSpeedControls(game.state.speedLevel); // what SetSpeed tells the window
    EXPECT_EQ(slider->value(), 3);
    // Space pauses and resumes: 3 goes to 0 and back to 3, so the level before the pause is kept.
    // ^ also gives 0.
    Type(" ");
    EXPECT_EQ(game.state.speedLevel, 0);
    Type(" ");
    EXPECT_EQ(game.state.speedLevel, 3);
    Type("^");
    EXPECT_EQ(game.state.speedLevel, 0);
    // Moving the slider sets the game speed directly.
    slider->setValue(1);
    EXPECT_EQ(game.state.speedLevel, 1);
}

TEST_F(MainWindowTest, BuildMenuAndDemolishKeysWaitForTheCheckInToEnd) {
    // At 11:00 the check-in is running, and d and r are ignored; from 11:02 they work.
    RunningHotel(11, 0);
    Type("d");
    EXPECT_FALSE(game.build.demolishFlag);
    Type("r");
    EXPECT_FALSE(BuildMenu()->isVisible());

    t.SetTime(11, 2);
    Type("d");
    EXPECT_TRUE(game.build.demolishFlag);
    EXPECT_EQ(game.state.speedLevel, 0); // demolish mode pauses like the space key
    // Escape leaves demolish mode.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(game.build.demolishFlag);
    Type("r");
    EXPECT_TRUE(QTest::qWaitFor([&] { return BuildMenu()->isVisible(); }, 2000));
    BuildMenu()->close();
}

// At the window's first size the longest status texts are shown whole, beside every panel of the bar.
TEST_F(MainWindowTest, TheStatusTextsFitAtTheFirstWindowSize) {
    // Both status texts must wrap within the label's contents at 1024 x 720, with neither height
    // nor width overflowing.
    ASSERT_EQ(window.size(), QSize(1024, 720));
    auto* label = testing::FindChild<QLabel>(&window, "StatusText");
    ASSERT_NE(label, nullptr);
    for (const std::string& text : {kDemolishModeStatus, kBuildModeStatus}) {
        window.SetStatusText(text);
        QCoreApplication::processEvents();
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1000),
                                                               Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->contentsRect().height()) << text;
        EXPECT_LE(needed.width(), label->contentsRect().width()) << text;
    }
}

TEST_F(MainWindowTest, ShortcutsGiveTheirMenuCommands) {
    RunningHotel(11, 0);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // refused during the check-in
    EXPECT_TRUE(opener.opened.empty());
    t.SetTime(11, 2);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    const std::vector<GameWindow> expected{GameWindow::SaveGame, GameWindow::EventLog, GameWindow::Options,
                                           GameWindow::LoadGame};
    EXPECT_EQ(opener.opened, expected);

    // A No to the question opens nothing, so the opener still holds only the four windows from
    // above.
    t.frontend.forcedAnswer = kResultNo;
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); // a hotel runs: asked first
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().text, "Soll das aktuelle Spiel wirklich abgebrochen werden?");
    EXPECT_EQ(opener.opened.size(), expected.size());
}

// While a live update runs, the Datei menu offers no second one; afterwards it does again.
TEST_F(MainWindowTest, TheLiveUpdateEntryIsOffWhileALiveUpdateRuns) {
    QMenu* file = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->title() == "&Datei") file = menu;
    ASSERT_NE(file, nullptr);
    QAction* liveUpdate = MenuEntry("Live-Update");
    for (const bool running : {true, false}) {
        // The test pops the menu up before reading the entry's state and triggers it in both
        // states; only the trigger with no update running reaches the opener.
        game.session.liveUpdateRunning = running;
        file->popup(window.mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(liveUpdate->isEnabled(), !running);
        liveUpdate->trigger();
        file->hide();
    }
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::LiveUpdate});
}

TEST_F(MainWindowTest, ClosingAsksAndOnlyYesEndsTheGame) {
    t.frontend.forcedAnswer = kResultNo;
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(game.session.endRequested);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Soll der Velmora wirklich beendet werden?");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2);

    t.frontend.forcedAnswer = kResultYes;
    // After Yes the end is requested but the window stays. The next close shuts it without a
    // second question, which leaves two messages in all.
    window.close();
    EXPECT_TRUE(game.session.endRequested);
    // Once the game ends, the shutdown closes the window without asking again.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(t.frontend.messages.size(), 2u);
}

TEST_F(MainWindowTest, ClosingDuringATickWaitsForTheTickToReturn) {
    t.frontend.forcedAnswer = kResultYes;
    // While tickDepth is above 0, a close asks nothing; once it drops back, the close goes on, and
    // the forced Yes ends the game.
    ++game.session.tickDepth;
    window.close();
    EXPECT_TRUE(t.frontend.messages.empty());
    --game.session.tickDepth;
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.session.endRequested; }, 2000));
}

TEST_F(MainWindowTest, TheSoundPanelExplainsASoundSystemThatDidNotStart) {
    // Without a running sound system the panel shows an explaining message instead of opening the
    // configuration.
    QTest::mouseClick(window.findChild<QToolButton*>("SoundPanel"), Qt::LeftButton);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Velmora Soundsystem");
    EXPECT_TRUE(opener.opened.empty());
    soundRunning = true;
    QTest::mouseClick(window.findChild<QToolButton*>("SoundPanel"), Qt::LeftButton);
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::SoundConfiguration});
}

TEST_F(MainWindowTest, TheToolbarTellsWhatAButtonDoesWhileTheMouseIsOverIt) {
    QTest::mouseMove(ToolbarButton("Neu"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.findChild<QLabel*>("StatusText")->text() == "Hier kannst du ein neues Hotel erstellen"; },
        2000));
}

TEST_F(MainWindowTest, ScrollRangesFollowTheWindowAndNeverGetNarrowerThanTheMinimum) {
    // A 10-pixel width request still ends at least kMinimumWindowWidth wide.
    window.resize(10, 500);
    EXPECT_GE(window.width(), kMinimumWindowWidth);
    window.resize(1000, 600);
    auto* bar = window.findChild<QScrollBar*>("HScroll1");
    auto* field = window.findChild<QWidget*>("picSpielfeld");
    // The bar's maximum falls by one for each 120 pixels of field width: a field 960 pixels wide
    // gives 101 - 8 = 93.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return field->width() > 800 && bar->maximum() == 101 - field->width() / 120; }, 2000))
        << "the field is " << field->width() << " pixels wide, the bar reaches " << bar->maximum();
    EXPECT_EQ(bar->minimum(), -1);
}

} // namespace
} // namespace velmora
