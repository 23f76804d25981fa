/*
 * Checks the options form: opening fills the boxes from the settings, a click on a box writes 0 or
 * 1 into the setting its kOptionBoxes entry points to, the dialog pauses the game while open when
 * pauseDialogs is set and gives the speed back on losing focus or closing, and Reset restores
 * every setting, clicking only boxes whose tick changes. A second fixture runs Reset against the
 * real SoundSystem over the fake audio library to check music and channel volumes, and a failing
 * frontend shows that an error while opening is logged without breaking the form.
 */
#include "shell/options_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "audio/audio_fixture.h"
#include "audio/sound_system.h"
#include "business/speed.h"
#include "support/fake_audio_library.h"
#include "support/game_rig.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Passed to Reset as the processor speed: on 800 the reset ticks frame skipping, on 3000 it leaves
// it off.
constexpr double kSlowProcessorMhz = 800;
constexpr double kFastProcessorMhz = 3000;

class OptionsFormTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    OptionsForm form{game};

    // Speed 2 makes a pause show as 0 and the resume as 2; the pause test sets its own speed
    // afterwards.
    OptionsFormTest() { SetSpeed(game, 2); }

    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
    void ForgetSounds() { t.sound.played.clear(); }
    // Every setting a box stands for, in the order of the boxes.
    std::vector<int16_t> BoxSettings() const {
        std::vector<int16_t> values;
        for (const OptionBoxInfo& info : kOptionBoxes)
            values.push_back(game.settings.*info.setting);
        return values;
    }
    void SetAllBoxSettings(int16_t value) {
        for (const OptionBoxInfo& info : kOptionBoxes)
            game.settings.*info.setting = value;
    }
};

// Any nonzero value ticks its box, -1, 1 and 5 alike, and Open writes none of them back, plays
// nothing and leaves the minimap alone.
TEST_F(OptionsFormTest, OpeningShowsTheSettingsWithoutTouchingThem) {
    game.settings.smallMap = -1; // set by the game
    game.settings.killLog = 1;   // set by a box
    game.settings.showIntro = 0;
    game.settings.frameSkipping = 5; // any other value is on as well
    game.settings.autoSave = 0;
    form.Open(true);

    const OptionsView& view = form.View();
    EXPECT_TRUE(view.open);
    EXPECT_EQ(view.page, 1);
    EXPECT_TRUE(view.Ticked(OptionBox::SmallMap));
    EXPECT_TRUE(view.Ticked(OptionBox::TrimLogfile));
    EXPECT_FALSE(view.Ticked(OptionBox::Intro));
    EXPECT_TRUE(view.Ticked(OptionBox::Frameskipping));
    EXPECT_FALSE(view.Ticked(OptionBox::Autosave));
    EXPECT_EQ(game.settings.smallMap, -1);
    EXPECT_EQ(game.settings.frameSkipping, 5);
    EXPECT_TRUE(t.sound.played.empty()); // neither the boxes nor the first page make a sound
    EXPECT_EQ(t.frontend.minimapChanges, 0);
}

// Autosave differs: a -1 is ticked as a click while opening, so it is rewritten as 1 and plays
// Mouseover.wav.
TEST_F(OptionsFormTest, OpeningWithAutosaveOnCountsAsItsClick) {
    game.settings.autoSave = -1;
    form.Open(true);
    EXPECT_TRUE(form.View().Ticked(OptionBox::Autosave));
    EXPECT_EQ(game.settings.autoSave, 1);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Mouseover.wav"});
}

TEST_F(OptionsFormTest, EachBoxSwitchesItsOwnSetting) {
    for (const OptionBoxInfo& info : kOptionBoxes) {
        SCOPED_TRACE(info.caption);
        // expected is read after Open, because opening turns autoSave's -1 into 1.
        SetAllBoxSettings(-1);
        form.Open(true);
        ForgetSounds();
        std::vector<int16_t> expected = BoxSettings();
        const auto index = static_cast<std::size_t>(info.box);

        // Unticking stores 0 and ticking stores 1, each with a Mouseover.wav, while every other
        // setting keeps its value; LostFocus then closes the form for the next round.
        form.CheckBoxChanged(info.box, false);
        expected[index] = 0;
        EXPECT_EQ(BoxSettings(), expected);
        EXPECT_FALSE(form.View().Ticked(info.box));

        form.CheckBoxChanged(info.box, true);
        expected[index] = 1;
        EXPECT_EQ(BoxSettings(), expected);
        EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Mouseover.wav", "Mouseover.wav"}));
        form.LostFocus();
    }
}

