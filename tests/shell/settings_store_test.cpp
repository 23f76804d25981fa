// The settings file: load defaults, the saved order, reset values, bad numbers and the processor clock.
#include "shell/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "base/ini_file.h"
#include "core/settings_table.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::TestGame;

// Tests loading, saving and resetting the settings file, and reading the processor clock. Each
// test points the game's data folder at a new temporary folder, then either writes raw INI bytes
// there or leaves the folder empty. It then calls LoadSettings, SaveSettings or ResetSettings and
// checks the Settings fields, the whole file, or single keys read back through IniDocument.
// SettingRows maps each key to one member pointer, so a default-constructed Settings can be
// compared field by field with a load that had no file. kFastMhz lies above the 1000 MHz boundary
// for the frame-skipping default and kSlowMhz below it.
constexpr double kFastMhz = 2400;
constexpr double kSlowMhz = 800;

// Each test gets its own folder, named from the test name plus a random number, so tests never
// share a settings.ini.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random suffix keeps a new run apart from a folder left behind by a run that stopped
        // before TearDown.
        folder_ = fs::temp_directory_path() /
                  ("velmora_settings_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        t.game.folders.dataFolder = folder_;
        // The trailing slash is deliberate: the fresh save writes Path=/opt/velmora, so the saved
        // path loses its final separator.
        t.game.folders.programFolder = "/opt/velmora/";
    }
    void TearDown() override {
        // The error_code overload reports a failed removal in ec instead of throwing, so a locked
        // file cannot throw out of TearDown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    fs::path File() const { return folder_ / "settings.ini"; }
    // Binary mode writes the \r\n line ends byte for byte, with no newline translation by the
    // stream.
    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        // Reads the file whole and unchanged, so the tests can compare the exact bytes, including
        // \r\n and section order.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Reads a single key with the program's own INI parser. The "<missing>" fallback tells an
    // absent key apart from a key with an empty value.
    std::string Key(const std::string& section, const std::string& key) const {
        return IniDocument::Load(File()).Read(section, key, "<missing>");
    }

    TestGame t;
    // An alias into t, which is declared just above it; member order guarantees t exists when the
    // reference is bound.
    Settings& s = t.game.settings;
    fs::path folder_;
};

// Every field first gets a value other than its default, so any field the load leaves untouched
// shows up as a wrong value. For example, infobarHidden starts at -164 and must come back as 0,
// and appStarted starts true and must come back false.
TEST_F(SettingsStoreTest, WithoutAFileEverySettingGetsItsLoadDefault) {
    s = Settings{};
    s.showIntro = 7;
    s.pauseDialogs = 0;
    s.infobarHidden = -164;
    s.volumeOther = 3;
    s.currentSong = 12;
    s.musicState = false;
    s.killLog = 0;
    s.lastSavegameFile = "alt";
    s.appStarted = true;
    s.justUpdated = true;
    s.logfileWidth = 1;
    // With no file the load still succeeds; it only assigns defaults and writes nothing, as the
    // final check confirms.
    ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
    EXPECT_EQ(s.showIntro, 0);
    EXPECT_EQ(s.pauseDialogs, 1);
    EXPECT_EQ(s.smallMap, 1);
    EXPECT_EQ(s.onlyPeak, 1);
    EXPECT_EQ(s.frameSkipping, 0);
    EXPECT_EQ(s.mouseRotationAmount, 2);
    EXPECT_EQ(s.infobarHidden, 0);
    EXPECT_EQ(s.volumeModules, 50);
    EXPECT_EQ(s.volumeBackground, 40);
    EXPECT_EQ(s.volumeOther, 75);
    EXPECT_EQ(s.currentSong, 0);
    EXPECT_TRUE(s.musicState);
    EXPECT_EQ(s.compressMusic, 1);
    EXPECT_EQ(s.autoSave, 1);
    EXPECT_EQ(s.killLog, 1);
    EXPECT_EQ(s.savePreview, 0);
    EXPECT_EQ(s.lastSavegameFile, "");
    EXPECT_FALSE(s.appStarted);
    EXPECT_FALSE(s.justUpdated);
    // Exact float comparison is sound here because both defaults are whole numbers that a float
    // holds exactly.
    EXPECT_EQ(s.logfileWidth, 8805.0f);
    EXPECT_EQ(s.logfileHeight, 6405.0f);
    EXPECT_FALSE(fs::exists(File())) << "loading alone must not create the file";
}

