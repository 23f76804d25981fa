/*
 * Drives the music options window against a SoundSystem built on a fake audio library. It checks
 * the settings, the pause and volume of the module channel, the controls and the sounds played.
 * SetUp builds the playlist from the game's own music only and steps to entry 1. That entry must
 * be a module, so a module channel exists for every test. Open makes a new window for each call
 * and shows the given page: Open(1) lands on tab index 0, the playlist, and Open(2) on the volume
 * page. List rows map to playlist entries counted from 1.
 */
#include "windows/music_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "audio/playlist.h"
#include "audio/sound_system.h"
#include "support/fake_audio_library.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kWaitMs = 2000;

class MusicWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    // sound is built from this library, so the library must be declared, and built, first.
    FakeAudioLibrary library;
    SoundSystem sound{library};
    QWidget mainWindow;
    // Declared last, so it is destroyed before the sound system and main window it was built with.
    std::unique_ptr<FrmMusikOptionen> window;

    void SetUp() override {
        // Sound must come up enabled, or the playback checks would have no channels to look at.
        sound.Attach(game);
        sound.LoadSoundConfig();
        sound.InitAudio();
        ASSERT_TRUE(sound.soundEnabled());
        // Only the game's own music: no player's folder.
        game.folders.musicFolder = game.folders.programFolder / "no such music folder";
        // Starting from 0, NextTrack makes entry 1 current, which is the list's first row.
        game.settings.currentSong = 0;
        game.settings.musicState = true;
        game.settings.volumeModules = 50;
        game.settings.volumeStreams = 50;
        sound.Music().BuildPlaylist();
        // At least two entries are needed, so stepping back from entry 1 wraps to a different
        // entry.
        ASSERT_GE(sound.Music().playlist().size(), 2);
        sound.Music().NextTrack();
        ASSERT_EQ(game.settings.currentSong, 1);
        // Only a module entry has the channel that ModuleChannel looks up. On failure, the message
        // shows entry 1's file.
        ASSERT_EQ(sound.Music().musicKind(), MusicKind::Module) << sound.Music().playlist().Entry(1);
        testing::ShowAsMainWindow(t.game, mainWindow);
    }

    FrmMusikOptionen& Open(int page) {
        // A fresh window on each call. Replacing the pointer deletes any earlier one.
        window = std::make_unique<FrmMusikOptionen>(game, sound, &mainWindow);
        window->ShowTab(page);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    template <class Widget> Widget* Find(const QString& name) {
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QListWidget* Tracks() { return Find<QListWidget>("lstTracks"); }
    // Sliders 0 to 4 hold the module, stream, background, click and other volumes, in that order.
    QSlider* Slider(int index) { return Find<QSlider>(QString("sldVolumeSlider%1").arg(index)); }
    // Button 0 pauses, 1 resumes, 2 steps back and 3 steps forward.
    QToolButton* Button(int index) { return Find<QToolButton>(QString("cmdMusicControl%1").arg(index)); }
    // Box 0 shows bit 0 of compressMusic, and box 1 shows bit 1.
    QCheckBox* Compression(int index) { return Find<QCheckBox>(QString("chkCompression%1").arg(index)); }
    static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
    // The fake library's record for the channel that plays the module; it exposes paused and
    // volume.
    const FakeAudioLibrary::Object* ModuleChannel() { return library.Find(sound.Music().ModuleChannel()); }
};

TEST_F(MusicWindowTest, TrackListShowsThePlaylistAndPlaysTheClickedRow) {
    Open(1);
    EXPECT_EQ(window->windowTitle(), "Soundkonfiguration und Playlist");
    EXPECT_EQ(Find<QTabWidget>("tsMusikTabs")->currentIndex(), 0);
    EXPECT_TRUE(Find<QWidget>("picPlaylist")->isVisible());

    const Playlist& playlist = sound.Music().playlist();
    ASSERT_EQ(Tracks()->count(), playlist.size());
    for (int row = 0; row < Tracks()->count(); ++row) {
        QListWidgetItem* item = Tracks()->item(row);
        const int index = item->data(Qt::UserRole).toInt();
        // Row r holds playlist entry r + 1, since entries are counted from 1.
        EXPECT_EQ(index, row + 1);
        EXPECT_EQ(item->text().toStdString(), TrackRowText(playlist.Entry(index)));
        EXPECT_FALSE(item->icon().isNull());
    }
    EXPECT_EQ(Tracks()->currentRow(), 0); // the playing entry
    // Filling the list and selecting the playing row plays no click.
    EXPECT_EQ(Played("Klick.wav"), 0);

    const int last = Tracks()->count() - 1;
    // The click goes to the viewport, because list items receive their mouse events there.
    QTest::mouseClick(Tracks()->viewport(), Qt::LeftButton, {},
                      Tracks()->visualItemRect(Tracks()->item(last)).center());
    EXPECT_EQ(game.settings.currentSong, last + 1);
    EXPECT_EQ(Played("Klick.wav"), 1);
    EXPECT_EQ(Tracks()->currentRow(), last);
}

TEST_F(MusicWindowTest, ButtonsPauseResumeAndStepThroughTheList) {
    Open(1);
    EXPECT_TRUE(Button(0)->isVisible());
    // Music is running, so only the pause button is shown.
    EXPECT_FALSE(Button(1)->isVisible());

    QTest::mouseClick(Button(0), Qt::LeftButton);
    EXPECT_FALSE(game.settings.musicState);
    EXPECT_TRUE(ModuleChannel()->paused);
    EXPECT_FALSE(Button(0)->isVisible());
    ASSERT_TRUE(Button(1)->isVisible());

    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_TRUE(game.settings.musicState);
    EXPECT_FALSE(ModuleChannel()->paused);

    QTest::mouseClick(Button(2), Qt::LeftButton); // before the first entry comes the last
    // Stepping back from entry 1 wraps to the last entry, whose number equals the playlist size.
    EXPECT_EQ(game.settings.currentSong, sound.Music().playlist().size());
    EXPECT_EQ(Tracks()->currentRow(), Tracks()->count() - 1);
    // Stepping forward from the last entry wraps round to 1.
    QTest::mouseClick(Button(3), Qt::LeftButton);
    EXPECT_EQ(game.settings.currentSong, 1);
    EXPECT_EQ(Tracks()->currentRow(), 0);
    // One click sound for each of the four button clicks.
    EXPECT_EQ(Played("Klick.wav"), 4);
}

TEST_F(MusicWindowTest, SlidersMovedByThePlayerChangeTheVolumes) {
    game.settings.volumeBackground = 50;
    game.settings.volumeClicks = 50;
    game.settings.volumeOther = 50;
    Open(2);
    ASSERT_TRUE(Slider(3)->isVisible());

    // While the box is ticked, moving the click slider here also moves the background and other
    // sliders.
    ClickBox(Find<QCheckBox>("chkMoveParallel"));
    ASSERT_TRUE(Find<QCheckBox>("chkMoveParallel")->isChecked());
    // A key reaches the slider only when it has focus. End sets the maximum, 100.
    Slider(3)->setFocus();
    QTest::keyClick(Slider(3), Qt::Key_End);
    EXPECT_EQ(game.settings.volumeClicks, 100);
    EXPECT_EQ(game.settings.volumeBackground, 100);
    EXPECT_EQ(game.settings.volumeOther, 100);
    EXPECT_EQ(Slider(2)->value(), 100);
    EXPECT_EQ(Slider(4)->value(), 100);

    ClickBox(Find<QCheckBox>("chkMoveParallel"));
    // With the box unticked, Home moves only the other-volume slider to 0.
    QTest::keyClick(Slider(4), Qt::Key_Home);
    EXPECT_EQ(game.settings.volumeOther, 0);
    EXPECT_EQ(game.settings.volumeClicks, 100);
    EXPECT_EQ(Slider(3)->value(), 100);

    // A mouse click beside the handle moves it, and letting go of the button clicks.
    const long clicks = Played("Klick.wav");
    // x = 4 lies left of the handle at 100, so the value drops and volumeClicks follows it.
    QTest::mouseClick(Slider(3), Qt::LeftButton, {}, QPoint(4, Slider(3)->height() / 2));
    EXPECT_LT(game.settings.volumeClicks, 100);
    EXPECT_EQ(game.settings.volumeClicks, Slider(3)->value());
    EXPECT_EQ(Played("Klick.wav"), clicks + 1);

    // Pulling the module slider to nothing pauses the module and offers the play button.
    QTest::keyClick(Slider(0), Qt::Key_Home);
    EXPECT_EQ(game.settings.volumeModules, 0);
    EXPECT_FALSE(game.settings.musicState);
    EXPECT_TRUE(ModuleChannel()->paused);
    EXPECT_TRUE(Button(0)->isHidden());
    EXPECT_FALSE(Button(1)->isHidden());
    // Raising the slider again resumes the music at full volume, with 100 giving 1.0.
    QTest::keyClick(Slider(0), Qt::Key_End);
    EXPECT_TRUE(game.settings.musicState);
    EXPECT_FALSE(ModuleChannel()->paused);
    EXPECT_FLOAT_EQ(ModuleChannel()->volume, 1.0f);
}

TEST_F(MusicWindowTest, ShownValuesDoNotFireTheHandlers) {
    game.settings.volumeModules = 37;
    game.settings.volumeStreams = 0;
    game.settings.volumeBackground = 11;
    game.settings.volumeClicks = 22;
    game.settings.volumeOther = 33;
    // 2 has only bit 1 set, so box 1 should show ticked and box 0 not.
    game.settings.compressMusic = 2;
    // Read before opening, to show that displaying the values leaves the channel's volume
    // untouched.
    const float moduleVolume = ModuleChannel()->volume;
    Open(2);
    const std::array<int, 5> expected{37, 0, 11, 22, 33};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(Slider(index)->value(), expected[index]) << index;
    EXPECT_FALSE(Compression(0)->isChecked());
    EXPECT_TRUE(Compression(1)->isChecked());
    // Switching pages from outside, refreshing and showing the values is no click of the player's.
    window->ShowTab(1);
    window->ShowTab(2);
    // The refresh timer shows the values again: let it run twice.
    int refreshes = 0;
    // Connected after the window's own handler, so Qt runs that handler first and each counted
    // timeout has already refreshed the controls.
    QObject::connect(window->findChild<QTimer*>("tmrMusicUpdate"), &QTimer::timeout, window.get(),
                     [&] { ++refreshes; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes >= 2; }, 5000));
    EXPECT_EQ(Played("Klick.wav"), 0);
    EXPECT_EQ(game.settings.volumeModules, 37);
    EXPECT_EQ(game.settings.compressMusic, 2);
    EXPECT_TRUE(game.settings.musicState);
    EXPECT_FLOAT_EQ(ModuleChannel()->volume, moduleVolume);
    EXPECT_FALSE(ModuleChannel()->paused);

    // The player's tab click does click.
    QTabBar* bar = Find<QTabWidget>("tsMusikTabs")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(Played("Klick.wav"), 1);
}

