// The one way the program ends: once only, the automatic savegame and the settings, the farewell sound's
// wait, the live update's program, the restart after an update, and the rescue copy after the error
// prompt's "Abbrechen".
#include "shell/shutdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "business/accounts.h"
#include "business/speed.h"
#include "day/main_loop.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"
#include "shell/error_report.h"
#include "shell/game_ini.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Tests for Shutdown, which runs only once per game and reports one outcome: ended, ended before
// the start finished, already running, ran a pending program, or restarting. FakeShutdown records
// each environment call in order and turns every Wait into a step of the game's virtual clock, so
// the length of the farewell sound shows up as waited milliseconds. Tests check the recorded
// calls, the automatic and rescue savegames reloaded into a second game, and the saved settings
// keys. kUpdater is a pending program, and kUpdaterCall is the string FakeShutdown records for it:
// the program and its arguments joined by single spaces.
const PendingProgram kUpdater{"/home/gast/.local/share/Velmora/Update/LiveUpdate.exe", {"/opt/velmora", "v:0.1.0"}};
const std::string kUpdaterCall = "start /home/gast/.local/share/Velmora/Update/LiveUpdate.exe /opt/velmora v:0.1.0";

// Notes what the shutdown asks of the windows, the drawing surface and the audio; its waits move the
// game's clock on.
class FakeShutdown : public ShutdownEnvironment {
public:
    // Holds a reference to the test game's clock, so the clock must outlive this object; the
    // fixture declares t before environment.
    explicit FakeShutdown(VirtualClock& clock) : clock_(clock) {}

    Calls calls;
    // The sum of all waits. Together with the clock, it shows how long the farewell lasted.
    int waitedMs = 0;
    // The value StartProgram returns, so that both a program that starts and one that fails can be
    // tested.
    bool programStarts = true;
    // Runs inside CloseAllWindows, so a test can call Shutdown again while the first call is still
    // in progress.
    std::function<void()> whileClosingWindows;
    // Runs inside StartProgram, so a test can look at the disk at the moment the program would
    // start.
    std::function<void()> whileStartingProgram;

    void FadeOutMusic(int milliseconds) override { calls.push_back("fade " + std::to_string(milliseconds)); }
    void CloseAllWindows() override {
        calls.push_back("close windows");
        if (whileClosingWindows) whileClosingWindows();
    }
    void ReleaseGraphics() override { calls.push_back("release graphics"); }
    void Wait(int milliseconds) override {
        waitedMs += milliseconds;
        // Advancing the clock lets any wait that checks the time see the time move, so the wait
        // ends as it would in a real run.
        clock_.Advance(milliseconds);
    }
    void FreeAudio() override { calls.push_back("free audio"); }
    bool StartProgram(const PendingProgram& program) override {
        // Builds the same string as kUpdaterCall: "start", the program path, then each argument
        // after one space.
        std::string call = "start " + program.program.string();
        for (const std::string& argument : program.arguments)
            call += " " + argument;
        calls.push_back(call);
        if (whileStartingProgram) whileStartingProgram();
        return programStarts;
    }
    void RestartProgram(bool portable) override { calls.push_back(portable ? "restart portable" : "restart"); }

private:
    VirtualClock& clock_;
};

// The hotel's name as a fresh game loads it from the file; empty when it does not load.
std::string HotelIn(const Folders& folders, const fs::path& file) {
    // A separate fresh game with the same folders performs the load, so the result cannot come
    // from the tested game's memory. The name is trimmed before it is compared.
    testing::TestGame reader;
    reader.game.folders = folders;
    return LoadGame(reader.game, file).ok ? Trim(reader.game.state.hotelName) : std::string();
}

class ShutdownTest : public ::testing::Test {
protected:
    // Sets up the save folder, a start log open in the data folder (later read back as start.log),
    // and a last savegame name that the automatic savegame must not replace. It also writes
    // minimap.bmp, which a normal end is expected to delete.
    ShutdownTest() {
        Folders& folders = t.game.folders;
        folders.dataFolder = scratch / "Daten";
        folders.saveFolder = folders.dataFolder / "Save";
        fs::create_directories(folders.saveFolder);
        t.game.startupLog.Open(folders.dataFolder);
        t.game.settings.lastSavegameFile = "Mein Spiel";
        testing::WriteText(folders.dataFolder / "minimap.bmp", "BM");
    }

