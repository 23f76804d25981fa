/*
 * Drives CheckForUpdates through fakes: a network that answers per host and port, a ZIP reader
 * that records what it opens, a verifier that accepts every well-formed signature, a screen that
 * records what it shows and an updater that writes the test's chosen answer. Each test serves
 * archives on some of the four configured update servers, runs one check in start-up or player
 * mode and then inspects the start-up log, the messages, the updater calls, the pending program,
 * the quit request and what is left under a temporary root. The network only moves on when the
 * game processes events; tests replace that hook to act in the middle of an update.
 */
#include "online/live_update.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/message_style.h"
#include "base/numeric.h"
#include "mainwindow/main_window_commands.h"
#include "online/fake_network.h"
#include "online/fake_zip.h"
#include "online/live_update_fakes.h"
#include "online/process_runner.h"
#include "online/update_signature.h"
#include "shell/game_ini.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::FakeUpdater;
using testing::RecordingScreen;
using testing::SignedArchive;
using testing::TagVerifier;

class LiveUpdateTest : public ::testing::Test {
protected:
    testing::TestGame t;
    // A random suffix keeps parallel runs apart; TearDown deletes the whole folder.
    fs::path root = fs::temp_directory_path() / ("velmora_liveupdate_" + std::to_string(std::random_device{}()));
    testing::FakeNetwork network;
    testing::FakeZipReader zip;
    TagVerifier verifier;
    RecordingScreen screen;
    FakeUpdater updater;
    // ports holds the members declared above it, which are constructed first because members are
    // built in declaration order.
    LiveUpdatePorts ports{screen, network, zip, verifier, updater};
    std::vector<std::string> log;

    void SetUp() override {
        t.game.folders.dataFolder = root;
        t.game.folders.programFolder = root / "Programm";
        t.game.folders.saveFolder = root / "Save";
        fs::create_directories(root / "Save");
        // The fake updater writes its answer into the Update folder, where the check looks for it.
        updater.answerFile = root / "Update" / "serverupdate.cmd";
        // Fake connections advance only in Deliver, so without this hook no download would ever
        // progress.
        t.frontend.onProcessEvents = [this] { network.Deliver(); };
        t.game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
        // Every archive the fake reader opens contains the updater, so unpacking always finds it.
        zip.Add("LiveUpdate.exe", "#!/bin/sh\n");
        // Every server of the list answers at an address of the test.
        for (int i = 1; i <= 4; ++i)
            IniWrite(t.game.folders, "UpdateServer" + std::to_string(i), "s" + std::to_string(i) + ".test");
        // The verifier ignores the key's value; only a setting of 64 characters is given.
        IniWrite(t.game.folders, kUpdatePublicKeySetting, std::string(64, 'a'));
    }
    void TearDown() override { fs::remove_all(root); }

    void Serve(int server, const std::string& archive) {
        // Servers are looked up by "host:port"; the settings name no port, so 80 is used, and a
        // server never served refuses the connection, as s1 does in the first test.
        network.servers["s" + std::to_string(server) + ".test:80"] = {
            .answer = {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) + "\r\n\r\n" + archive}};
    }
    // Lines match whole, including the leading indentation of sub-steps.
    bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

TEST_F(LiveUpdateTest, AtStartTheNextServerServesAfterARefusalAndTheUpdaterIsAsked) {
    Serve(2, SignedArchive());
    // An answer starting with a quoted close counts as a new version; what follows the comma is
    // not needed.
    updater.answer = "\"close\",irgendwas";
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_TRUE(Has("  > s1.test antwortet nicht. (Connection refused)"));
    EXPECT_TRUE(Has("  > LiveUpdate heruntergeladen."));
    EXPECT_TRUE(Has("> Neue Version verfügbar! LiveUpdate wird gestartet."));
    ASSERT_EQ(updater.calls.size(), 1u);
    // The updater runs once, in check mode, with the running version.
    EXPECT_EQ(updater.calls[0], (std::vector<std::string>{"LiveUpdate.exe", "-CHECK", "v:" VELMORA_VERSION}));
    const PendingProgram& pending = t.game.session.pendingProgram;
    EXPECT_EQ(pending.program, root / "Update" / "LiveUpdate.exe");
    // The install run is only left pending, with the program folder, the version and
    // -AUTOCONTINUE, and the game is asked to quit so it can start after the game ends.
    EXPECT_EQ(pending.arguments,
              (std::vector<std::string>{(root / "Programm").string(), "v:" VELMORA_VERSION, "-AUTOCONTINUE"}));
    EXPECT_TRUE(IsSet(t.game.state.quitRequested));
    // The downloaded archive is gone once it has been unpacked.
    EXPECT_FALSE(fs::exists(root / "liveupdate.zip"));
    // The archive is always asked for at the root of the server, whatever path the server list
    // might suggest.
    EXPECT_EQ(network.requests[1].substr(0, 25), "GET /liveupdate.zip HTTP/");
}

