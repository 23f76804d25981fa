/*
 * Tests drive the options dialog with real mouse and key events and check the game's settings,
 * speed, played sounds and requested windows. Before each test the fixture attaches a sound system
 * over a fake audio library, sets speed 2 and shows a main window. Open then builds a new dialog
 * and waits until it is the active window. A shown dialog pauses the game, which reads as
 * speedLevel 0, and closing it brings back 2. Helpers find children by object name, and checkboxes
 * are found through the kOptionBoxes table.
 */
#include "windows/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>

#include "audio/sound_system.h"
#include "business/speed.h"
#include "core/window_opener.h"
#include "support/fake_audio_library.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Bounds every wait for a delayed effect, such as closing on focus loss or an access key's late
// release; a wait that runs out fails the check instead of hanging.
constexpr int kWaitMs = 2000;

// Answers Available with true only for the sound configuration window and only while
// musicWindowBuilt holds. It records each Open request in order, so a test can compare the whole
// list.
class RecordingOpener final : public WindowOpener {
public:
    bool musicWindowBuilt = true;
    std::vector<GameWindow> opened;
    bool Available(GameWindow window) const override {
        return window == GameWindow::SoundConfiguration && musicWindowBuilt;
    }
    void Open(GameWindow window) override { opened.push_back(window); }
};

class OptionsDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so t exists before the game reference into it, and
    // library before the sound system built on it; dialog is destroyed first, before everything it
    // was given.
    testing::TestGame t;
    Game& game = t.game;
    FakeAudioLibrary library;
    SoundSystem sound{library};
    RecordingOpener opener;
    QWidget mainWindow;
    std::unique_ptr<FrmOptionen> dialog;

    // Attach, LoadSoundConfig and InitAudio run in this order, and the assertion stops the test at
    // once if sound ends up disabled.
    void SetUp() override {
        sound.Attach(game);
        sound.LoadSoundConfig();
        sound.InitAudio();
        ASSERT_TRUE(sound.soundEnabled());
        SetSpeed(game, 2);
        // A setting of -1 shows as a ticked box, just as 1 does; the reset test relies on -1
        // staying untouched.
        game.settings.pauseDialogs = -1;
        testing::ShowAsMainWindow(t.game, mainWindow);
    }

    // Pass nullptr to open without a sound system. EXPECT is used because a gtest ASSERT cannot
    // return from a function that returns a value. The wait matters because losing focus closes
    // the dialog, so checks must start once it is active.
    FrmOptionen& Open(SoundSystem* withSound) {
        dialog = std::make_unique<FrmOptionen>(game, withSound, opener, &mainWindow);
        dialog->ShowOptions();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    FrmOptionen& Open() { return Open(&sound); }

    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(dialog.get(), name); }
    // The OptionBox value is the index into kOptionBoxes, so the enum order must match the table's
    // order.
    QCheckBox* Box(OptionBox box) { return Find<QCheckBox>(kOptionBoxes[static_cast<std::size_t>(box)].name); }
    QTabWidget* Tabs() { return Find<QTabWidget>("tsOptionen"); }

    // Clicks the centre of the tab's rectangle on the tab bar, so the switch takes the player's
    // path, including the click sound.
    void ClickTab(int index) {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // On the box's square, where a player clicks.
    static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    static void ClickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Closing on focus loss happens after later events, so this polls instead of checking once.
    bool WaitUntilClosed() {
        return QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs);
    }
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
};

// Settings -1, 0 and 1 show as ticked, unticked and ticked. Filling the boxes writes no setting,
// changes no minimap and plays nothing.
TEST_F(OptionsDialogTest, OpensWithTheSettingsAndPausesTheGame) {
    game.settings.smallMap = -1;
    game.settings.showIntro = 0;
    game.settings.frameSkipping = 1;
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Konfiguration");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(Box(OptionBox::SmallMap)->isChecked());
    EXPECT_FALSE(Box(OptionBox::Intro)->isChecked());
    EXPECT_TRUE(Box(OptionBox::Frameskipping)->isChecked());
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_TRUE(Find<QWidget>("picAllgemein")->isVisible());
    // Filling the boxes is no click.
    EXPECT_EQ(game.settings.smallMap, -1);
    EXPECT_EQ(t.frontend.minimapChanges, 0);
    EXPECT_EQ(game.state.speedLevel, 0);
    for (int index = 0; index < Tabs()->count(); ++index)
        EXPECT_FALSE(Tabs()->tabIcon(index).isNull()) << index;
}

// Worked: smallMap -1 starts ticked. The first click writes 0 and the second writes 1, not -1.
// Each click tells the frontend once and plays Mouseover.wav once, so both counts reach 2. The
// preview box sits on tab 1, so it becomes clickable only after that tab is shown.
TEST_F(OptionsDialogTest, MouseClicksOnTheBoxesSwitchTheSettings) {
    game.settings.smallMap = -1;
    Open();
    ClickBox(Box(OptionBox::SmallMap));
    EXPECT_EQ(game.settings.smallMap, 0);
    EXPECT_EQ(t.frontend.minimapChanges, 1);
    ClickBox(Box(OptionBox::SmallMap));
    EXPECT_EQ(game.settings.smallMap, 1);
    EXPECT_EQ(t.frontend.minimapChanges, 2);
    EXPECT_EQ(Played("Mouseover.wav"), 2);

    ClickTab(1);
    ASSERT_TRUE(Box(OptionBox::SavePreview)->isVisible());
    ClickBox(Box(OptionBox::SavePreview));
    EXPECT_EQ(game.settings.savePreview, 1);
    EXPECT_TRUE(Box(OptionBox::SavePreview)->isChecked());
}

