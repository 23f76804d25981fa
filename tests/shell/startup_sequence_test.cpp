// The game window's start-up: every status line and every step in its order, the small-screen warning,
// the command-line words, a broken settings file under the error prompt, a drawing surface that fails,
// and the greeting on the very first start.
#include "shell/startup_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/message_style.h"
#include "base/numeric.h"
#include "online/fake_network.h"
#include "online/fake_zip.h"
#include "online/live_update_fakes.h"
#include "shell/error_report.h"
#include "shell/game_ini.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Trail = std::vector<std::string>;

// Tests for RunStartupSequence and GreetOnFirstStart. FakeStartup writes each requested step, in
// brackets, into the same Trail that the start log's window sink fills with status lines, so one
// vector shows steps and lines in the order they happened; Contains and Between search it. A test
// writes a settings file into a scratch data folder, may attach hooks that run inside a step or
// when a given line appears, and may force the prompt's answer. It then checks the StartupOutcome,
// the trail, start.log, the shown messages and the session flags. kBrokenSettingsError is the
// load's message for AutoSave=kaputt, expected in both the prompt and the trail.
constexpr double kFastMhz = 2400;
const std::string kBrokenSettingsError = "Die Einstellungen konnten nicht geladen werden: Der Wert \"kaputt\" von "
                                         "AutoSave ist keine gültige Zahl.";

// Notes every step it is asked for, in brackets, in the same trail as the status lines.
class FakeStartup : public StartupEnvironment {
public:
    // Holds a reference to the fixture's trail, which is declared before it and outlives it.
    explicit FakeStartup(Trail& trail) : trail_(trail) {}

    // The default screen is large, with 15 twips per pixel on both axes, which gives the "[OK]"
    // line and no small-screen warning.
    ScreenFacts screen{1280, 1024, 15, 15};
    // The value SoundEnabled returns after InitAudio, so a test can simulate an audio library that
    // fails to start.
    bool audioStarts = true;
    bool openGlWorks = true;
    // When set, PlayIntro throws after its entry is recorded, so the test can show that the start
    // passes over a failing intro.
    bool introFails = false;
    // Hooks run inside the matching step, so a test can act or look at state in the middle of the
    // start.
    std::function<void()> duringMainWindowLoad;
    std::function<void()> duringOpenGl;
    std::function<void()> duringUpdateCheck;

    ScreenFacts Screen() override { return screen; }
    void Wait(int milliseconds) override { Note("Wait " + std::to_string(milliseconds)); }
    void StartUpdateCheck() override {
        Note("StartUpdateCheck");
        if (duringUpdateCheck) duringUpdateCheck();
    }
    void LoadSoundConfig() override { Note("LoadSoundConfig"); }
    void InitAudio() override { Note("InitAudio"); }
    bool SoundEnabled() override { return audioStarts; }
    void StartImageLibrary() override { Note("StartImageLibrary"); }
    void PlayIntro() override {
        Note("PlayIntro");
        if (introFails) throw std::runtime_error("Das Intro ist kaputt.");
    }
    void LoadMainWindow() override {
        Note("LoadMainWindow");
        if (duringMainWindowLoad) duringMainWindowLoad();
    }
    void LoadEventLogWindow() override { Note("LoadEventLogWindow"); }
    // The hook runs before the return value, so the fixture can inspect the session while the
    // drawing surface is being set up.
    bool InitOpenGL() override {
        Note("InitOpenGL");
        if (duringOpenGl) duringOpenGl();
        return openGlWorks;
    }
    void StartMusic() override { Note("StartMusic"); }
    void LoadAmbience() override { Note("LoadAmbience"); }
    void ShowSoundState(bool enabled) override { Note(enabled ? "ShowSoundState on" : "ShowSoundState off"); }
    void ShowMainWindow() override { Note("ShowMainWindow"); }
    void ShowOptionsDialog() override { Note("ShowOptionsDialog"); }

private:
    // The brackets separate steps from status lines, so tests can filter on a leading '['.
    void Note(const std::string& step) { trail_.push_back("[" + step + "]"); }
    Trail& trail_;
};

bool Contains(const Trail& trail, const std::string& entry) {
    return std::find(trail.begin(), trail.end(), entry) != trail.end();
}

