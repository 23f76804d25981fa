#include "online/live_update.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/game.h"
#include "online/http_download.h"
#include "online/process_runner.h"
#include "online/update_signature.h"
#include "online/zip_unpack.h"
#include "persistence/autosave.h"
#include "shell/game_ini.h"
#include "shell/startup_sequence.h"

namespace fs = std::filesystem;

namespace velmora {

const std::vector<UpdateServer> kUpdateServers = {
    {"UpdateServer1", "www.velmora-spiel.de", "/velmora"},
    {"UpdateServer2", "mirror1.velmora-spiel.de", ""},
    {"UpdateServer3", "mirror2.velmora-spiel.de", "/velmora"},
    {"UpdateServer4", "mirror3.velmora-spiel.de", "/velmora"},
};

namespace {

constexpr int kWaitStepMs = 10;
constexpr int kBetweenServersMs = 100;
constexpr int kAfterCheckMs = 50;
constexpr uint32_t kPauseBeforeUnpackMs = 100;
constexpr const char* kUpdateTitle = "Fehler beim Update";

void Log(Game& game, const std::string& line) {
    game.startupLog.Write(line);
}

void LetEventsRun(Game& game, int milliseconds) {
    game.clock.Sleep(milliseconds);
    game.frontend.ProcessEvents();
}

fs::path ArchivePath(const Game& game) {
    return game.folders.dataFolder / "liveupdate.zip";
}
fs::path UpdateFolder(const Game& game) {
    return game.folders.dataFolder / "Update";
}
fs::path AnswerFile(const Game& game) {
    return UpdateFolder(game) / "serverupdate.cmd";
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "v:1.2.3" and, for a portable installation, "portable": how the updater learns what it replaces.
std::vector<std::string> VersionArguments(const Game& game) {
    std::vector<std::string> arguments{"v:" + VersionText()};
    if (game.folders.portableMode) arguments.push_back("portable");
    return arguments;
}

// What a server's archive came to when it was not good.
struct Refusal {
    std::string error;    // German
    bool current = false; // signed and sound, only not newer than what runs
};

class Downloader {
public:
    Downloader(Game& game, LiveUpdatePorts& ports, bool player, const DownloadLimits& limits)
        : game_(game), ports_(ports), player_(player), limits_(limits) {}

    // DownloadLiveupdate: true once a signed archive is unpacked and the updater is ready to run.
    bool Run() {
        if (!FetchFromSomeServer()) return false;
        if (!player_) Log(game_, "  > LiveUpdate heruntergeladen.");
        if (PauseAborted()) return false;
        return Unpack();
    }

private:
    bool FetchFromSomeServer() {
        std::string failure;
        for (const UpdateServer& server : kUpdateServers) {
            const std::string host = IniRead(game_.folders, server.setting, server.host);
            ports_.screen.ShowConnect("Verbinde mit " + host + "... Drücke ESC, um abzubrechen.");
            if (Fetch(host, server.path, failure)) return true;
            if (ports_.screen.Aborted()) return false;
            // Our own archive for the running version: there is nothing newer, a mirror would not know better.
            if (refusal_ && refusal_->current) break;
            // A refused archive has had its line in the log already.
            if (!player_ && failure != kRefused)
                Log(game_, "  > " + host + " antwortet nicht." + (failure.empty() ? "" : " (" + failure + ")"));
            LetEventsRun(game_, kBetweenServersMs);
            if (ports_.screen.Aborted()) return false;
        }
        if (player_) TellPlayer();
        return false;
    }

    // When the last server offered an archive, why it was refused; else that no server could be reached.
    void TellPlayer() {
        if (!refusal_) {
            game_.frontend.ShowMessage("Der Update-Server konnte nicht kontaktiert werden.", kStyleCritical,
                                       kUpdateTitle);
            return;
        }
        if (refusal_->current) {
            game_.frontend.ShowMessage("Es gibt keine neuere Version. Velmora " + VersionText() +
                                           " ist auf dem neuesten Stand.",
                                       kStyleInformation, "Live-Update");
            return;
        }
        game_.frontend.ShowMessage(refusal_->error + " Es wurde gelöscht und nicht ausgeführt.", kStyleCritical,
                                   kUpdateTitle);
    }

    bool Fetch(const std::string& host, const std::string& path, std::string& failure) {
        failure.clear();
        refusal_.reset(); // the player hears about the last server tried
        const auto url = ServerUrl(host, path + "/liveupdate.zip");
        if (!url) {
            failure = "ungültige Adresse";
            return false;
        }
        auto socket = ports_.sockets.NewSocket();
        HttpDownload download(*socket, game_.clock, limits_);
        bool busy = true;
        download.onFinished = [&] { busy = false; };
        download.onProgress = [&](int64_t received, int64_t total) { ports_.screen.ShowProgress(received, total); };
        if (download.DoDownload(UrlText(*url), ArchivePath(game_))) {
            while (busy && !download.Error() && !ports_.screen.Aborted()) {
                LetEventsRun(game_, kWaitStepMs);
                download.CheckTimeouts();
            }
        }
        if (ports_.screen.Aborted()) download.AbortDownload();
        if (download.Error() || ports_.screen.Aborted()) {
            failure = download.ErrorText();
            RemoveArchive();
            return false;
        }
        // From here on only these bytes count: the file is gone before anything is checked, so nothing that
        // writes there later can slip past the check.
        std::string archive = ReadWhole(ArchivePath(game_));
        RemoveArchive();
        return Checked(std::move(archive), failure);
    }

    // A good archive starts with "PK", carries our signature and a manifest that lets it be installed now.
    bool Checked(std::string archive, std::string& failure) {
        if (archive.size() < 2 || archive.compare(0, 2, "PK") != 0) {
            failure = "kein Update-Archiv";
            return false;
        }
        const std::string key = IniRead(game_.folders, kUpdatePublicKeySetting, kDefaultUpdatePublicKey);
        const ArchiveCheck check =
            CheckUpdateArchive(archive, key, ports_.verifier, VersionText(), game_.clock.Today());
        if (!check.ok) {
            Log(game_, check.current ? std::string("  > Keine neue Version verfügbar.")
                                     : "  > " + check.error + " Das Archiv wurde gelöscht.");
            failure = kRefused;
            refusal_ = Refusal{check.error, check.current};
            return false;
        }
        archive_ = std::move(archive);
        return true;
    }

    bool PauseAborted() {
        const uint32_t start = game_.clock.TickCount();
        while (game_.clock.TickCount() - start < kPauseBeforeUnpackMs && !ports_.screen.Aborted())
            LetEventsRun(game_, kWaitStepMs);
        return ports_.screen.Aborted();
    }

    bool Unpack() {
        // Nothing of an older update mixes with this one.
        std::error_code error;
        fs::remove_all(UpdateFolder(game_), error);
        const UnpackResult unpacked = UnpackArchive(ports_.zip, archive_, UpdateFolder(game_));
        archive_.clear();
        const fs::path updater = UpdateFolder(game_) / kUpdaterName;
        if (!unpacked.ok || !fs::is_regular_file(updater, error)) {
            Log(game_,
                "  > " + (unpacked.ok ? std::string("Das Update enthält kein ") + kUpdaterName + "." : unpacked.error));
            fs::remove_all(UpdateFolder(game_), error);
            return false;
        }
        // The archive's own permission bits are not trusted; the signed updater is made runnable here.
        fs::permissions(updater, fs::perms::owner_exec, fs::perm_options::add, error);
        std::vector<std::string> arguments{game_.folders.programFolder.string()};
        for (std::string& argument : VersionArguments(game_))
            arguments.push_back(std::move(argument));
        game_.session.pendingProgram = {updater, std::move(arguments)};
        return true;
    }

    void RemoveArchive() {
        std::error_code ignored;
        fs::remove(ArchivePath(game_), ignored);
    }

    static constexpr const char* kRefused = "abgelehnt";

    Game& game_;
    LiveUpdatePorts& ports_;
    bool player_;
    DownloadLimits limits_;
    std::string archive_; // the checked archive, the only thing unpacked
    std::optional<Refusal> refusal_;
};

// The updater's answer: its first item, up to a comma or the line's end, without quotes.
std::string FirstItem(const std::string& text) {
    const std::size_t end = text.find_first_of(",\r\n");
    return Trim(Trim(text.substr(0, end), " \t"), "\"");
}

// At start-up the updater only says whether a newer version exists; nothing is installed otherwise. It gets
// a while for that, and Escape ends it at once.
void AskUpdater(Game& game, LiveUpdatePorts& ports, uint32_t limitMs) {
    std::error_code error;
    fs::remove(AnswerFile(game), error);
    Log(game, "> Prüfe auf Updates...");
    std::vector<std::string> arguments{"-CHECK"};
    for (std::string& argument : VersionArguments(game))
        arguments.push_back(std::move(argument));
    const RunResult run = ports.processes.RunAndWait(game.session.pendingProgram.program, arguments,
                                                     {limitMs, [&ports] { return ports.screen.Aborted(); }});
    LetEventsRun(game, kAfterCheckMs);
    if (ports.screen.Aborted()) {
        fs::remove(AnswerFile(game), error);
        return;
    }
    if (run.ended) Log(game, "  > LiveUpdate hat nicht rechtzeitig geantwortet und wurde beendet.");
    // Whatever an updater that had to be ended left behind is no answer.
    const bool answered = !run.ended && fs::exists(AnswerFile(game), error);
    const std::string item = answered ? FirstItem(ReadWhole(AnswerFile(game))) : "";
    fs::remove(AnswerFile(game), error);
    if (EqualsIgnoreCase(item, "CLOSE")) {
        Log(game, "> Neue Version verfügbar! LiveUpdate wird gestartet.");
        return;
    }
    // No answer is no update: an updater that says nothing must not install anything.
    Log(game, "  > Keine neue Version verfügbar.");
    fs::remove(game.session.pendingProgram.program, error);
    game.session.pendingProgram = {};
}

// Marks the live update as running for as long as it runs, however it returns.
class RunningMark {
public:
    explicit RunningMark(bool& running) : running_(running) { running_ = true; }
    ~RunningMark() { running_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& running_;
};

} // namespace

bool CheckForUpdates(Game& game, LiveUpdatePorts& ports, LiveUpdateMode mode, const LiveUpdateLimits& limits) {
    // A second "Live-Update" while one waits for its server would fetch into the same place: it is ignored.
    if (game.session.liveUpdateRunning) return false;
    const RunningMark running(game.session.liveUpdateRunning);
    const bool player = mode == LiveUpdateMode::Player;
    Log(game, "Suche nach Updates.");
    Log(game, "> Kontaktiere Host");
    game.session.pendingProgram = {};
    ports.screen.Open(player);
    const bool downloaded = Downloader(game, ports, player, limits.download).Run();
    if (downloaded && !player) AskUpdater(game, ports, limits.checkMs);
    if (!downloaded || ports.screen.Aborted()) game.session.pendingProgram = {};
    ports.screen.Close(player);
    if (game.session.pendingProgram.empty()) return false;

    if (player) {
        // The game ends without its usual farewell; the hotel must not be lost with it.
        if (!NoGameLoaded(game.state)) SaveAutomaticGame(game);
    } else {
        game.session.pendingProgram.arguments.push_back("-AUTOCONTINUE");
    }
    game.state.quitRequested = kTrue;
    return true;
}

} // namespace velmora