    // A running game after a finished start.
    void Running(const std::string& hotel = "Zum Abschied") {
        // Sets the two session flags a finished start would set; without them the shutdown takes
        // the before-start path.
        t.game.session.glReady = true;
        t.game.session.startupFinished = true;
        t.Found(2, 1, hotel);
    }
    ShutdownOutcome Shut() { return Shutdown(t.game, environment); }

    fs::path Automatic() const { return AutomaticSavegamePath(t.game.folders); }
    fs::path SettingsIni() const { return SettingsFile(t.game.folders); }
    long Played(const std::string& sound) const {
        // Counts how often the named sound was played, so both "exactly once" and "never" can be
        // checked.
        return std::count(t.sound.played.begin(), t.sound.played.end(), sound);
    }

    // The folder name contains spaces and a literal $HOME, so the paths the shutdown builds must
    // carry them as plain text.
    testing::ScratchFolder scratch{"velmora shutdown $HOME "};
    testing::TestGame t;
    // Declared after t because it binds to t.clock.
    FakeShutdown environment{t.clock};
};

TEST_F(ShutdownTest, ANormalEndKeepsTheHotelAndTheSettingsAfterTheFarewell) {
    Running();
    t.game.settings.autoSave = kTrue;
    ASSERT_EQ(Shut(), ShutdownOutcome::Ended);

    // No "start" or "restart" entry appears: a plain end starts no program.
    EXPECT_EQ(environment.calls, (Calls{"fade 500", "close windows", "release graphics", "free audio"}));
    EXPECT_EQ(Played("Ende.ogg"), 1);
    EXPECT_EQ(t.sound.ambiencePattern, 1);
    // The farewell waits about 1900 ms, measured on the virtual clock, for the end sound to be
    // heard.
    EXPECT_GE(environment.waitedMs, 1900) << "\"Ende.ogg\" is heard";
    EXPECT_LE(environment.waitedMs, 1910);

    EXPECT_EQ(HotelIn(t.game.folders, Automatic()), "Zum Abschied");
    // Masking the owner_write bit and getting none means the file cannot be written by its owner,
    // so the automatic savegame is stored read-only.
    EXPECT_EQ(fs::status(Automatic()).permissions() & fs::perms::owner_write, fs::perms::none)
        << "the automatic savegame is read-only";
    EXPECT_EQ(IniRead(t.game.folders, "AppStarted", "<missing>"), "1");
    EXPECT_EQ(IniRead(t.game.folders, "LastSavegameFile", "<missing>"), "Mein Spiel")
        << "the automatic savegame is not the player's last savegame";
    EXPECT_FALSE(fs::exists(t.game.folders.dataFolder / "minimap.bmp"));

    // After the end the quit flag is set, no game counts as loaded, and the start log is closed.
    EXPECT_TRUE(IsSet(t.game.state.quitRequested));
    EXPECT_TRUE(NoGameLoaded(t.game.state));
    EXPECT_FALSE(t.game.startupLog.IsOpen());
}

TEST_F(ShutdownTest, ClosingTwiceRunsTheShutdownOnce) {
    Running();
    ShutdownOutcome inner = ShutdownOutcome::Ended;
    // The nested call happens while the first shutdown is closing windows and must return
    // AlreadyRunning without doing any step of its own. A third call after the first has finished
    // also returns AlreadyRunning.
    environment.whileClosingWindows = [&] { inner = Shut(); };
    EXPECT_EQ(Shut(), ShutdownOutcome::Ended);
    EXPECT_EQ(inner, ShutdownOutcome::AlreadyRunning);
    EXPECT_EQ(Shut(), ShutdownOutcome::AlreadyRunning);
    EXPECT_EQ(environment.calls, (Calls{"fade 500", "close windows", "release graphics", "free audio"}));
    EXPECT_EQ(Played("Ende.ogg"), 1);
}

// One automatic-savegame case: the player's AutoSave choice, whether a hotel is running, whether
// the save folder can be written, and whether the automatic savegame should exist afterwards.
struct AutosaveCase {
    const char* name;
    bool autoSave;
    bool hotel;
    bool saveFolderWritable;
    bool written;
};