// The entries between two entries of the trail (both excluded).
Trail Between(const Trail& trail, const std::string& first, const std::string& last) {
    const auto from = std::find(trail.begin(), trail.end(), first);
    const auto to = std::find(from, trail.end(), last);
    if (from == trail.end() || to == trail.end()) return {"<missing " + first + " ... " + last + ">"};
    return Trail(from + 1, to);
}

class StartupSequenceTest : public ::testing::Test {
protected:
    // Each line the start log writes to its window also goes into the trail, then to onLine if a
    // test has set it.
    StartupSequenceTest() {
        Folders& folders = t.game.folders;
        folders.dataFolder = scratch / "Daten";
        folders.saveFolder = folders.dataFolder / "Save";
        folders.musicFolder = folders.dataFolder / "Meine Musik";
        fs::create_directories(folders.saveFolder);
        t.game.startupLog.Open(folders.dataFolder);
        // The sink runs only while the window is there. The last success line reaches only the
        // file, as the first test shows.
        t.game.startupLog.SetWindowSink([this](const std::string& line) {
            trail.push_back(line);
            if (onLine) onLine(line);
        });
    }

    StartupOutcome Start(const CommandLineWords& words = {}) {
        // Every start here uses the same fast processor clock.
        return RunStartupSequence(t.game, environment, words, kFastMhz);
    }
    void WriteSettings(const std::string& lines) { testing::WriteText(SettingsFile(t.game.folders), lines); }
    Trail StartLogFile() {
        // The log is closed first, so every line is in start.log before the file is read and split
        // at '\n'.
        t.game.startupLog.Close();
        std::istringstream text(testing::ReadText(t.game.folders.dataFolder / "start.log"));
        Trail lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    testing::ScratchFolder scratch{"velmora start $HOME "};
    testing::TestGame t;
    Trail trail;
    // Set by a test to react to one status line, such as repairing the file when the retry line
    // appears.
    std::function<void(const std::string&)> onLine;
    FakeStartup environment{trail};
};

TEST_F(StartupSequenceTest, ANormalStartTakesEveryStepInItsOrder) {
    WriteSettings("[Velmora]\r\nUpdate=1\r\n");
    // Update=1 makes the update check part of the expected order. The hook checks that glReady is
    // already true during InitOpenGL, and that the event log's last entry is the no-hotel line
    // with icon 0 and no position.
    environment.duringOpenGl = [this] {
        EXPECT_TRUE(t.game.session.glReady) << "the drawing surface counts as ready while it is set up";
        ASSERT_FALSE(t.game.eventLog.Entries().empty());
        EXPECT_EQ(t.game.eventLog.Entries().back().text, "Kein Hotel geladen");
        EXPECT_EQ(t.game.eventLog.Entries().back().icon, 0);
        EXPECT_EQ(t.game.eventLog.Entries().back().floor, kNoPosition);
    };

    ASSERT_EQ(Start(), StartupOutcome::Running);

    const Trail expected = {
        "Velmora Version " + VersionText(),
        "Anwendungsdaten werden gespeichert in " + t.game.folders.dataFolder.string() + "/",
        "Ermittle Bildschirmmasse...",
        "Twips pro Pixel: 15 / 15 [OK]",
        "Einstellungen laden...",
        "[StartUpdateCheck]",
        "Deklariere Spielvariablen...",
        "Initialisiere Spielfeld...",
        "Interne Soundkonfiguration ermitteln...",
        "[LoadSoundConfig]",
        "BASS.DLL wird initialisiert...",
        "[InitAudio]",
        "GDI+ wird initialisiert...",
        "[StartImageLibrary]",
        "Starte Intro...",
        "[PlayIntro]",
        "Programmoberfläche wird vorbereitet...",
        "[LoadMainWindow]",
        "Lade Logfile-Fenster...",
        "[LoadEventLogWindow]",
        "OpenGL wird initialisiert...",
        "[InitOpenGL]",
        "Letzten Spielstand wiederherstellen...",
        "Playlist ertellen...",
        "[StartMusic]",
        "Ambience-Sounds laden...",
        "[LoadAmbience]",
        "[ShowSoundState on]",
        "[ShowMainWindow]",
    };
    // The whole trail must match exactly, so any added, dropped or reordered step or line fails
    // the test.
    EXPECT_EQ(trail, expected);

    // The window has gone when the last line is written: it reaches only the file.
    Trail fileLines;
    // The file holds only the status lines, never the bracketed steps, and ends with a success
    // line the window never received.
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(fileLines),
                 [](const std::string& line) { return !line.starts_with('['); });
    fileLines.push_back("Velmora wurde erfolgreich geladen.");
    EXPECT_EQ(StartLogFile(), fileLines);