// The table of settings is the one source of the defaults: a fresh game holds what loading without a file gives.
TEST_F(SettingsStoreTest, AFreshGameHoldsTheLoadDefaults) {
    ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
    const Settings fresh;
    // A row may carry several member pointers; each one that is set is compared. The row's key
    // goes into the failure message to name the setting.
    for (const SettingRow& row : SettingRows()) {
        if (row.int16) EXPECT_EQ(fresh.*row.int16, s.*row.int16) << row.key;
        if (row.int32) EXPECT_EQ(fresh.*row.int32, s.*row.int32) << row.key;
        if (row.flag) EXPECT_EQ(fresh.*row.flag, s.*row.flag) << row.key;
        if (row.decimal) EXPECT_EQ(fresh.*row.decimal, s.*row.decimal) << row.key;
        if (row.text) EXPECT_EQ(fresh.*row.text, s.*row.text) << row.key;
    }
}

// The load and the reset disagree in form: below 1000 MHz a load gives 1, while a reset gives -1,
// its true value. 1000 exactly still counts as fast, 999.9 counts as slow, and 0 (an unknown
// clock) counts as slow too.
TEST_F(SettingsStoreTest, FrameSkippingDefaultsOnBelowAThousandMegahertz) {
    struct Case {
        double mhz;
        int16_t loaded;
        int16_t reset;
    };
    for (const Case c : {Case{kFastMhz, 0, 0}, Case{1000, 0, 0}, Case{999.9, 1, -1}, Case{0, 1, -1}}) {
        SCOPED_TRACE(c.mhz);
        // No file exists here, so the result is not checked; only the MHz-dependent default
        // matters.
        LoadSettings(t.game, c.mhz);
        EXPECT_EQ(s.frameSkipping, c.loaded);
        ResetSettings(t.game, c.mhz);
        EXPECT_EQ(s.frameSkipping, c.reset);
    }
}

// Checks the exact bytes, including section and key order and \r\n line ends. Updated is absent
// from a fresh save, though Update is present. AppStarted is written as 1 even though its load
// default is false. MusicState is written as -1 for true, and Frameskipping is 1 because kSlowMhz
// is below the boundary.
TEST_F(SettingsStoreTest, AFreshSaveWritesEveryKeyButUpdatedInItsOrder) {
    LoadSettings(t.game, kSlowMhz);
    ASSERT_TRUE(SaveSettings(t.game));
    EXPECT_EQ(Read(), "[Velmora]\r\n"
                      "ShowIntro=0\r\n"
                      "Update=0\r\n"
                      "AutoBestell=0\r\n"
                      "PauseDialogs=1\r\n"
                      "SmallMap=1\r\n"
                      "OnlyPeak=1\r\n"
                      "Frameskipping=1\r\n"
                      "MouseRotationAmount=2\r\n"
                      "InfobarHidden=0\r\n"
                      "AutoSave=1\r\n"
                      "KillLog=1\r\n"
                      "SavePreview=0\r\n"
                      "LastSavegameFile=\r\n"
                      "AppStarted=1\r\n"
                      "LogfileWidth=8805\r\n"
                      "LogfileHeight=6405\r\n"
                      "Path=/opt/velmora\r\n"
                      "[Sound]\r\n"
                      "Volume.Modules=50\r\n"
                      "Volume.Streams=50\r\n"
                      "Volume.Background=40\r\n"
                      "Volume.Clicks=40\r\n"
                      "Volume.Other=75\r\n"
                      "CurrentSong=0\r\n"
                      "MusicState=-1\r\n"
                      "CompressMusic=1\r\n");
}

TEST_F(SettingsStoreTest, SavedValuesLoadBackAndForeignKeysSurvive) {
    // Before the save, the file already holds a key the settings table does not know, plus
    // Updated=0. The save must merge into the file, not replace it.
    Write("[Velmora]\r\nbugreport-name=J\xF6rg\r\nUpdated=0\r\n");
    s.showIntro = 1;
    s.smallMap = 0;
    s.volumeClicks = 7;
    // 70000 does not fit in int16, so the round trip proves currentSong is stored and parsed as
    // 32-bit.
    s.currentSong = 70000;
    s.musicState = false;
    // 3 lies outside 0/1 and must come back unchanged, so neither save nor load clamps
    // compressMusic.
    s.compressMusic = 3;
    s.lastSavegameFile = "Grand Hôtel";
    s.logfileWidth = 40000;
    ASSERT_TRUE(SaveSettings(t.game));
    EXPECT_EQ(Key("Velmora", "bugreport-name"), "Jörg");
    EXPECT_EQ(Key("Velmora", "Updated"), "0");
    // A false musicState is saved as 0; a true one is saved as -1, as in the fresh file above.
    EXPECT_EQ(Key("Sound", "MusicState"), "0");

    const Settings saved = s;
    // s is reset to defaults, so every checked value can only have come from the file.
    s = Settings{};
    ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
    EXPECT_EQ(s.showIntro, saved.showIntro);
    EXPECT_EQ(s.smallMap, saved.smallMap);
    EXPECT_EQ(s.volumeClicks, saved.volumeClicks);
    EXPECT_EQ(s.currentSong, 70000) << "the playlist position is 32-bit";
    EXPECT_FALSE(s.musicState);
    EXPECT_EQ(s.compressMusic, 3);
    EXPECT_EQ(s.lastSavegameFile, "Grand Hôtel");
    EXPECT_EQ(s.logfileWidth, 40000.0f) << "a wide log window must not break the next start";
    // appStarted was false before the save, but the save writes AppStarted=1, so the next load
    // sees a started program.
    EXPECT_TRUE(s.appStarted);
}