class ShutdownAutosaveTest : public ShutdownTest, public ::testing::WithParamInterface<AutosaveCase> {};

TEST_P(ShutdownAutosaveTest, TheAutomaticSavegameOnlyWithAutoSaveAndAHotel) {
    const AutosaveCase& c = GetParam();
    Running();
    // kNoGameMoney in the money field marks the game as having no hotel.
    if (!c.hotel) t.game.state.money = kNoGameMoney;
    t.game.settings.autoSave = Flag(c.autoSave);
    if (!c.saveFolderWritable) {
        fs::remove_all(t.game.folders.saveFolder);
        // A plain file where the save folder should be makes writing the automatic savegame fail,
        // while the rest of the shutdown still runs.
        testing::WriteText(t.game.folders.saveFolder, "a file where the folder should be");
    }
    EXPECT_EQ(Shut(), ShutdownOutcome::Ended) << "a failed automatic savegame does not stop the end";
    EXPECT_EQ(fs::exists(Automatic()), c.written);
    EXPECT_EQ(IniRead(t.game.folders, "AppStarted", "<missing>"), "1") << "the settings are saved in any case";
    // The settings are saved even when the automatic savegame is not, with true written as -1 and
    // false as 0.
    EXPECT_EQ(IniRead(t.game.folders, "AutoSave", "<missing>"), c.autoSave ? "-1" : "0");
}

