#include "online/live_update.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/message_style.h"
#include "base/numeric.h"
#include "online/fake_network.h"
#include "online/fake_zip.h"
#include "online/process_runner.h"
#include "online/update_signature.h"
#include "shell/game_ini.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The cryptography is tested with the real library elsewhere; here every well-formed signature counts.
class TagVerifier final : public SignatureVerifier {
public:
    bool Verify(std::string_view, const Ed25519Signature&, const Ed25519PublicKey&) override { return true; }
};

class RecordingScreen final : public LiveUpdateScreen {
public:
    std::vector<std::string> shown;
    bool escape = false;
    void Open(bool player) override { shown.push_back(player ? "open player" : "open startup"); }
    void Close(bool player) override { shown.push_back(player ? "close player" : "close startup"); }
    void ShowConnect(const std::string& text) override { shown.push_back(text); }
    void ShowProgress(int64_t, int64_t) override {}
    bool Aborted() override { return escape; }
};

// The updater: records its calls and, when asked to check, writes the answer the test chose.
class FakeUpdater final : public ProcessRunner {
public:
    std::vector<std::vector<std::string>> calls;
    std::optional<std::string> answer;
    fs::path answerFile;
    std::optional<int> RunAndWait(const fs::path& program, const std::vector<std::string>& arguments) override {
        std::vector<std::string> call{program.filename().string()};
        call.insert(call.end(), arguments.begin(), arguments.end());
        calls.push_back(call);
        if (answer) std::ofstream(answerFile) << *answer;
        return 0;
    }
};

class LiveUpdateTest : public ::testing::Test {
protected:
    testing::TestGame t;
    fs::path root = fs::temp_directory_path() / ("velmora_liveupdate_" + std::to_string(std::random_device{}()));
    testing::FakeNetwork network;
    testing::FakeZipReader zip;
    TagVerifier verifier;
    RecordingScreen screen;
    FakeUpdater updater;
    LiveUpdatePorts ports{screen, network, zip, verifier, updater};
    std::vector<std::string> log;

    void SetUp() override {
        t.game.folders.dataFolder = root;
        t.game.folders.programFolder = root / "Programm";
        t.game.folders.saveFolder = root / "Save";
        fs::create_directories(root / "Save");
        updater.answerFile = root / "Update" / "serverupdate.cmd";
        t.frontend.onProcessEvents = [this] { network.Deliver(); };
        t.game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
        zip.Add("LiveUpdate.exe", "#!/bin/sh\n");
        // Every server of the list answers at an address of the test.
        for (int i = 1; i <= 4; ++i)
            IniWrite(t.game.folders, "UpdateServer" + std::to_string(i), "s" + std::to_string(i) + ".test");
        IniWrite(t.game.folders, kUpdatePublicKeySetting, std::string(64, 'a'));
    }
    void TearDown() override { fs::remove_all(root); }

    void Serve(int server, const std::string& archive) {
        network.servers["s" + std::to_string(server) + ".test:80"] = {
            .answer = {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) + "\r\n\r\n" + archive}};
    }
    bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

// An archive with a well-formed signature comment.
std::string Signed() {
    Ed25519Signature signature{};
    return AttachSignature(std::string("PK\x05\x06", 4) + std::string(18, '\0'), signature);
}

TEST_F(LiveUpdateTest, AtStartTheNextServerServesAfterARefusalAndTheUpdaterIsAsked) {
    Serve(2, Signed());
    updater.answer = "\"close\",irgendwas";
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_TRUE(Has("  > s1.test antwortet nicht. (Connection refused)"));
    EXPECT_TRUE(Has("  > LiveUpdate heruntergeladen."));
    EXPECT_TRUE(Has("> Neue Version verfügbar! LiveUpdate wird gestartet."));
    ASSERT_EQ(updater.calls.size(), 1u);
    EXPECT_EQ(updater.calls[0], (std::vector<std::string>{"LiveUpdate.exe", "-CHECK", "v:" VELMORA_VERSION}));
    const PendingProgram& pending = t.game.session.pendingProgram;
    EXPECT_EQ(pending.program, root / "Update" / "LiveUpdate.exe");
    EXPECT_EQ(pending.arguments,
              (std::vector<std::string>{(root / "Programm").string(), "v:" VELMORA_VERSION, "-AUTOCONTINUE"}));
    EXPECT_TRUE(IsSet(t.game.state.quitRequested));
    EXPECT_FALSE(fs::exists(root / "liveupdate.zip"));
    EXPECT_EQ(network.requests[1].substr(0, 25), "GET /liveupdate.zip HTTP/");
}

TEST_F(LiveUpdateTest, NoAnswerOrAnotherAnswerMeansNoUpdate) {
    for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{"OK"}}) {
        Serve(1, Signed());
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
    Serve(1, "PK nicht signiert");
    Serve(2, "<html>Fehler</html>");
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(updater.calls.empty());
    EXPECT_TRUE(Has("  > Das Update ist nicht signiert. Das Archiv wurde gelöscht."));
    EXPECT_FALSE(fs::exists(root / "liveupdate.zip"));
    EXPECT_FALSE(fs::exists(root / "Update"));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Fehler beim Update");
    EXPECT_EQ(t.frontend.messages[0].text, "Der Update-Server konnte nicht kontaktiert werden.");
}

TEST_F(LiveUpdateTest, OnRequestAGoodDownloadSavesTheHotelAndEndsTheGame) {
    t.Found();
    Serve(1, Signed());
    EXPECT_TRUE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(updater.calls.empty()); // the player asked: no check, the updater installs at once
    EXPECT_TRUE(fs::exists(root / "Save" / "autosave.sav"));
    EXPECT_EQ(t.game.session.pendingProgram.arguments.back(), "v:" VELMORA_VERSION);
    EXPECT_EQ(screen.shown.front(), "open player");
    EXPECT_EQ(screen.shown.back(), "close player");
}

TEST_F(LiveUpdateTest, EscapeStopsEverything) {
    network.servers["s1.test:80"] = {.answerSilently = true};
    t.frontend.onProcessEvents = [this] {
        network.Deliver();
        screen.escape = true;
    };
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Player));
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_EQ(network.connections.size(), 1u);
    EXPECT_TRUE(t.game.session.pendingProgram.empty());
}

TEST_F(LiveUpdateTest, AnArchiveThatWouldWriteOutsideItsFolderRunsNothing) {
    zip.Add("../../boese.sh", "x");
    Serve(1, Signed());
    EXPECT_FALSE(CheckForUpdates(t.game, ports, LiveUpdateMode::Startup));
    EXPECT_TRUE(updater.calls.empty());
    EXPECT_FALSE(fs::exists(root / "Update"));
}

} // namespace
} // namespace velmora