TEST_F(LiveUpdateTest, NoAnswerOrAnotherAnswerMeansNoUpdate) {
    // Two rounds: no answer file at all, and an answer that is not a close.
    for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{"OK"}}) {
        Serve(1, SignedArchive());
        updater.answer = answer;
        log.clear();
        EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
        EXPECT_TRUE(Has("  > Keine neue Version verfügbar."));
        EXPECT_TRUE(t.game.session.pendingProgram.empty());
        EXPECT_FALSE(fs::exists(root / "Update" / "LiveUpdate.exe")); // the updater that found nothing goes
        EXPECT_FALSE(IsSet(t.game.state.quitRequested));
    }
}

TEST_F(LiveUpdateTest, AnUnsignedArchiveIsDeletedAndNothingRuns) {
    // Neither server gives a signed archive; in player mode the failure ends in a single message.
    Serve(1, "PK nicht signiert");
    Serve(2, "<html>Fehler</html>");
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(updater.calls.empty());
    EXPECT_TRUE(Has("  > Das Update ist nicht signiert. Das Archiv wurde gelöscht."));
    EXPECT_FALSE(fs::exists(root / "liveupdate.zip"));
    EXPECT_FALSE(fs::exists(root / "Update"));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Fehler beim Update");
    // The player sees only that no server could be used, not the reason per server.
    EXPECT_EQ(t.frontend.messages[0].text, "Der Update-Server konnte nicht kontaktiert werden.");
}

TEST_F(LiveUpdateTest, OnRequestAGoodDownloadSavesTheHotelAndEndsTheGame) {
    t.Found();
    Serve(1, SignedArchive());
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(updater.calls.empty()); // the player asked: no check, the updater installs at once
    // In player mode the game is saved before the update ends it.
    EXPECT_TRUE(fs::exists(root / "Save" / "autosave.sav"));
    EXPECT_EQ(t.game.session.pendingProgram.arguments.back(), "v:" VELMORA_VERSION);
    EXPECT_EQ(screen.shown.front(), "open player");
    EXPECT_EQ(screen.shown.back(), "close player");
}

TEST_F(LiveUpdateTest, EscapeStopsEverything) {
    // The connection is taken but never answered, so only Escape can end the wait.
    network.servers["s1.test:80"] = {.answerSilently = true};
    // Escape is already pressed at the first processing of events, after the first delivery.
    t.frontend.onProcessEvents = [this] {
        network.Deliver();
        screen.escape = true;
    };
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(t.frontend.messages.empty());
    // After Escape no further mirror is tried.
    EXPECT_EQ(network.connections.size(), 1u);
    EXPECT_TRUE(t.game.session.pendingProgram.empty());
}

TEST_F(LiveUpdateTest, AnArchiveThatWouldWriteOutsideItsFolderRunsNothing) {
    // An entry whose name climbs out of the Update folder makes the whole archive fail, and the
    // partly made folder is removed.
    zip.Add("../../boese.sh", "x");
    Serve(1, SignedArchive());
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_TRUE(updater.calls.empty());
    EXPECT_FALSE(fs::exists(root / "Update"));
}

TEST_F(LiveUpdateTest, ASecondLiveUpdateWhileOneRunsIsRefused) {
    Serve(1, SignedArchive());
    std::optional<bool> second;
    std::optional<CommandResult> menu;
    // Runs inside the first check's waiting, so the second CheckForUpdates is nested in the first.
    t.frontend.onProcessEvents = [&] {
        // The player chooses "Live-Update" again while the first one waits for its server.
        if (!second && !network.connections.empty()) {
            second = CheckForUpdates(t.game, ports, LiveUpdateMode::Player);
            MainWindowCommands commands(t.game);
            EXPECT_FALSE(commands.Enabled(Command::LiveUpdate));
            menu = commands.Menu(Command::LiveUpdate);
        }
        network.Deliver();
    };
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_EQ(second, false);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->action, WindowAction::None);
    // Neither a second download nor a second opening of an archive happened.
    EXPECT_EQ(network.connections.size(), 1u); // the second one never fetched anything
    EXPECT_EQ(zip.opened.size(), 1u);
    // The running flag is cleared after the first check ends, so the menu entry is enabled again.
    EXPECT_FALSE(t.game.session.liveUpdateRunning);
    EXPECT_TRUE(MainWindowCommands(t.game).Enabled(Command::LiveUpdate));
}