// Each SmallMap change rebuilds the minimap once; a change to another box does not.
TEST_F(OptionsFormTest, SmallMapClicksRebuildTheMinimapEachTime) {
    form.Open(true);
    EXPECT_EQ(t.frontend.minimapChanges, 0);
    form.CheckBoxChanged(OptionBox::SmallMap, false);
    EXPECT_EQ(t.frontend.minimapChanges, 1);
    form.CheckBoxChanged(OptionBox::SmallMap, true);
    EXPECT_EQ(t.frontend.minimapChanges, 2);
    form.CheckBoxChanged(OptionBox::Intro, true);
    EXPECT_EQ(t.frontend.minimapChanges, 2);
}

// The pause setting, the speed before opening and the speed expected while the dialog is open.
struct PauseCase {
    int16_t pauseDialogs;
    int32_t speedBefore;
    int32_t speedWhileOpen;
};

// Gives gtest a readable name for each case in failure output.
void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << "PauseDialogs=" << c.pauseDialogs << " speed " << c.speedBefore << " -> " << c.speedWhileOpen;
}

class OptionsPauseTest : public OptionsFormTest, public ::testing::WithParamInterface<PauseCase> {};

// A nonzero pauseDialogs, -1 or 1, pauses to 0; 0 leaves the game running; from speed 0 nothing
// changes. Losing focus closes the form, restores the earlier speed and leaves savedSpeed at -1.
TEST_P(OptionsPauseTest, PausesWhileOpenAndResumesOnLosingTheFocus) {
    const PauseCase c = GetParam();
    game.settings.pauseDialogs = c.pauseDialogs;
    SetSpeed(game, c.speedBefore);
    form.Open(true);
    EXPECT_EQ(game.state.speedLevel, c.speedWhileOpen);
    form.LostFocus();
    EXPECT_FALSE(form.View().open);
    EXPECT_EQ(game.state.speedLevel, c.speedBefore);
    EXPECT_EQ(game.state.savedSpeed, -1);
}

INSTANTIATE_TEST_SUITE_P(PauseDialogs, OptionsPauseTest,
                         ::testing::Values(PauseCase{-1, 2, 0}, PauseCase{1, 3, 0}, PauseCase{0, 2, 2},
                                           PauseCase{-1, 0, 0}));

// Closing sets suppressCatchUp again after the test cleared it, plays one click and resumes speed
// 2.
TEST_F(OptionsFormTest, ClosingTakesBackTheCatchUpOfTheTimeInTheDialog) {
    game.settings.pauseDialogs = 1;
    form.Open(true);
    game.state.suppressCatchUp = 0;
    form.CloseButton();
    EXPECT_NE(game.state.suppressCatchUp, 0);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    EXPECT_EQ(game.state.speedLevel, 2);
}

// The resume follows the pause taken on opening, not the box: unticking the pause while open still
// restores speed 2 and clears savedSpeed.
TEST_F(OptionsFormTest, SwitchingThePauseOffWhileOpenStillEndsTheDialogsPause) {
    game.settings.pauseDialogs = 1;
    form.Open(true);
    ASSERT_EQ(game.state.speedLevel, 0);
    form.CheckBoxChanged(OptionBox::PauseGame, false);
    form.CloseButton();
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_EQ(game.state.savedSpeed, -1);
}

// Ticking the pause box while open takes no pause later either.
TEST_F(OptionsFormTest, SwitchingThePauseOnWhileOpenLeavesTheGameRunning) {
    game.settings.pauseDialogs = 0;
    form.Open(true);
    form.CheckBoxChanged(OptionBox::PauseGame, true);
    form.LostFocus();
    EXPECT_EQ(game.state.speedLevel, 2);
}

// Each page change clicks once; page 4 is refused and the view stays on page 2.
TEST_F(OptionsFormTest, TabsClickOnlyWhenThePlayerChangesThem) {
    form.Open(true);
    form.TabClicked(3);
    EXPECT_EQ(form.View().page, 3);
    form.TabClicked(2);
    EXPECT_EQ(form.View().page, 2);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", "Klick.wav"}));
    form.TabClicked(4);
    EXPECT_EQ(form.View().page, 2);
}

