// The online code against servers of the test's own on 127.0.0.1: real sockets, real ZIP archives, real
// signatures. Every server is started and stopped by its test; nothing else is ever contacted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <quazip.h>
#include <quazipfile.h>
#include <random>

#include "base/message_style.h"
#include "core/game.h"
#include "core/random.h"
#include "core/recording_frontend.h"
#include "mainwindow/platform_ports_qt.h"
#include "online/bug_report.h"
#include "online/ed25519_sodium.h"
#include "online/http_download.h"
#include "online/live_update.h"
#include "online/process_runner_qt.h"
#include "online/tcp_socket_qt.h"
#include "online/web_connect.h"
#include "online/zip_reader_qt.h"
#include "shell/game_ini.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Answers each request with what the test's function returns; an empty answer keeps the connection open
// and silent. Requests are read whole: the header and, for a POST, its content-length.
class LocalServer {
public:
    using Reply = std::function<QByteArray(const QByteArray& request)>;
    explicit LocalServer(Reply reply) : reply_(std::move(reply)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto* buffer = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    if (!Complete(*buffer)) return;
                    requests.push_back(*buffer);
                    const QByteArray answer = reply_(*buffer);
                    if (answer.isEmpty()) return;
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    std::vector<QByteArray> requests;

private:
    static bool Complete(const QByteArray& request) {
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0) return false;
        const int length = request.indexOf("content-length: ");
        if (length < 0 || length > end) return true;
        return request.size() >=
               end + 4 + request.mid(length + 16, request.indexOf("\r\n", length) - length - 16).toInt();
    }
    QTcpServer server_;
    Reply reply_;
};

// A port on which nothing listens: taken and given back.
std::string ClosedAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const std::string address = "127.0.0.1:" + std::to_string(probe.serverPort());
    probe.close();
    return address;
}