    EXPECT_TRUE(t.game.session.startupFinished);
    // A hotel exists behind the scenes, but no game counts as loaded, game commands stay off, and
    // no message or beep occurs.
    EXPECT_TRUE(NoGameLoaded(t.game.state)) << "the hidden hotel is no game";
    EXPECT_FALSE(t.frontend.gameCommandsEnabled);
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.beeps, 0);
}

TEST(StartupVersion, MajorMinorRevision) {
    // The version text must be exactly three dot-separated numbers and nothing else.
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(\d+\.\d+\.\d+)"))) << VersionText();
}

struct ScreenCase {
    ScreenFacts screen;
    bool warned;
    const char* twipsLine;
};

// Gives gtest a readable name for each parameter, here the screen size.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.screen.width << "x" << c.screen.height;
}

class SmallScreenTest : public StartupSequenceTest, public ::testing::WithParamInterface<ScreenCase> {};

// A screen below 700 wide or 500 high produces a blank line, two warning lines, a beep and a 2000
// ms wait between the measuring line and the twips line. The start then goes on. The twips values
// are stored in the session whether or not the warning appears.
TEST_P(SmallScreenTest, BelowSevenHundredByFiveHundredTheStartWarnsAndGoesOn) {
    const ScreenCase& c = GetParam();
    environment.screen = c.screen;
    ASSERT_EQ(Start(), StartupOutcome::Running);

    const std::string size = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
    const Trail warning = {"", "Deine aktuelle Desktopauflösung beträgt " + size + " Pixel.",
                           "Wir empfehlen, den Velmora bei einer Auflösung von mindestens 800x600 Pixeln zu spielen.",
                           "[Wait 2000]"};
    EXPECT_EQ(Between(trail, "Ermittle Bildschirmmasse...", c.twipsLine), c.warned ? warning : Trail{});
    EXPECT_EQ(t.frontend.beeps, c.warned ? 1 : 0);
    EXPECT_EQ(t.game.session.twipsPerPixelX, c.screen.twipsPerPixelX);
    EXPECT_EQ(t.game.session.twipsPerPixelY, c.screen.twipsPerPixelY);
}

// Either too-small side alone triggers the warning (699 wide, or 499 high), and 700x500 exactly
// does not. A twips value other than 15 marks the twips line as possibly causing problems,
// independent of the size warning.
INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreenTest,
    ::testing::Values(ScreenCase{{699, 600, 15, 15}, true, "Twips pro Pixel: 15 / 15 [OK]"},
                      ScreenCase{{1024, 499, 15, 15}, true, "Twips pro Pixel: 15 / 15 [OK]"},
                      ScreenCase{{640, 480, 12, 15}, true, "Twips pro Pixel: 12 / 15 [Könnte Probleme bereiten!]"},
                      ScreenCase{{700, 500, 15, 15}, false, "Twips pro Pixel: 15 / 15 [OK]"},
                      ScreenCase{{1920, 1080, 15, 12}, false, "Twips pro Pixel: 15 / 12 [Könnte Probleme bereiten!]"}));

// One command-line case. audioStarts is what the fake audio reports. The last three fields say
// whether the update check, audio set-up and music should appear.
struct WordsCase {
    const char* commandLine;
    const char* settings;
    bool audioStarts;
    bool updateCheck;
    bool audio;
    bool music;
};

void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << '"' << c.commandLine << "\" with " << (c.audioStarts ? "working" : "failing") << " audio";
}

class CommandLineWordsTest : public StartupSequenceTest, public ::testing::WithParamInterface<WordsCase> {};