// Opened with false, the sound button is disabled: it returns false, keeps the dialog open and
// plays nothing. Opened with true, it closes the dialog, resumes speed 2 and clicks.
TEST_F(OptionsFormTest, SoundButtonClosesTheDialogForTheMusicWindow) {
    form.Open(false);
    EXPECT_FALSE(form.View().soundButtonEnabled);
    EXPECT_FALSE(form.SoundButton());
    EXPECT_TRUE(form.View().open);
    EXPECT_TRUE(t.sound.played.empty());
    form.LostFocus();

    form.Open(true);
    EXPECT_TRUE(form.View().soundButtonEnabled);
    EXPECT_TRUE(form.SoundButton());
    EXPECT_FALSE(form.View().open);
    EXPECT_EQ(game.state.speedLevel, 2); // the music window takes its own pause
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

// F1 asks the shell to open Readme/einstellungen.htm below the program folder.
TEST_F(OptionsFormTest, F1OpensTheSettingsHelpPage) {
    form.Open(true);
    form.HelpKey();
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_EQ(t.shell.opened[0], (game.folders.programFolder / "Readme" / "einstellungen.htm").string());
}

TEST_F(OptionsFormTest, ResetClicksEveryBoxItChanges) {
    // Each reset value against the opposite state: every box changes.
    game.settings.pauseDialogs = 0;
    game.settings.smallMap = 0;
    game.settings.frameSkipping = 0;
    game.settings.autoSave = 0;
    game.settings.showIntro = 1;
    game.settings.updateCheck = 1;
    game.settings.killLog = 1;
    game.settings.autoOrder = 1;
    game.settings.savePreview = 1;
    form.Open(true);
    ForgetSounds();

    // On the slow processor every reset value differs from the state set above, so all
    // kOptionBoxCount boxes are clicked once, SmallMap rebuilds the minimap once, and every tick
    // matches its setting afterwards.
    form.Reset(nullptr, kSlowProcessorMhz);
    // Ticked by the reset, so clicked: 1 instead of the reset's -1.
    EXPECT_EQ(game.settings.pauseDialogs, 1);
    EXPECT_EQ(game.settings.smallMap, 1);
    EXPECT_EQ(game.settings.frameSkipping, 1);
    EXPECT_EQ(game.settings.autoSave, 1);
    // The other five boxes reset to unticked, stored as 0.
    for (OptionBox box :
         {OptionBox::Intro, OptionBox::Updates, OptionBox::TrimLogfile, OptionBox::Autobestell, OptionBox::SavePreview})
        EXPECT_EQ(game.settings.*kOptionBoxes[static_cast<std::size_t>(box)].setting, 0);
    EXPECT_EQ(Played("Mouseover.wav"), kOptionBoxCount);
    EXPECT_EQ(t.frontend.minimapChanges, 1);
    for (const OptionBoxInfo& info : kOptionBoxes)
        EXPECT_EQ(form.View().Ticked(info.box), game.settings.*info.setting != 0) << info.caption;
}

TEST_F(OptionsFormTest, ResetLeavesBoxesThatStayTheSameAtTheResetValue) {
    game.settings.pauseDialogs = -1;
    game.settings.smallMap = 1;
    game.settings.frameSkipping = 0;
    game.settings.autoSave = -1;
    game.settings.showIntro = 0;
    game.settings.updateCheck = 0;
    game.settings.killLog = 0;
    game.settings.autoOrder = 0;
    game.settings.savePreview = 0;
    form.Open(true);
    ForgetSounds();

    // No tick changes here, so nothing is clicked: the -1 values stay, and smallMap goes from 1 to
    // the reset's -1 because its box was already ticked.
    form.Reset(nullptr, kFastProcessorMhz);
    EXPECT_EQ(game.settings.pauseDialogs, -1);
    EXPECT_EQ(game.settings.smallMap, -1);
    EXPECT_EQ(game.settings.autoSave, -1);
    EXPECT_EQ(game.settings.frameSkipping, 0); // off on a fast processor
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.frontend.minimapChanges, 0);
}

TEST_F(OptionsFormTest, ResetResetsTheSettingsWithoutABoxToo) {
    game.settings.volumeClicks = 3;
    game.settings.mouseRotationAmount = 7;
    game.settings.logfileWidth = 12000;
    form.Open(true);
    form.Reset(nullptr, kFastProcessorMhz);
    // Settings without a box are reset too: click volume 40, mouse rotation 2, log width 8805
    // twips, with the dialog left open.
    EXPECT_EQ(game.settings.volumeClicks, 40);
    EXPECT_EQ(game.settings.mouseRotationAmount, 2);
    EXPECT_EQ(game.settings.logfileWidth, 8805);
    EXPECT_TRUE(form.View().open);
}

// A frontend whose speed controls fail, as a broken window might.
class FailingSpeedFrontend : public RecordingFrontend {
public:
    // Every speed control update throws, so the pause taken in Open fails.
    void SetSpeedControls(int) override { throw std::runtime_error("Schieberegler fehlt"); }
};