// The name lambda turns each case's name field into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Cases, ShutdownAutosaveTest,
                         ::testing::Values(AutosaveCase{"On", true, true, true, true},
                                           AutosaveCase{"Off", false, true, true, false},
                                           AutosaveCase{"NoHotel", true, false, true, false},
                                           AutosaveCase{"SaveFolderIsAFile", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No glReady flag is set, so the start counts as unfinished. The settings file holds a value that
// cannot be read. The shutdown must leave that file byte for byte as it was, skip releasing
// graphics, skip the farewell wait, and write no automatic savegame.
TEST_F(ShutdownTest, BeforeTheDrawingSurfaceExistedNothingIsSaved) {
    t.game.settings.autoSave = kTrue;
    const std::string broken = "[Velmora]\r\nAutoSave=kaputt\r\n";
    testing::WriteText(SettingsIni(), broken);
    ASSERT_EQ(Shut(), ShutdownOutcome::EndedBeforeStart);

    EXPECT_EQ(environment.calls, (Calls{"fade 500", "close windows", "free audio"}));
    EXPECT_EQ(environment.waitedMs, 0) << "no farewell wait";
    EXPECT_EQ(testing::ReadText(SettingsIni()), broken) << "the player can still repair the file";
    EXPECT_FALSE(fs::exists(Automatic()));
}

class PendingCommandTest : public ShutdownTest, public ::testing::WithParamInterface<bool> {};

// The quit was requested before the shutdown began, so there is no fade, no farewell sound and no
// automatic savegame. The settings are still written before StartProgram is called. Even with
// justUpdated set there is no restart, and the outcome is the same whether or not the program
// starts.
TEST_P(PendingCommandTest, TheLiveUpdatesProgramRunsAfterTheSettingsWereSaved) {
    Running();
    t.game.settings.autoSave = kTrue;
    t.game.settings.justUpdated = true;
    environment.programStarts = GetParam();
    // The live update asks for the quit itself before it calls the shutdown.
    t.game.state.quitRequested = kTrue;
    t.game.session.pendingProgram = kUpdater;
    bool settingsWritten = false;
    // Checks at the moment the program would start whether the settings file already exists.
    environment.whileStartingProgram = [&] { settingsWritten = fs::exists(SettingsIni()); };

    EXPECT_EQ(Shut(), ShutdownOutcome::RanPendingCommand);
    EXPECT_TRUE(settingsWritten) << "the updater finds the settings written";
    EXPECT_EQ(environment.calls, (Calls{"close windows", "release graphics", "free audio", kUpdaterCall}))
        << "no fade, no restart";
    EXPECT_EQ(environment.waitedMs, 0);
    EXPECT_EQ(Played("Ende.ogg"), 0);
    EXPECT_FALSE(fs::exists(Automatic())) << "the update was asked for, not a quit";
}

INSTANTIATE_TEST_SUITE_P(StartsOrNot, PendingCommandTest, ::testing::Bool());

TEST_F(ShutdownTest, AfterAnUpdateTheProgramStartsAgainInItsMode) {
    // A separate game is used for each mode, because a game can be shut down only once.
    // justUpdated without a running game gives Restarting, and the last call names the mode.
    for (const bool portable : {false, true}) {
        testing::TestGame again;
        again.game.folders = t.game.folders;
        again.game.folders.portableMode = portable;
        again.game.settings.justUpdated = true;
        FakeShutdown shutdown{again.clock};
        EXPECT_EQ(Shutdown(again.game, shutdown), ShutdownOutcome::Restarting);
        ASSERT_FALSE(shutdown.calls.empty());
        EXPECT_EQ(shutdown.calls.back(), portable ? "restart portable" : "restart");
    }
}

TEST_F(ShutdownTest, AfterTheErrorPromptsAbortTheHotelGoesToARescueCopy) {
    Running("Vorher");
    // The automatic savegame is written first, holding "Vorher", so the test can later show that
    // the rescue path leaves it unchanged.
    ASSERT_TRUE(SaveGame(t.game, Automatic()));
    const std::string automatic = testing::ReadText(Automatic());
    t.game.state.hotelName = "Gerettet";
    t.game.settings.autoSave = kTrue;
    // Forces the prompt's answer to be Abort, which puts the game into the after-error state the
    // shutdown reads.
    t.frontend.forcedAnswer = kResultAbort;
    ASSERT_EQ(ErrorPrompt(t.game, {6, "Überlauf"}), ErrorChoice::Abort);

    // After an abort, the hotel in its current state ("Gerettet") goes to a rescue copy in the
    // save folder. The automatic savegame, the last savegame name and the farewell (fade and
    // sound) are all left alone.
    EXPECT_EQ(Shut(), ShutdownOutcome::Ended);
    EXPECT_EQ(testing::ReadText(Automatic()), automatic) << "the automatic savegame is never overwritten";
    EXPECT_EQ(HotelIn(t.game.folders, t.game.folders.saveFolder / "Rettungskopie.sav"), "Gerettet");
    EXPECT_EQ(IniRead(t.game.folders, "LastSavegameFile", "<missing>"), "Mein Spiel");
    EXPECT_EQ(std::find(environment.calls.begin(), environment.calls.end(), "fade 500"), environment.calls.end());
    EXPECT_EQ(Played("Ende.ogg"), 0) << "no farewell after an error";

    // The next abort keeps the first copy.
    testing::TestGame next;
    next.game.folders = t.game.folders;
    next.game.session.glReady = true;
    next.Found(1, 1, "Noch einmal");
    next.frontend.forcedAnswer = kResultAbort;
    ErrorPrompt(next.game, {6, "Überlauf"});
    FakeShutdown shutdown{next.clock};
    Shutdown(next.game, shutdown);
    EXPECT_EQ(HotelIn(t.game.folders, t.game.folders.saveFolder / "Rettungskopie.sav"), "Gerettet");
    EXPECT_EQ(HotelIn(t.game.folders, t.game.folders.saveFolder / "Rettungskopie (2).sav"), "Noch einmal");
    EXPECT_EQ(testing::ReadText(Automatic()), automatic);
}

// Without a hotel there is nothing to rescue, so the save folder stays empty after the abort.
TEST_F(ShutdownTest, AnAbortWithoutAHotelWritesNoRescueCopy) {
    t.game.session.glReady = true;
    t.frontend.forcedAnswer = kResultAbort;
    ErrorPrompt(t.game, {13, "Typen unverträglich"});
    EXPECT_EQ(Shut(), ShutdownOutcome::Ended);
    EXPECT_TRUE(fs::is_empty(t.game.folders.saveFolder));
}

// The abort wins over the pending restart: the start had not finished, so the outcome is
// EndedBeforeStart and no "restart" call appears.
TEST_F(ShutdownTest, AnAbortJustAfterAnUpdateEndsWithoutARestart) {
    t.game.settings.justUpdated = true;
    t.frontend.forcedAnswer = kResultAbort;
    ErrorPrompt(t.game, {13, "Typen unverträglich"});
    EXPECT_EQ(Shut(), ShutdownOutcome::EndedBeforeStart) << "the player chose to end the program";
    EXPECT_EQ(std::count(environment.calls.begin(), environment.calls.end(), "restart"), 0);
}

// The main loop checks the balance on every pass: the game's own bookings pass, a balance written from
// outside ends the game through the shutdown, which keeps no automatic savegame of the forged amount.
TEST_F(ShutdownTest, ABalanceWrittenFromOutsideEndsTheGameWithoutSavingIt) {
    // The first pass follows a booked income and a direct change of the balance by 100. It must
    // run normally (a result above zero) and must not request a quit.
    Running();
    t.game.settings.autoSave = kTrue;
    FrameClock frameClock;
    SetSpeed(t.game, 2);
    AddIncome(t.game, 2500.0);
    t.game.state.money -= 100.0;
    EXPECT_GT(RunMainLoopPass(t.game, frameClock), 0);
    ASSERT_FALSE(IsSet(t.game.state.quitRequested));

    const double forged = 999999999.0; // where a memory editor found the balance
    // memcpy stores the bytes of the double straight into the field, away from every booking path,
    // as a write from outside the game's code would.
    std::memcpy(static_cast<void*>(&t.game.state.money), &forged, sizeof forged);
    const int16_t minute = t.game.state.gameMinute;
    // The pass notices the changed balance before the game minute advances, returns 0, requests
    // the quit, and shows the critical message.
    EXPECT_EQ(RunMainLoopPass(t.game, frameClock), 0);
    EXPECT_EQ(t.game.state.gameMinute, minute) << "not a tick with the forged balance";
    EXPECT_TRUE(IsSet(t.game.state.quitRequested));
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().text, kTamperedMoneyText);
    EXPECT_EQ(t.frontend.messages.back().styleOrMood, kStyleCritical);

    // The shutdown still ends normally but writes no automatic savegame of the changed balance and
    // plays no farewell. The settings are saved, and the start log records the reason.
    EXPECT_EQ(Shut(), ShutdownOutcome::Ended);
    EXPECT_FALSE(fs::exists(Automatic()));
    EXPECT_EQ(Played("Ende.ogg"), 0);
    EXPECT_EQ(IniRead(t.game.folders, "AppStarted", "<missing>"), "1") << "the settings are kept";
    EXPECT_NE(testing::ReadText(t.game.folders.dataFolder / "start.log").find("Geldstand von außen verändert"),
              std::string::npos);
}

// The rescue file name starts unnumbered, then uses (2), (3) and so on, filling the first free
// number. Once every name up to (100) is taken, the result is an empty path. An empty folder path
// also gives an empty path.
TEST(RescueSavegame, TheFirstFreeNumberedName) {
    testing::ScratchFolder folder{"velmora rescue "};
    EXPECT_EQ(RescueSavegamePath(folder.path()), folder / "Rettungskopie.sav");
    testing::WriteText(folder / "Rettungskopie.sav", "");
    EXPECT_EQ(RescueSavegamePath(folder.path()), folder / "Rettungskopie (2).sav");
    for (int n = 2; n <= 5; ++n)
        testing::WriteText(folder / ("Rettungskopie (" + std::to_string(n) + ").sav"), "");
    EXPECT_EQ(RescueSavegamePath(folder.path()), folder / "Rettungskopie (6).sav");
    for (int n = 6; n <= 100; ++n)
        testing::WriteText(folder / ("Rettungskopie (" + std::to_string(n) + ").sav"), "");
    EXPECT_EQ(RescueSavegamePath(folder.path()), fs::path()) << "a hundred copies are enough";
    EXPECT_EQ(RescueSavegamePath({}), fs::path());
}

TEST_F(ShutdownTest, AClockPassingMidnightEndsTheFarewell) {
    Running();
    // From the test clock's noon start, adding 43,199,500 ms gives 23:59:59.5, half a second
    // before midnight.
    t.clock.Advance((86400 - 12 * 3600) * 1000 - 500); // 23:59:59.5
    ASSERT_EQ(Shut(), ShutdownOutcome::Ended);
    // The farewell ends once the clock passes midnight, after about 500 ms instead of the usual
    // 1900.
    EXPECT_GE(environment.waitedMs, 500);
    EXPECT_LE(environment.waitedMs, 510);
}

} // namespace
} // namespace velmora