// The words are matched regardless of case, and a leading program name is ignored. NOCHECK stops
// the check even with Update=1, and UPDATE forces it even with Update=0. NOSOUND skips audio and
// music. The sound lists are loaded in every case.
TEST_P(CommandLineWordsTest, TheWordsDecideTheUpdateCheckAndTheSound) {
    const WordsCase& c = GetParam();
    WriteSettings(c.settings);
    environment.audioStarts = c.audioStarts;
    ASSERT_EQ(Start(ParseCommandLineWords(c.commandLine)), StartupOutcome::Running);

    EXPECT_EQ(Contains(trail, "[StartUpdateCheck]"), c.updateCheck);
    EXPECT_EQ(Contains(trail, "[InitAudio]"), c.audio);
    EXPECT_EQ(Contains(trail, "BASS.DLL wird initialisiert..."), c.audio);
    EXPECT_EQ(Contains(trail, "Sound ist deaktiviert."), !c.audio);
    EXPECT_EQ(Contains(trail, "[StartMusic]"), c.music);
    EXPECT_EQ(Contains(trail, "[LoadAmbience]"), c.music);
    EXPECT_EQ(Contains(trail, "Playlist ertellen..."), c.music);
    EXPECT_TRUE(Contains(trail, c.music ? "[ShowSoundState on]" : "[ShowSoundState off]"));
    EXPECT_TRUE(Contains(trail, "[LoadSoundConfig]")) << "the sound lists are read in any case";
}

// With an empty settings file, Update keeps its default off, so the "nosound" case has no check
// because of that default. In the last case the audio library runs but reports failure: the audio
// lines appear, music and ambience do not, and the sound state shows off.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineWordsTest,
    ::testing::Values(WordsCase{"", "[Velmora]\r\nUpdate=1\r\n", true, true, true, true},
                      WordsCase{"", "[Velmora]\r\nUpdate=0\r\n", true, false, true, true},
                      WordsCase{"velmora NoCheck", "[Velmora]\r\nUpdate=1\r\n", true, false, true, true},
                      WordsCase{"UPDATE", "[Velmora]\r\nUpdate=0\r\n", true, true, true, true},
                      WordsCase{"nosound", "", true, false, false, false},
                      WordsCase{"NOSOUND NOCHECK RESET", "[Velmora]\r\nUpdate=1\r\n", true, false, false, false},
                      // The audio library did not start: the player was told by the sound system.
                      WordsCase{"", "", false, false, true, false}));

// RESET skips reading the file, so the broken AutoSave value never triggers a prompt. The
// fresh-installation values apply (the flags become kTrue), and the file stays byte for byte until
// a later save.
TEST_F(StartupSequenceTest, ResetLeavesTheSettingsFileUnreadAndTakesTheValuesOfAFreshInstallation) {
    const std::string broken = "[Velmora]\r\nPauseDialogs=0\r\nSmallMap=0\r\nAutoSave=kaputt\r\n";
    WriteSettings(broken);
    ASSERT_EQ(Start(ParseCommandLineWords("NOSOUND NOCHECK RESET")), StartupOutcome::Running);

    EXPECT_TRUE(Contains(trail, "Alle Einstellungen werden zurückgesetzt."));
    EXPECT_FALSE(Contains(trail, "Einstellungen laden..."));
    EXPECT_TRUE(t.frontend.messages.empty()) << "the broken value was never read";
    EXPECT_EQ(t.game.settings.pauseDialogs, kTrue);
    EXPECT_EQ(t.game.settings.smallMap, kTrue);
    EXPECT_EQ(testing::ReadText(SettingsFile(t.game.folders)), broken) << "the next save writes the file";
}