TEST_F(OptionsDialogTest, AccessKeysClickTheBoxesOfTheShownPage) {
    game.settings.showIntro = 0;
    Open();
    QTest::keyClick(dialog.get(), Qt::Key_I, Qt::AltModifier);
    // An access key presses the button the way a click does, and lets go a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.settings.showIntro == 1; }, kWaitMs));
    EXPECT_TRUE(Box(OptionBox::Intro)->isChecked());
}

TEST_F(OptionsDialogTest, TabsShowTheirPanelWithAClick) {
    Open();
    t.sound.played.clear();
    ClickTab(2);
    EXPECT_TRUE(Find<QWidget>("picGrafik")->isVisible());
    EXPECT_FALSE(Find<QWidget>("picAllgemein")->isVisible());
    ClickTab(1);
    EXPECT_TRUE(Find<QWidget>("picLadenSpeichern")->isVisible());
    EXPECT_EQ(Played("Klick.wav"), 2);
}

TEST_F(OptionsDialogTest, ShowingItAgainWhileOpenKeepsItAsItIs) {
    Open();
    ClickTab(2);
    t.sound.played.clear();
    dialog->ShowOptions();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Tabs()->currentIndex(), 2);
    EXPECT_TRUE(t.sound.played.empty());
}

// Only boxes whose tick changes are written. smallMap 0 and autoSave 0 become 1, showIntro 1
// becomes 0, and pauseDialogs keeps its -1. Only smallMap touches the minimap, so the change count
// is 1.
TEST_F(OptionsDialogTest, ResetTicksTheBoxesAndCountsTheirChangesAsClicks) {
    game.settings.pauseDialogs = -1;
    game.settings.smallMap = 0;
    game.settings.autoSave = 0;
    game.settings.showIntro = 1;
    Open();
    ClickButton(Find<QPushButton>("cmdReset"));
    EXPECT_TRUE(Box(OptionBox::SmallMap)->isChecked());
    EXPECT_TRUE(Box(OptionBox::Autosave)->isChecked());
    EXPECT_FALSE(Box(OptionBox::Intro)->isChecked());
    EXPECT_EQ(game.settings.smallMap, 1);
    EXPECT_EQ(game.settings.autoSave, 1);
    EXPECT_EQ(game.settings.pauseDialogs, -1); // ticked already
    EXPECT_EQ(game.settings.showIntro, 0);
    EXPECT_EQ(t.frontend.minimapChanges, 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OptionsDialogTest, F1OpensTheHelpPage) {
    Open();
    QTest::keyClick(Box(OptionBox::SmallMap), Qt::Key_F1);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_EQ(t.shell.opened[0], (game.folders.programFolder / "Readme" / "einstellungen.htm").string());
}

// Three openings: without a sound system, with the music window unbuilt, and with both present.
// Only the last enables the button. Its click requests SoundVolumes, hides the dialog and resumes
// speed 2.
TEST_F(OptionsDialogTest, SoundButtonNeedsTheSoundSystemAndTheMusicWindow) {
    Open(nullptr);
    EXPECT_FALSE(Find<QPushButton>("cmdSoundEinstellungen")->isEnabled());
    dialog->close();

    opener.musicWindowBuilt = false;
    Open(&sound);
    EXPECT_FALSE(Find<QPushButton>("cmdSoundEinstellungen")->isEnabled());
    dialog->close();

    opener.musicWindowBuilt = true;
    Open(&sound);
    QPushButton* button = Find<QPushButton>("cmdSoundEinstellungen");
    ASSERT_TRUE(button->isEnabled());
    ClickButton(button);
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::SoundVolumes});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game.state.speedLevel, 2);
}

// The close button plays one click. Showing the dialog again pauses the game anew, and Escape on a
// box closes it as well.
TEST_F(OptionsDialogTest, CloseButtonAndEscapeCloseAndResume) {
    Open();
    ClickButton(Find<QPushButton>("cmdClose"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_EQ(Played("Klick.wav"), 1);

    dialog->ShowOptions();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(game.state.speedLevel, 0);
    QTest::keyClick(Box(OptionBox::Intro), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game.state.speedLevel, 2);
}

TEST_F(OptionsDialogTest, LosingTheFocusClosesItAndResumesTheGame) {
    Open();
    ASSERT_EQ(game.state.speedLevel, 0);
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_TRUE(t.sound.played.empty());
}

// A window the dialog owns may take the focus without closing it, but focus moving from that
// window to the main window closes the dialog.
TEST_F(OptionsDialogTest, ItsOwnChildWindowsKeepItOpen) {
    Open();
    QDialog child(dialog.get());
    child.show();
    child.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&child));
    testing::ClickInto(child);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(game.state.speedLevel, 0);

    // From the child straight to another window: the dialog goes too.
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(game.state.speedLevel, 2);
}

TEST_F(OptionsDialogTest, FocusMovingInsideTheDialogKeepsItOpen) {
    Open();
    Box(OptionBox::Updates)->setFocus();
    Find<QPushButton>("cmdReset")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
}

// Each tab is made current in turn, and hidden boxes are skipped, so each box is measured on the
// page where it shows.
TEST_F(OptionsDialogTest, EveryCaptionFitsItsControl) {
    Open();
    for (int index = 0; index < Tabs()->count(); ++index) {
        Tabs()->setCurrentIndex(index);
        for (const OptionBoxInfo& info : kOptionBoxes) {
            QCheckBox* box = Find<QCheckBox>(info.name);
            if (!box->isVisible()) continue;
            EXPECT_GE(box->width(), box->sizeHint().width()) << info.name;
        }
    }
    for (const char* name : {"cmdClose", "cmdReset", "cmdSoundEinstellungen"}) {
        QPushButton* button = Find<QPushButton>(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
}

} // namespace
} // namespace velmora