TEST(OptionsFormFailure, AnErrorWhileOpeningIsLoggedAndTheWindowStillWorks) {
    testing::GameRig<FailingSpeedFrontend> rig;
    Game& game = rig.game;
    std::vector<std::string> log;
    game.startupLog.SetWindowSink([&](const std::string& line) { log.push_back(line); });
    game.state.speedLevel = 2;
    game.settings.pauseDialogs = 1;

    OptionsForm form(game);
    form.Open(true);
    // The error is logged once, prefixed "error in frmOptionen: " with the exception's text; the
    // form stays open and a later click still stores its value.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("error in frmOptionen: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("Schieberegler fehlt"), std::string::npos);
    EXPECT_TRUE(form.View().open);
    form.CheckBoxChanged(OptionBox::Intro, true); // the filling is over: clicks count
    EXPECT_EQ(game.settings.showIntro, 1);
}

// The real sound system over the fake audio library, in a program folder of its own with the music
// files the reset touches.
class OptionsResetSoundTest : public testing::AudioTest {
protected:
    SoundSystem& soundSystem = sound;
    OptionsForm form{game};

    // Writes the module and stream files the tests play, starts the sound system and requires
    // sound to be enabled.
    void SetUp() override {
        AudioTest::SetUp();
        WriteFile(root / "Data" / "Foyer.xm", "module");
        WriteFile(root / "Data" / "Terrasse.ogg", "OggS-stream");
        SetSpeed(game, 2);
        Start();
        ASSERT_TRUE(soundSystem.soundEnabled());
    }
    // Reads a channel's volume from the fake library; -1 remains if the read fills nothing.
    float Volume(AudioHandle channel) {
        float value = -1;
        library.ChannelGetAttribute(channel, kAttribVolume, value);
        return value;
    }
    std::string DataFile(const char* name) const { return (root / "Data" / name).string(); }
};

// A module paused with music off plays again after Reset, at volume 0.5, and musicState is
// switched on.
TEST_F(OptionsResetSoundTest, ResetStartsPausedMusicAgainAtTheResetVolume) {
    game.settings.musicState = false;
    game.settings.volumeModules = 20;
    soundSystem.Music().PlayModule(DataFile("Foyer.xm"));
    const AudioHandle module = soundSystem.Music().ModuleChannel();
    ASSERT_NE(module, 0u);
    ASSERT_EQ(library.ChannelIsActive(module), ChannelActivity::Paused);

    form.Open(true);
    form.Reset(&soundSystem, kFastProcessorMhz);
    EXPECT_EQ(library.ChannelIsActive(module), ChannelActivity::Playing);
    EXPECT_FLOAT_EQ(Volume(module), 0.5f);
    EXPECT_TRUE(game.settings.musicState);
}

TEST_F(OptionsResetSoundTest, ResetSetsTheStreamAmbienceAndEffectVolumes) {
    game.settings.volumeStreams = 90;
    game.settings.volumeClicks = 10;
    game.settings.volumeBackground = 5;
    soundSystem.Music().PlayStream(DataFile("Terrasse.ogg"));
    soundSystem.LoadAmbience();
    // Click volumes are the setting over 100: 10 gives 0.1 before, the reset's 40 gives 0.4 after;
    // the stream goes to 0.5 and the ambience to 0.4.
    soundSystem.PlaySound("Klick.wav", 0, 3, true); // not the slot of the window's own clicks
    const AudioHandle stream = soundSystem.Music().StreamChannel();
    const AudioHandle ambience = soundSystem.AmbienceModule();
    const AudioHandle click = soundSystem.Slot(3).channel;
    ASSERT_NE(stream, 0u);
    ASSERT_NE(ambience, 0u);
    ASSERT_NE(click, 0u);
    ASSERT_FLOAT_EQ(Volume(click), 0.1f);

    form.Open(true);
    form.Reset(&soundSystem, kFastProcessorMhz);
    EXPECT_FLOAT_EQ(Volume(stream), 0.5f);
    EXPECT_FLOAT_EQ(Volume(ambience), 0.4f);
    EXPECT_FLOAT_EQ(Volume(click), 0.4f);
    EXPECT_EQ(library.ChannelIsActive(stream), ChannelActivity::Playing);
}

// With no music channel started, the reset leaves musicState false.
TEST_F(OptionsResetSoundTest, ResetWithoutMusicLeavesTheMusicSwitchAlone) {
    game.settings.musicState = false;
    form.Open(true);
    form.Reset(&soundSystem, kFastProcessorMhz);
    EXPECT_FALSE(game.settings.musicState);
}

} // namespace
} // namespace velmora