TEST_F(LiveUpdateTest, WhatIsUnpackedIsExactlyWhatWasChecked) {
    const std::string archive = SignedArchive();
    Serve(1, archive);
    // Someone writes another archive where the download lay, after it was checked.
    t.frontend.onProcessEvents = [&] {
        network.Deliver();
        if (Has("  > LiveUpdate heruntergeladen.")) std::ofstream(root / "liveupdate.zip") << "PK unsigniert";
    };
    // A bare upper-case CLOSE counts as a new version too.
    updater.answer = "CLOSE";
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_EQ(zip.opened, std::vector<std::string>{archive});
}

TEST_F(LiveUpdateTest, AnOldOrExpiredArchiveOfOursIsRefused) {
    struct Case {
        std::string version, expires;
        std::string log;    // the line at start-up
        std::string player; // the message on request
        // An old or expired archive makes the check try all four mirrors; an archive of the
        // running version stops at the first.
        int servers;        // asked before giving up
    };
    const Case cases[] = {
        {"0.0.9", "2099-12-31",
         "  > Das Update enthält die ältere Version 0.0.9 (installiert ist " VELMORA_VERSION
         "). Das Archiv wurde gelöscht.",
         "Das Update enthält die ältere Version 0.0.9 (installiert ist " VELMORA_VERSION
         "). Es wurde gelöscht und nicht ausgeführt.",
         4},
        {"99.0", "2024-02-29", "  > Das Update war nur bis zum 29.02.2024 gültig. Das Archiv wurde gelöscht.",
         "Das Update war nur bis zum 29.02.2024 gültig. Es wurde gelöscht und nicht ausgeführt.", 4},
        // Our archive of the running version: nothing to do, and no mirror is asked on top.
        {VELMORA_VERSION, "2099-12-31", "  > Keine neue Version verfügbar.",
         "Es gibt keine neuere Version. Velmora " VELMORA_VERSION " ist auf dem neuesten Stand.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + " " + c.expires);
        // All four mirrors serve the same archive, so falling back finds the same refusal each
        // time.
        for (int i = 1; i <= 4; ++i)
            Serve(i, SignedArchive(c.version, c.expires));
        for (const LiveUpdateMode mode : {LiveUpdateMode::Startup, LiveUpdateMode::Player}) {
            log.clear();
            // Cleared per mode, so each run is counted on its own.
            network.connections.clear();
            t.frontend.messages.clear();
            EXPECT_FALSE(CheckForUpdates(t.game, ports, mode));
            EXPECT_EQ(static_cast<int>(network.connections.size()), c.servers);
            if (mode == LiveUpdateMode::Startup) {
                EXPECT_TRUE(Has(c.log));
            } else {
                ASSERT_EQ(t.frontend.messages.size(), 1u);
                EXPECT_EQ(t.frontend.messages[0].text, c.player);
            }
        }
        EXPECT_TRUE(updater.calls.empty());
        EXPECT_TRUE(zip.opened.empty());
        EXPECT_FALSE(fs::exists(root / "Update"));
        EXPECT_FALSE(fs::exists(root / "liveupdate.zip"));
    }
}

TEST_F(LiveUpdateTest, EscapeEndsTheUpdatersCheck) {
    Serve(1, SignedArchive());
    // limits.stop must follow Escape as it happens: false before the key, true right after.
    updater.behaviour = [this](const RunLimits& limits) {
        EXPECT_FALSE(limits.stop());
        screen.escape = true;
        EXPECT_TRUE(limits.stop());
        // No answer file is written because answer is unset, so nothing is found to install.
        return RunResult{true, true, std::nullopt};
    };
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_EQ(updater.calls.size(), 1u);
    EXPECT_TRUE(t.game.session.pendingProgram.empty());
    EXPECT_FALSE(IsSet(t.game.state.quitRequested));
}

} // namespace
} // namespace velmora