TEST_F(StartupSequenceTest, ABrokenSettingsFileAsksAndIgnoringGoesOnWithTheDefaults) {
    WriteSettings("[Velmora]\r\nAutoSave=kaputt\r\nSmallMap=0\r\n");
    // No answer is forced, so the prompt takes its default, and the start goes on as after
    // "Ignorieren".
    ASSERT_EQ(Start(), StartupOutcome::Running) << "the prompt's default button is \"Ignorieren\"";

    ASSERT_EQ(t.frontend.messages.size(), 1u);
    const ShownMessage& prompt = t.frontend.messages[0];
    // The prompt shows "Fehler" with the number and the load's message, two line breaks, and the
    // question whether to end the program.
    EXPECT_EQ(prompt.text, "Fehler 13: " + kBrokenSettingsError + "\r\n\r\nProgramm beenden?");
    EXPECT_EQ(prompt.styleOrMood, 530);
    EXPECT_EQ(prompt.title, "Velmora Fehler");
    EXPECT_EQ(Between(trail, "Einstellungen laden...", "Deklariere Spielvariablen..."),
              (Trail{"error 13: " + kBrokenSettingsError, "> Versuche, den Fehler zu ignorieren"}));
    // Only the unreadable key keeps its load default, 1. The other keys in the same file are still
    // read, so smallMap becomes 0.
    EXPECT_EQ(t.game.settings.autoSave, 1) << "the broken value keeps its default";
    EXPECT_EQ(t.game.settings.smallMap, 0) << "the other settings are read";
    EXPECT_TRUE(Contains(trail, "[ShowMainWindow]"));
}

TEST_F(StartupSequenceTest, RetryingAfterThePlayerRepairedTheSettingsGoesOn) {
    WriteSettings("[Velmora]\r\nAutoSave=kaputt\r\n");
    t.frontend.forcedAnswer = kResultRetry;
    // The hook rewrites the file at the moment the retry line is logged, so the second load reads
    // a repaired value.
    onLine = [this](const std::string& line) {
        if (line == "> Erneut versuchen") WriteSettings("[Velmora]\r\nAutoSave=0\r\n");
    };
    ASSERT_EQ(Start(), StartupOutcome::Running);

    EXPECT_EQ(t.frontend.messages.size(), 1u);
    // The load line appears twice around the error and the retry answer, and only one prompt is
    // shown.
    EXPECT_EQ(Between(trail, "Ermittle Bildschirmmasse...", "Deklariere Spielvariablen..."),
              (Trail{"Twips pro Pixel: 15 / 15 [OK]", "Einstellungen laden...", "error 13: " + kBrokenSettingsError,
                     "> Erneut versuchen", "Einstellungen laden..."}));
    EXPECT_EQ(t.game.settings.autoSave, 0) << "the repaired file was read";
    // AutoSave=0 from the repaired file is read, and the trail then has no restore line for the
    // last savegame.
    EXPECT_FALSE(Contains(trail, "Letzten Spielstand wiederherstellen..."));
}

TEST_F(StartupSequenceTest, AbortingInTheSettingsPromptEndsTheStartThere) {
    WriteSettings("[Velmora]\r\nAutoSave=kaputt\r\n");
    t.frontend.forcedAnswer = kResultAbort;
    // An abort in the settings prompt ends the start before any step, so the trail has no
    // bracketed entry at all. The session marks the end as caused by an error, with neither
    // glReady nor startupFinished set.
    ASSERT_EQ(Start(), StartupOutcome::ShutDown);

    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(trail.back(), "> Abbruch");
    EXPECT_TRUE(std::none_of(trail.begin(), trail.end(), [](const std::string& e) { return e.starts_with('['); }))
        << "no window, sound or update check was started";
    EXPECT_TRUE(IsSet(t.game.state.quitRequested));
    EXPECT_TRUE(t.game.session.abortedByError);
    EXPECT_FALSE(t.game.session.glReady);
    EXPECT_FALSE(t.game.session.startupFinished);
}

TEST_F(StartupSequenceTest, AbortingWhileTheMainWindowLoadsEndsTheStart) {
    t.frontend.forcedAnswer = kResultAbort;
    environment.duringMainWindowLoad = [this] {
        // The error is raised through the same prompt wrapper the program uses, inside the
        // main-window step; with Abort forced it ends the start there.
        RunWithErrorPrompt(t.game, [] { throw GameError(53, "Datei nicht gefunden."); });
    };
    ASSERT_EQ(Start(), StartupOutcome::ShutDown);
    EXPECT_EQ(trail.back(), "> Abbruch");
    EXPECT_FALSE(Contains(trail, "Lade Logfile-Fenster..."));
    EXPECT_FALSE(t.game.session.glReady);
}