TEST_F(SettingsStoreTest, UpdatedIsSeenByOneStartOnly) {
    // Loading Updated=1 sets justUpdated and immediately rewrites the file with Updated=0, keeping
    // the other keys. The second load therefore no longer sees the update.
    Write("[Velmora]\r\nUpdated=1\r\nShowIntro=1\r\n");
    ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
    EXPECT_TRUE(s.justUpdated);
    EXPECT_EQ(Key("Velmora", "Updated"), "0");
    EXPECT_EQ(Key("Velmora", "ShowIntro"), "1");
    ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
    EXPECT_FALSE(s.justUpdated);
}

TEST_F(SettingsStoreTest, AnyNonzeroInfobarHiddenHidesTheBarAndSavesAsMinusOne) {
    struct Case {
        const char* file;
        int16_t offset;
        const char* saved;
    };
    // Any nonzero value, here 5 or -1, loads as the offset -164 and saves back as -1. Only 0 stays
    // 0 in both directions.
    for (const Case c : {Case{"5", -164, "-1"}, Case{"-1", -164, "-1"}, Case{"0", 0, "0"}}) {
        SCOPED_TRACE(c.file);
        Write(std::string("[Velmora]\r\nInfobarHidden=") + c.file + "\r\n");
        ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
        EXPECT_EQ(s.infobarHidden, c.offset);
        ASSERT_TRUE(SaveSettings(t.game));
        EXPECT_EQ(Key("Velmora", "InfobarHidden"), c.saved);
    }
}

TEST_F(SettingsStoreTest, LogWindowSizeRoundsHalvesToEven) {
    struct Case {
        const char* file;
        float loaded;
        const char* saved;
    };
    // Ties round to even: 9000.5 goes to 9000 and 8805.5 goes to 8806. Spaces around the number
    // are accepted. The saved value is the rounded whole number.
    for (const Case c : {Case{"9000.5", 9000, "9000"}, Case{"8805.5", 8806, "8806"}, Case{" 7000 ", 7000, "7000"}}) {
        SCOPED_TRACE(c.file);
        Write(std::string("[Velmora]\r\nLogfileWidth=") + c.file + "\r\n");
        ASSERT_TRUE(LoadSettings(t.game, kFastMhz).ok);
        EXPECT_EQ(s.logfileWidth, c.loaded);
        ASSERT_TRUE(SaveSettings(t.game));
        EXPECT_EQ(Key("Velmora", "LogfileWidth"), c.saved);
    }
}