TEST_F(MusicWindowTest, CompressionBoxesToggleTheirBits) {
    game.settings.compressMusic = 0;
    Open(2);
    // Ticking box 0 turns 0 into 1 and adds an effect to the module. Box 1 then makes 3. Unticking
    // both goes back to 0 and removes the effect.
    ClickBox(Compression(0));
    EXPECT_EQ(game.settings.compressMusic, 1);
    EXPECT_NE(sound.Music().ModuleEffect(), 0u);
    ClickBox(Compression(1));
    EXPECT_EQ(game.settings.compressMusic, 3);
    ClickBox(Compression(0));
    ClickBox(Compression(1));
    EXPECT_EQ(game.settings.compressMusic, 0);
    EXPECT_EQ(sound.Music().ModuleEffect(), 0u);
    EXPECT_FALSE(Compression(0)->isChecked());
}

TEST_F(MusicWindowTest, StatusPanelsFollowTheRunningTrack) {
    // The fake returns these tags for entry 1's file, and the title panel joins title and author
    // with " - ".
    library.tagsByFile[FileNamePart(sound.Music().playlist().Entry(1))] = {"Title: Abendlicht\rAuthor: Velmora"};
    Open(1);
    auto* title = Find<QLabel>("sbMusicStatusTitle");
    auto* position = Find<QLabel>("sbMusicStatusPosition");
    // Polls because the panels fill in on the refresh timer, not on opening. The order text comes
    // from the fake library.
    EXPECT_TRUE(QTest::qWaitFor([&] { return position->text() == "Order 01 / 05"; }, kWaitMs))
        << position->text().toStdString();
    EXPECT_EQ(title->text(), "Abendlicht - Velmora");
    // A click on the bar's far end moves the track there (the next refresh shows the library's place).
    auto* bar = Find<QProgressBar>("pbMusicProgress");
    ASSERT_EQ(bar->value(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, bar->height() / 2));
    EXPECT_GT(bar->value(), bar->maximum() / 2);

    sound.Music().PlayTrack(2); // the music moves on by itself
    const std::string second = sound.Music().playlist().Entry(2);
    // Entry 2 has no tags, so its expected title is built from empty tag text, in stream or module
    // form depending on the file ending.
    const std::string expected =
        IsStreamEnding(second) ? StreamTitle("", second) : ModuleTitle("", ""); // no tags for it
    EXPECT_TRUE(QTest::qWaitFor([&] { return title->text().toStdString() == expected; }, kWaitMs))
        << title->text().toStdString();
    // The list follows the playing entry, so entry 2 is at row 1.
    EXPECT_EQ(Tracks()->currentRow(), 1);
}

TEST_F(MusicWindowTest, F1OpensTheHelpAndLosingTheFocusClosesIt) {
    Open(2);
    QTest::keyClick(Find<QCheckBox>("chkMoveParallel"), Qt::Key_F1);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    // F1 on any control opens the settings help page under the program folder.
    EXPECT_EQ(t.shell.opened[0], (game.folders.programFolder / "Readme" / "einstellungen.htm").string());

    testing::ClickInto(mainWindow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs));
}

TEST_F(MusicWindowTest, EveryCaptionFitsItsControl) {
    Open(2);
    // No caption may be clipped: every control is at least as wide as its size hint or its text's
    // advance.
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    for (QLabel* label : Find<QWidget>("picVolumeControl")->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()))
            << frame->title().toStdString();
    QTabBar* bar = Find<QTabWidget>("tsMusikTabs")->tabBar();
    for (int index = 0; index < bar->count(); ++index)
        EXPECT_GE(bar->tabRect(index).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(index))) << index;
}

} // namespace
} // namespace velmora