TEST_F(StartupSequenceTest, ADrawingSurfaceThatFailsEndsTheStart) {
    environment.openGlWorks = false;
    // A failing drawing surface ends the start right after InitOpenGL. glReady stays true, so the
    // shutdown releases what was set up, and no savegame restore is tried.
    ASSERT_EQ(Start(), StartupOutcome::ShutDown);
    EXPECT_EQ(trail.back(), "[InitOpenGL]");
    EXPECT_TRUE(t.game.session.glReady) << "the shutdown releases what was set up";
    EXPECT_FALSE(t.game.session.startupFinished);
    EXPECT_FALSE(Contains(trail, "Letzten Spielstand wiederherstellen..."));
}

TEST_F(StartupSequenceTest, AfterAnUpdateTheChangeLogOpensAndTheUpdaterGoes) {
    // Updated=1 plus an updater file left in the data folder set up the first start after an
    // update.
    WriteSettings("[Velmora]\r\nUpdated=1\r\n");
    const fs::path updater = t.game.folders.dataFolder / "Update" / "LiveUpdate.exe";
    fs::create_directories(updater.parent_path());
    testing::WriteText(updater, "alt");
    ASSERT_EQ(Start(), StartupOutcome::Running);

    // The change log opened is the one in the program folder.
    EXPECT_EQ(t.shell.opened, (std::vector<std::string>{(t.game.folders.programFolder / "changelog.txt").string()}));
    // After a 100 ms wait the start deletes the updater file, clears justUpdated, and writes
    // Updated=0 at once, so the change log shows only once.
    EXPECT_EQ(Between(trail, "Einstellungen laden...", "Deklariere Spielvariablen..."),
              (Trail{"[Wait 100]", "Versuche, LiveUpdate.exe zu löschen."}));
    EXPECT_FALSE(fs::exists(updater));
    EXPECT_FALSE(t.game.settings.justUpdated);
    EXPECT_EQ(IniRead(t.game.folders, "Updated", "<missing>"), "0") << "the change log shows once";

    // The next start is a plain one.
    trail.clear();
    t.shell.opened.clear();
    ASSERT_EQ(Start(), StartupOutcome::Running);
    EXPECT_TRUE(t.shell.opened.empty());
    EXPECT_FALSE(Contains(trail, "Versuche, LiveUpdate.exe zu löschen."));
}

// The update check finds a new version: the game ends right there, and the updater runs after it.
TEST_F(StartupSequenceTest, AnUpdateFoundAtStartEndsTheStartBeforeTheMainWindow) {
    // The update settings point the check at the fake network's server, with a key the tag
    // verifier accepts.
    WriteSettings("[Velmora]\r\nUpdate=1\r\nUpdateServer1=neu.test\r\nUpdatePublicKey=" + std::string(64, 'a') +
                  "\r\n");
    const std::string archive = testing::SignedArchive();
    testing::FakeNetwork network;
    network.servers["neu.test:80"] = {
        .answer = {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) + "\r\n\r\n" + archive}};
    testing::FakeZipReader zip;
    zip.Add("LiveUpdate.exe", "#!/bin/sh\n");
    testing::TagVerifier verifier;
    testing::RecordingScreen screen;
    testing::FakeUpdater updater;
    updater.answer = "CLOSE";
    updater.answerFile = t.game.folders.dataFolder / "Update" / "serverupdate.cmd";
    LiveUpdatePorts ports{screen, network, zip, verifier, updater};
    // The fake network hands over its data only while the frontend processes events, so the check
    // moves forward whenever the start waits for events.
    t.frontend.onProcessEvents = [&] { network.Deliver(); };
    // The update check runs inside the start's update-check step, in startup mode.
    environment.duringUpdateCheck = [&] { CheckForUpdates(t.game, ports, LiveUpdateMode::Startup); };

    // A found update ends the start right after the check, before the main window is loaded. The
    // quit is already requested, and the updater is stored as the pending program, with
    // "-AUTOCONTINUE" as its last argument.
    ASSERT_EQ(Start(), StartupOutcome::ShutDown);
    EXPECT_EQ(trail.back(), "> Neue Version verfügbar! LiveUpdate wird gestartet.");
    EXPECT_FALSE(Contains(trail, "Deklariere Spielvariablen..."));
    EXPECT_FALSE(Contains(trail, "[LoadMainWindow]"));
    EXPECT_FALSE(Contains(trail, "[ShowMainWindow]"));
    EXPECT_TRUE(IsSet(t.game.state.quitRequested)) << "the shutdown skips the farewell and the automatic savegame";
    ASSERT_FALSE(t.game.session.pendingProgram.empty());
    EXPECT_EQ(t.game.session.pendingProgram.arguments.back(), "-AUTOCONTINUE");
}