TEST_F(SettingsStoreTest, AValueThatIsNoNumberFailsTheLoadButNotTheOthers) {
    struct Case {
        const char* lines;
        const char* key;
    };
    // One bad value per case: a word, a value out of int16 range (40000 for SmallMap), an empty
    // value, trailing characters after a flag, and letters after a decimal. In the first case the
    // bad line still falls under [Sound], because it follows the prefix written below.
    const Case cases[] = {{"Volume.Other=laut\r\n[Velmora]\r\n", "Volume.Other"},
                          {"[Velmora]\r\nSmallMap=40000\r\n", "SmallMap"},
                          {"[Velmora]\r\nKillLog=\r\n", "KillLog"},
                          {"[Velmora]\r\nUpdated=1x\r\n", "Updated"},
                          {"[Velmora]\r\nLogfileHeight=12abc\r\n", "LogfileHeight"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each file starts with a valid Volume.Modules=20 under [Sound], so the test can show that
        // values read before the bad one are kept.
        Write(std::string("[Sound]\r\nVolume.Modules=20\r\n") + c.lines);
        s = Settings{};
        const SettingsLoadResult result = LoadSettings(t.game, kFastMhz);
        EXPECT_FALSE(result.ok);
        // The message has to name the failing key and contain the word the other tests look for,
        // so the player can find the broken line.
        EXPECT_NE(result.message.find(c.key), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("Einstellungen"), std::string::npos);
        EXPECT_EQ(s.volumeModules, 20);
        // The failing key keeps its load default (75 and 1), and the load does not stop the other
        // settings from being applied.
        EXPECT_EQ(s.volumeOther, 75);
        EXPECT_EQ(s.killLog, 1);
    }
}

// A reset applies the fresh values only to some settings. Flags it turns on become -1, and KillLog
// turns off. The player's own values are left as they were: the info bar, the song position, music
// on or off, compression, the last savegame and the started mark. With no hotel loaded, the
// landscape set goes back to "standard". The file itself is never touched.
TEST_F(SettingsStoreTest, ResetGivesTheFreshValuesAndKeepsThePlayersOwn) {
    Write("[Velmora]\r\nKillLog=1\r\n");
    s.showIntro = 1;
    s.pauseDialogs = 0;
    s.smallMap = 0;
    s.onlyPeak = 0;
    s.mouseRotationAmount = 5;
    s.infobarHidden = -164;
    s.volumeModules = 1;
    s.volumeOther = 1;
    s.currentSong = 9;
    s.musicState = false;
    s.compressMusic = 2;
    s.autoSave = 0;
    s.killLog = 1;
    s.savePreview = 1;
    s.lastSavegameFile = "mein";
    s.appStarted = true;
    s.logfileWidth = 100;
    t.game.state.landscapeSet = "winter";
    ResetSettings(t.game, kFastMhz);
    EXPECT_EQ(s.showIntro, 0);
    EXPECT_EQ(s.pauseDialogs, -1);
    EXPECT_EQ(s.smallMap, -1);
    EXPECT_EQ(s.onlyPeak, -1);
    EXPECT_EQ(s.mouseRotationAmount, 2);
    EXPECT_EQ(s.volumeModules, 50);
    EXPECT_EQ(s.volumeOther, 75);
    EXPECT_EQ(s.autoSave, -1);
    EXPECT_EQ(s.killLog, 0) << "missing in the file KillLog is on, but a reset turns it off";
    EXPECT_EQ(s.savePreview, 0);
    EXPECT_EQ(s.logfileWidth, 8805.0f);
    EXPECT_EQ(t.game.state.landscapeSet, "standard");
    EXPECT_EQ(s.infobarHidden, -164);
    EXPECT_EQ(s.currentSong, 9);
    EXPECT_FALSE(s.musicState);
    EXPECT_EQ(s.compressMusic, 2);
    EXPECT_EQ(s.lastSavegameFile, "mein");
    EXPECT_TRUE(s.appStarted);
    EXPECT_EQ(Read(), "[Velmora]\r\nKillLog=1\r\n") << "a reset writes nothing";
}

TEST_F(SettingsStoreTest, ResetLeavesARunningHotelsLandscapeAlone) {
    // With a hotel founded, the landscape belongs to the running game, so the reset must keep
    // "winter".
    t.Found();
    t.game.state.landscapeSet = "winter";
    ResetSettings(t.game, kFastMhz);
    EXPECT_EQ(t.game.state.landscapeSet, "winter");
}

TEST_F(SettingsStoreTest, SavingIntoAMissingFolderFails) {
    // The save returns false for a data folder that does not exist; it does not create the folder.
    t.game.folders.dataFolder = folder_ / "gone";
    EXPECT_FALSE(SaveSettings(t.game));
}

// ProcessorMhzFromCpuinfo takes the largest value from lines whose key is exactly "cpu MHz". It
// gives 0 when no such line exists, when the value is not a number, when only a longer key such as
// "cpu MHz dynamic" appears, and for empty text.
TEST(SettingsProcessorClock, TheFastestCpuMhzLineCounts) {
    struct Case {
        const char* cpuinfo;
        double mhz;
    };
    // In the first case two processors report 800 and 3400.125, and the higher value wins
    // regardless of order.
    const Case cases[] = {
        {"processor\t: 0\ncpu MHz\t\t: 800.000\ncache size\t: 512 KB\n\nprocessor\t: 1\ncpu MHz\t\t: 3400.125\n",
         3400.125},
        {"cpu MHz\t\t: 933.4\n", 933.4},
        {"processor\t: 0\nBogoMIPS\t: 108.00\nCPU part\t: 0xd08\n", 0},
        {"cpu MHz\t\t: unknown\n", 0},
        {"cpu MHz dynamic\t: 5000\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpuinfo);
        EXPECT_DOUBLE_EQ(ProcessorMhzFromCpuinfo(c.cpuinfo), c.mhz);
    }
}

} // namespace
} // namespace velmora