QByteArray Ok(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game with the real clock and real window events, in a data folder of its own.
struct NetGame {
    RecordingFrontend frontend;
    RecordingSound sound;
    SystemClockQt clock;
    SeededRandom random{3};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    fs::path root = fs::temp_directory_path() / ("velmora_net_" + std::to_string(std::random_device{}()));
    QtTcpSocketFactory sockets;

    NetGame() {
        frontend.onProcessEvents = [] { QCoreApplication::processEvents(); };
        game.folders.programFolder = root / "Programm";
        game.folders.dataFolder = root / "Daten";
        game.folders.saveFolder = root / "Daten" / "Save";
        fs::create_directories(game.folders.saveFolder);
        game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
    }
    ~NetGame() { fs::remove_all(root); }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    std::vector<std::string> log;
};

// Runs a download to its end with short limits, the way the live update waits.
struct DownloadRun {
    std::string error;
    int finished = 0;
};
DownloadRun Download(NetGame& net, const std::string& url, const fs::path& file) {
    auto socket = net.sockets.NewSocket();
    HttpDownload download(*socket, net.clock, {.connectMs = 2000, .idleMs = 400, .totalMs = 5000});
    DownloadRun run;
    download.onFinished = [&] { ++run.finished; };
    if (download.DoDownload(url, file))
        while (!download.Finished() && !download.Error()) {
            net.clock.Sleep(5);
            QCoreApplication::processEvents();
            download.CheckTimeouts();
        }
    run.error = download.ErrorText();
    return run;
}

TEST(NetworkTest, DownloadsFromALocalServer) {
    NetGame net;
    const fs::path file = net.root / "datei.bin";
    LocalServer plain([](const QByteArray&) { return Ok("PK" + QByteArray(100000, 'x')); });
    DownloadRun run = Download(net, "http://" + plain.Address() + "/velmora/liveupdate.zip", file);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(ReadWhole(file).size(), 100002u);
    ASSERT_EQ(plain.requests.size(), 1u);
    EXPECT_TRUE(plain.requests[0].startsWith("GET /velmora/liveupdate.zip HTTP/1.1\r\nHost: " +
                                             QByteArray::fromStdString(plain.Address())));

    LocalServer noLength([](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\n\r\nPKohne"); });
    EXPECT_EQ(Download(net, "http://" + noLength.Address() + "/", file).error, "");
    EXPECT_EQ(ReadWhole(file), "PKohne");

    LocalServer target([](const QByteArray&) { return Ok("PKziel"); });
    LocalServer hop([&](const QByteArray&) {
        return "HTTP/1.1 302 Found\r\nLocation: http://" + QByteArray::fromStdString(target.Address()) +
               "/z\r\n\r\nalt";
    });
    EXPECT_EQ(Download(net, "http://" + hop.Address() + "/a", file).error, "");
    EXPECT_EQ(ReadWhole(file), "PKziel");
}

TEST(NetworkTest, BrokenServersEndInAnErrorAndLeaveNoFile) {
    NetGame net;
    const fs::path file = net.root / "datei.bin";
    LocalServer loop([](const QByteArray&) { return QByteArray("HTTP/1.1 302 Found\r\nLocation: /a\r\n\r\n"); });
    LocalServer silent([](const QByteArray&) { return QByteArray(); });
    LocalServer cut(
        [](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nPK12"); });
    struct Case {
        std::string url;
        const char* error;
    };
    const Case cases[] = {
        {"http://" + loop.Address() + "/a", "Der Server leitet im Kreis um."},
        {"http://" + silent.Address() + "/", "Der Server antwortet nicht."},
        {"http://" + cut.Address() + "/", "Die Verbindung brach mitten in der Antwort ab."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Download(net, c.url, file).error, c.error) << c.url;
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_FALSE(Download(net, "http://" + ClosedAddress() + "/", file).error.empty());
}

// ---- the live update --------------------------------------------------------------------------------

class QuietScreen final : public LiveUpdateScreen {
public:
    void Open(bool) override {}
    void Close(bool) override {}
    void ShowConnect(const std::string&) override {}
    void ShowProgress(int64_t, int64_t) override {}
    bool Aborted() override { return false; }
};

// A ZIP archive with the given entries, made by QuaZip.
QByteArray MakeZip(const fs::path& file, const std::vector<std::pair<QString, QByteArray>>& entries) {
    {
        QuaZip zip(QString::fromStdString(file.string()));
        zip.open(QuaZip::mdCreate);
        for (const auto& [name, data] : entries) {
            QuaZipFile entry(&zip);
            entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
            entry.write(data);
            entry.close();
        }
        zip.close();
    }
    const std::string bytes = ReadWhole(file);
    return QByteArray::fromStdString(bytes);
}

// The updater of the test: a script that notes its arguments and, when asked to check, says "CLOSE".
const QByteArray kUpdater = "#!/bin/sh\n"
                            "dir=$(dirname \"$0\")\n"
                            "echo \"$@\" >> \"$dir/../aufrufe.txt\"\n"
                            "if [ \"$1\" = \"-CHECK\" ]; then echo 'CLOSE,1' > \"$dir/serverupdate.cmd\"; fi\n";

class LiveUpdateNetworkTest : public ::testing::Test {
protected:
    NetGame net;
    QuietScreen screen;
    QuaZipReader zip;
    SodiumVerifier verifier;
    QtProcessRunner processes{net.game};
    LiveUpdatePorts ports{screen, net.sockets, zip, verifier, processes};
    Ed25519KeyPair ours = *NewKeyPair();
    QByteArray archive;

    void SetUp() override {
        archive = MakeZip(net.root / "bau.zip", {{"LiveUpdate.exe", kUpdater}, {"liesmich.txt", "neu"}});
        IniWrite(net.game.folders, kUpdatePublicKeySetting, ours.publicHex);
    }
    // The first server refuses; the second serves the archive.
    bool Update(LocalServer& server) {
        IniWrite(net.game.folders, "UpdateServer1", ClosedAddress());
        IniWrite(net.game.folders, "UpdateServer2", server.Address());
        IniWrite(net.game.folders, "UpdateServer3", ClosedAddress());
        IniWrite(net.game.folders, "UpdateServer4", ClosedAddress());
        return CheckForUpdates(net.game, ports, LiveUpdateMode::Startup);
    }
    fs::path DataFolder() const { return net.game.folders.dataFolder; }
};

TEST_F(LiveUpdateNetworkTest, ASignedUpdateIsUnpackedCheckedAndLeftToRun) {
    const QByteArray signedArchive = QByteArray::fromStdString(*SignArchive(archive.toStdString(), ours.secretHex));
    LocalServer server([&](const QByteArray&) { return Ok(signedArchive); });
    ASSERT_TRUE(Update(server));
    EXPECT_TRUE(net.Logged("  > LiveUpdate heruntergeladen."));
    EXPECT_TRUE(net.Logged("> Neue Version verfügbar! LiveUpdate wird gestartet."));
    EXPECT_EQ(ReadWhole(DataFolder() / "aufrufe.txt"), "-CHECK v:" VELMORA_VERSION "\n");
    EXPECT_EQ(ReadWhole(DataFolder() / "Update" / "liesmich.txt"), "neu");
    const PendingProgram& pending = net.game.session.pendingProgram;
    EXPECT_EQ(pending.program, DataFolder() / "Update" / "LiveUpdate.exe");
    EXPECT_EQ(pending.arguments.back(), "-AUTOCONTINUE");
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_TRUE(server.requests[0].startsWith("GET /liveupdate.zip HTTP/1.1"));
}

TEST_F(LiveUpdateNetworkTest, UnsignedBadlySignedAndEscapingArchivesAreRefused) {
    const Ed25519KeyPair stranger = *NewKeyPair();
    const QByteArray escaping =
        MakeZip(net.root / "boese.zip", {{"LiveUpdate.exe", kUpdater}, {"../../boese.sh", "x"}});
    const QByteArray cases[] = {
        archive,                                                                            // unsigned
        QByteArray::fromStdString(*SignArchive(archive.toStdString(), stranger.secretHex)), // not our key
        QByteArray::fromStdString(*SignArchive(escaping.toStdString(), ours.secretHex)),    // ours, but "../"
    };
    for (const QByteArray& served : cases) {
        LocalServer server([&](const QByteArray&) { return Ok(served); });
        EXPECT_FALSE(Update(server));
        EXPECT_TRUE(net.game.session.pendingProgram.empty());
        EXPECT_FALSE(fs::exists(DataFolder() / "aufrufe.txt")); // nothing of it ever ran
        EXPECT_FALSE(fs::exists(DataFolder() / "liveupdate.zip"));
        EXPECT_FALSE(fs::exists(net.root / "boese.sh"));
    }
}

// ---- the bug report ---------------------------------------------------------------------------------

TEST(BugReportNetworkTest, TheScriptGetsTheBodyByteForByte) {
    NetGame net;
    const BugReportFields fields{"Jörg", "j@x.de", "Zeile 1\r\nZeile 2"};
    const SystemFacts facts{"llvmpipe", "Debian GNU/Linux 12"};
    const QByteArray body = QByteArray::fromStdString(BugReportBody(net.game, fields, facts));
    QByteArray received;
    LocalServer server([&](const QByteArray& request) {
        received = request.mid(request.indexOf("\r\n\r\n") + 4);
        return QByteArray("HTTP/1.1 200 OK\r\n\r\nVELMORA-BUGREPORT-ANTWORT\nsuccess\n");
    });
    IniWrite(net.game.folders, kBugReportServerSetting, server.Address());
    net.frontend.forcedAnswer = kResultYes;
    BugReportForm form(net.game);
    EXPECT_TRUE(form.CmdSendClick(fields, facts, net.sockets).sent);
    EXPECT_EQ(received, body);
    EXPECT_EQ(body.count('\n'), 5);
    EXPECT_EQ(net.frontend.messages.back().text, "Der Bug-Report wurde erfolgreich übermittelt!");
}

} // namespace
} // namespace velmora