struct IntroCase {
    const char* settings;
    bool plays;
};

void PrintTo(const IntroCase& c, std::ostream* out) {
    *out << '"' << c.settings << '"';
}

class IntroTest : public StartupSequenceTest, public ::testing::WithParamInterface<IntroCase> {};

// The intro plays when AppStarted is missing or 0, whatever ShowIntro says, and when ShowIntro=1.
// It is skipped when only AppStarted=1 is set.
TEST_P(IntroTest, TheIntroPlaysOnTheFirstStartAndWhenThePlayerAsksForIt) {
    WriteSettings(GetParam().settings);
    ASSERT_EQ(Start(), StartupOutcome::Running);
    const Trail intro = {"Starte Intro...", "[PlayIntro]"};
    EXPECT_EQ(Between(trail, "[StartImageLibrary]", "Programmoberfläche wird vorbereitet..."),
              GetParam().plays ? intro : Trail{});
}

INSTANTIATE_TEST_SUITE_P(Settings, IntroTest,
                         ::testing::Values(IntroCase{"", true}, IntroCase{"[Velmora]\r\nAppStarted=1\r\n", false},
                                           IntroCase{"[Velmora]\r\nAppStarted=1\r\nShowIntro=1\r\n", true},
                                           IntroCase{"[Velmora]\r\nAppStarted=0\r\nShowIntro=0\r\n", true}));

TEST_F(StartupSequenceTest, AnIntroThatFailsIsPassedOver) {
    environment.introFails = true;
    // The exception from the intro is caught inside the start; no message is shown and the main
    // window still opens.
    ASSERT_EQ(Start(), StartupOutcome::Running);
    EXPECT_TRUE(Contains(trail, "[PlayIntro]"));
    EXPECT_TRUE(Contains(trail, "[ShowMainWindow]"));
    EXPECT_TRUE(t.frontend.messages.empty());
}

// A program folder of the test's own that still holds the "Save" folder of an older version.
class OldSavegamesTest : public StartupSequenceTest {
protected:
    OldSavegamesTest() {
        fs::create_directories(program / "Save");
        fs::create_directory_symlink(fs::path(VELMORA_PROGRAM_DIR) / "Data", program / "Data");
        testing::WriteText(program / "Save" / "Altbau.sav", "alt");
        t.game.folders.programFolder = program;
    }
    const fs::path program = scratch / "Programm";
};

// A normal start copies the old savegames into the data folder's save folder and reports the
// import in a message.
TEST_F(OldSavegamesTest, TheOldSaveFolderIsTakenOverIntoTheDataFolder) {
    ASSERT_EQ(Start(), StartupOutcome::Running);
    EXPECT_EQ(testing::ReadText(t.game.folders.saveFolder / "Altbau.sav"), "alt");
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_TRUE(t.frontend.messages[0].text.starts_with("Deine alten Spielstände wurden erfolgreich importiert."));
}

// When the data folder lies inside the program folder, nothing is copied and no message is shown;
// the old file stays where it was.
TEST_F(OldSavegamesTest, ADataFolderInsideTheProgramFolderTakesNothingOver) {
    Folders& folders = t.game.folders;
    folders.dataFolder = program / "portable-settings";
    folders.saveFolder = folders.dataFolder / "Save";
    fs::create_directories(folders.saveFolder);
    ASSERT_EQ(Start(), StartupOutcome::Running);
    EXPECT_TRUE(fs::exists(program / "Save" / "Altbau.sav"));
    EXPECT_FALSE(fs::exists(folders.saveFolder / "Altbau.sav"));
    EXPECT_TRUE(t.frontend.messages.empty());
}

// A plain file in place of the save folder makes the import fail. The start ends right after the
// data-folder line, with one message, and the old savegame is kept.
TEST_F(OldSavegamesTest, ATakeOverThatFailsEndsTheStart) {
    fs::remove_all(t.game.folders.saveFolder);
    testing::WriteText(t.game.folders.saveFolder, "a file where the folder should be");
    ASSERT_EQ(Start(), StartupOutcome::ShutDown);
    EXPECT_EQ(trail.back(), "Anwendungsdaten werden gespeichert in " + t.game.folders.dataFolder.string() + "/");
    EXPECT_EQ(t.frontend.messages.size(), 1u) << "the player was told why";
    EXPECT_TRUE(fs::exists(program / "Save" / "Altbau.sav")) << "the old savegames are kept";
}

// The greeting's frontend notes the manager's button and everything in one trail with the steps.
class GreetingFrontend : public RecordingFrontend {
public:
    explicit GreetingFrontend(Trail& trail) : trail_(trail) {}
    ManagerButton button = ManagerButton::Locked;

    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton shownButton, bool showExit) override {
        RecordingFrontend::ShowManager(text, mood, shownButton, showExit);
        button = shownButton;
        trail_.push_back("[manager]");
    }
    void SetStatusText(const std::string& text) override {
        RecordingFrontend::SetStatusText(text);
        trail_.push_back("[status] " + text);
    }
    void ProcessEvents() override { trail_.push_back("[events]"); }

private:
    Trail& trail_;
};

// The members are declared in dependency order: the trail comes before the frontend and
// environment that write into it, and every port comes before the Game built from them. The
// clock's start time and the random seed are fixed, so every run repeats the same way.
struct GreetingRig {
    Trail trail;
    GreetingFrontend frontend{trail};
    RecordingSound sound;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{42};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    FakeStartup environment{trail};
};

// Only a start with appStarted false greets. It shows the happy manager with the next-step button,
// sets the status text, lets events run, opens the options dialog, and resets the tutorial to step
// 0. With appStarted true nothing happens, and the tutorial step stays at 4.
TEST(StartupGreeting, OnlyTheVeryFirstStartIsGreeted) {
    GreetingRig first;
    first.game.settings.appStarted = false;
    first.game.tutorialStep = 4;
    GreetOnFirstStart(first.game, first.environment);

    EXPECT_EQ(first.trail,
              (Trail{"[manager]", "[status] Willkommen beim Velmora!", "[events]", "[ShowOptionsDialog]"}));
    ASSERT_EQ(first.frontend.messages.size(), 1u);
    const ShownMessage& greeting = first.frontend.messages[0];
    EXPECT_EQ(greeting.kind, "manager");
    EXPECT_EQ(greeting.styleOrMood, static_cast<int>(ManagerMood::Happy));
    EXPECT_EQ(first.frontend.button, ManagerButton::NextStep);
    EXPECT_EQ(greeting.text,
              "Hallo, herzlich Willkommen beim Velmora. Ich möchte dir beim Erlernen der Spielgrundzüge helfen.\r\n"
              "\r\n"
              "Falls du Hilfe benötigst, kannst du jederzeit F1 drücken, um die Readme aufzurufen. Du wirst dort sehr "
              "viele nützliche Informationen finden.\r\n"
              "\r\n"
              "Im Menü \"?\" findest du außerdem ein Tutorial, in dem ich dir die Grundzüge des Spiels zeigen werde! "
              "Du kannst es auch jetzt durch einen Klick auf den Button \"Weiter\" aufrufen.\r\n"
              "\r\n"
              "Ich wünsche dir viel Spaß beim Spielen!");
    EXPECT_EQ(first.game.tutorialStep, 0);

    GreetingRig later;
    later.game.settings.appStarted = true;
    later.game.tutorialStep = 4;
    GreetOnFirstStart(later.game, later.environment);
    EXPECT_TRUE(later.trail.empty());
    EXPECT_TRUE(later.frontend.messages.empty());
    EXPECT_EQ(later.game.tutorialStep, 4);
}

} // namespace
} // namespace velmora
