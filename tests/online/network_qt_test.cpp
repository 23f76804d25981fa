// The online code against servers of the test's own on 127.0.0.1: real sockets, real ZIP archives, real
// signatures. Every server is started and stopped by its test; nothing else is ever contacted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <quazip.h>
#include <quazipfile.h>
#include <random>

#include "base/message_style.h"
#include "base/numeric.h"
#include "core/game.h"
#include "core/random.h"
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
#include "sim/recording_frontend.h"
#include "support/test_certificates.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Answers each request with what the test's function returns; an empty answer keeps the connection open
// and silent. Requests are read whole: the header and, for a POST, its content-length. With a certificate
// the server speaks TLS; how it ends its answer is the test's choice too.
class LocalServer {
public:
    using Reply = std::function<QByteArray(const QByteArray& request)>;
    // Chooses what Serve does once a whole request has arrived and its answer is not empty.
    enum class Ending {
        Close,    // closes the connection after the answer
        KeepOpen, // keeps it open after the whole answer
        Drip,     // sends the answer's header, then ten bytes every 20 ms, forever
    };
    // Both are PEM texts; incomingConnection reads the key as an elliptic-curve key.
    struct Tls {
        std::string certificate; // PEM
        std::string key;         // PEM
    };
    // Listening on port 0 lets the system pick a free port, which Address reads back.
    explicit LocalServer(Reply reply, Ending ending = Ending::Close, std::optional<Tls> tls = std::nullopt)
        : server_(tls), reply_(std::move(reply)), ending_(ending) {
        // One signal may stand for several waiting connections, so the loop takes them all.
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    // Gives "host:port", ready to be put after a scheme or into a server setting.
    std::string Address() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    // Every complete request, in the order they arrived; incomplete ones never appear.
    std::vector<QByteArray> requests;

private:
    // Hands every accepted connection over as a TLS server socket when it has a certificate.
    class Server final : public QTcpServer {
    public:
        explicit Server(const std::optional<Tls>& tls) : tls_(tls) {}

    protected:
        // Makes TLS sockets before they are queued; without a certificate the base class makes
        // plain ones.
        void incomingConnection(qintptr descriptor) override {
            if (!tls_) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            // Parented to the server, so a socket that is never taken goes with it.
            auto* socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            socket->setLocalCertificate(QSslCertificate(QByteArray::fromStdString(tls_->certificate)));
            socket->setPrivateKey(QSslKey(QByteArray::fromStdString(tls_->key), QSsl::Ec));
            socket->setPeerVerifyMode(QSslSocket::VerifyNone); // the client shows no certificate
            // The handshake runs in the event loop after the socket is queued; readyRead only
            // reports decrypted data, so a client that refuses the certificate never sends a
            // request.
            socket->startServerEncryption();
            addPendingConnection(socket);
        }

    private:
        std::optional<Tls> tls_;
    };

    // Each connection gets a buffer that grows over several readyRead signals, since a request may
    // arrive in pieces; the disconnected handler deletes it.
    void Serve(QTcpSocket* socket) {
        auto* buffer = new QByteArray;
        // With the socket as context, the handler is dropped when the socket is destroyed.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Waits for the blank line and, for a POST, all of the declared content.
            if (!Complete(*buffer)) return;
            requests.push_back(*buffer);
            const QByteArray answer = reply_(*buffer);
            // An empty answer writes nothing and leaves the connection open, which is how a silent
            // server is made.
            if (answer.isEmpty()) return;
            if (ending_ != Ending::Drip) {
                socket->write(answer);
                // disconnectFromHost closes only after the written answer has been sent.
                if (ending_ == Ending::Close) socket->disconnectFromHost();
                return;
            }
            // Sends the status line and headers up to and including the blank line: if "\r\n\r\n"
            // starts at 38, the first 42 bytes.
            socket->write(answer.left(answer.indexOf("\r\n\r\n") + 4));
            // The timer belongs to the socket and stops with it; ten bytes every 20 ms make 500
            // bytes a second, never reaching the declared length.
            auto* drip = new QTimer(socket);
            QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(10, 'x')); });
            drip->start(20);
        });
        // Frees the buffer and lets Qt delete the socket once control is back in the event loop.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
    }
    // For a header ending at 60 with "content-length: 42", the request is complete at 60 + 4 + 42
    // = 106 bytes; the number is read from after the 16-character prefix to the end of its line.
    static bool Complete(const QByteArray& request) {
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0) return false;
        const int length = request.indexOf("content-length: ");
        // With no length, or one found only beyond the header, the header alone is a whole
        // request.
        if (length < 0 || length > end) return true;
        return request.size() >=
               end + 4 + request.mid(length + 16, request.indexOf("\r\n", length) - length - 16).toInt();
    }
    Server server_;
    Reply reply_;
    Ending ending_;
};

// A port on which nothing listens: taken and given back.
std::string ClosedAddress() {
    // Binds a free port and gives it back, so the port is closed when the test connects to it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const std::string address = "127.0.0.1:" + std::to_string(probe.serverPort());
    probe.close();
    return address;
}

// The length is the body's exact size: "PKziel" gives "Content-Length: 6".
QByteArray Ok(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A missing file gives an empty string, since the failed stream yields no characters.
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
    // Game takes the ports declared above it, which are constructed first.
    Game game{Ports{frontend, sound, clock, random, shell}};
    // A random suffix keeps runs apart; the destructor deletes the folder.
    fs::path root = fs::temp_directory_path() / ("velmora_net_" + std::to_string(std::random_device{}()));
    // Only the authority of the tests' own TLS server is trusted.
    QtTcpSocketFactory sockets{{QSslCertificate(QByteArray::fromStdString(testing::LocalCertificates().authority))}};

    NetGame() {
        // Runs Qt's real event loop whenever the game processes events, so sockets, timers and
        // processes move on.
        frontend.onProcessEvents = [] { QCoreApplication::processEvents(); };
        game.folders.programFolder = root / "Programm";
        game.folders.dataFolder = root / "Daten";
        game.folders.saveFolder = root / "Daten" / "Save";
        fs::create_directories(game.folders.saveFolder);
        // Every start-up log line ends up in log, which Logged searches for exact matches.
        game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
    }
    ~NetGame() { fs::remove_all(root); }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    std::vector<std::string> log;
};

// Runs a download to its end with short limits, the way the live update waits.
struct DownloadRun {
    // Empty after success; finished counts onFinished calls, and a good download must call it
    // exactly once.
    std::string error;
    int finished = 0;
};
// Two seconds to connect, 400 ms of silence and five seconds in all keep failing cases short.
constexpr DownloadLimits kShortLimits{.connectMs = 2000, .idleMs = 400, .totalMs = 5000};

DownloadRun Download(NetGame& net, const std::string& url, const fs::path& file, DownloadLimits limits = kShortLimits) {
    // A fresh socket for each download, so no state is left from an earlier case.
    auto socket = net.sockets.NewSocket();
    HttpDownload download(*socket, net.clock, limits);
    DownloadRun run;
    download.onFinished = [&] { ++run.finished; };
    // When DoDownload refuses to start, the loop is skipped and only the error text is read.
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
    // The request must name the path and give Host with the port.
    DownloadRun run = Download(net, "http://" + plain.Address() + "/velmora/liveupdate.zip", file);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.finished, 1);
    // 100000 'x' after "PK" make 100002 bytes.
    EXPECT_EQ(ReadWhole(file).size(), 100002u);
    ASSERT_EQ(plain.requests.size(), 1u);
    EXPECT_TRUE(plain.requests[0].startsWith("GET /velmora/liveupdate.zip HTTP/1.1\r\nHost: " +
                                             QByteArray::fromStdString(plain.Address())));

    // Without a Content-Length the body lasts until the server closes, which the Close ending
    // does.
    LocalServer noLength([](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\n\r\nPKohne"); });
    EXPECT_EQ(Download(net, "http://" + noLength.Address() + "/", file).error, "");
    EXPECT_EQ(ReadWhole(file), "PKohne");

    LocalServer target([](const QByteArray&) { return Ok("PKziel"); });
    // The redirect's own body "alt" is dropped; only the target's body reaches the file.
    LocalServer hop([&](const QByteArray&) {
        return "HTTP/1.1 302 Found\r\nLocation: http://" + QByteArray::fromStdString(target.Address()) +
               "/z\r\n\r\nalt";
    });
    EXPECT_EQ(Download(net, "http://" + hop.Address() + "/a", file).error, "");
    EXPECT_EQ(ReadWhole(file), "PKziel");

    // The whole body has come: the download ends although the server keeps the connection open.
    LocalServer open([](const QByteArray&) { return Ok("PKoffen"); }, LocalServer::Ending::KeepOpen);
    // Silence and total limits of a minute mean only the completed Content-Length can end this
    // download in time.
    run = Download(net, "http://" + open.Address() + "/", file, {.connectMs = 2000, .idleMs = 60000, .totalMs = 60000});
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(ReadWhole(file), "PKoffen");
}

TEST(NetworkTest, BrokenServersEndInAnErrorAndLeaveNoFile) {
    NetGame net;
    const fs::path file = net.root / "datei.bin";
    // Redirects to its own /a, which resolves to the same server every time.
    LocalServer loop([](const QByteArray&) { return QByteArray("HTTP/1.1 302 Found\r\nLocation: /a\r\n\r\n"); });
    // Never answers, so the 400 ms silence limit ends the download.
    LocalServer silent([](const QByteArray&) { return QByteArray(); });
    LocalServer cut(
        [](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nPK12"); });
    // A 404 is refused even though its body starts like an archive; the error quotes the status
    // line.
    LocalServer missing([](const QByteArray&) { return QByteArray("HTTP/1.1 404 Not Found\r\n\r\nPK-Fehlerseite"); });
    LocalServer drip([](const QByteArray&) { return Ok(QByteArray(100000, 'x')); }, LocalServer::Ending::Drip);
    struct Case {
        std::string url;
        const char* error;
        DownloadLimits limits = kShortLimits;
    };
    const Case cases[] = {
        {"http://" + loop.Address() + "/a", "Der Server leitet im Kreis um."},
        {"http://" + silent.Address() + "/", "Der Server antwortet nicht."},
        {"http://" + cut.Address() + "/", "Die Verbindung brach mitten in der Antwort ab."},
        {"http://" + missing.Address() + "/", "Der Server antwortet mit \"HTTP/1.1 404 Not Found\"."},
        // Ten bytes every 20 ms: never silent, but far below a kilobyte in 300 ms.
        {"http://" + drip.Address() + "/",
         "Der Server sendet zu langsam.",
         {.connectMs = 2000, .idleMs = 400, .totalMs = 60000, .rateWindowMs = 300, .minBytesPerWindow = 1024}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Download(net, c.url, file, c.limits).error, c.error) << c.url;
        // A failed download leaves no file, not even the part already received.
        EXPECT_FALSE(fs::exists(file));
    }
    // The closed port is only required to give some error text.
    EXPECT_FALSE(Download(net, "http://" + ClosedAddress() + "/", file).error.empty());
}

// ---- HTTPS ----------------------------------------------------------------------------------------------

LocalServer::Tls Served(const std::string& certificate) {
    // Every test certificate goes with the same server key.
    return {certificate, testing::LocalCertificates().serverKey};
}

TEST(HttpsTest, DownloadsOverTlsFromAServerWithAGoodCertificate) {
    NetGame net;
    const fs::path file = net.root / "datei.bin";
    LocalServer server([](const QByteArray&) { return Ok("PKgeheim"); }, LocalServer::Ending::Close,
                       Served(testing::LocalCertificates().good));
    // The download trusts this certificate because NetGame's socket factory trusts the tests'
    // authority.
    const DownloadRun run = Download(net, "https://" + server.Address() + "/velmora/liveupdate.zip", file);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(ReadWhole(file), "PKgeheim");
    ASSERT_EQ(server.requests.size(), 1u);
    // Host carries the port over TLS too.
    EXPECT_TRUE(server.requests[0].startsWith("GET /velmora/liveupdate.zip HTTP/1.1\r\nHost: 127.0.0.1:"));
}

TEST(HttpsTest, CertificatesForAnotherNameExpiredOrFromAStrangerAreRefused) {
    NetGame net;
    const fs::path file = net.root / "datei.bin";
    const testing::TestCertificates& made = testing::LocalCertificates();
    struct Case {
        std::string certificate;
        const char* reason;
    };
    const Case cases[] = {
        {made.wrongName, "Das Zertifikat des Servers gilt nicht für 127.0.0.1."},
        {made.expired, "Das Zertifikat des Servers ist abgelaufen."},
        {made.strangers, "Das Zertifikat des Servers stammt von keiner vertrauenswürdigen Stelle."},
    };
    for (const Case& c : cases) {
        LocalServer server([](const QByteArray&) { return Ok("PKgeheim"); }, LocalServer::Ending::Close,
                           Served(c.certificate));
        const DownloadRun run = Download(net, "https://" + server.Address() + "/", file);
        // Only the reason must appear; the error may say more around it.
        EXPECT_NE(run.error.find(c.reason), std::string::npos) << run.error;
        EXPECT_TRUE(server.requests.empty()) << "nothing is sent to a server that was not recognised";
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST(HttpsTest, ARedirectFromHttpsToPlainHttpIsRefused) {
    NetGame net;
    LocalServer plain([](const QByteArray&) { return Ok("PKklar"); });
    LocalServer server(
        [&](const QByteArray&) {
            return "HTTP/1.1 302 Found\r\nLocation: http://" + QByteArray::fromStdString(plain.Address()) +
                   "/x\r\n\r\n";
        },
        LocalServer::Ending::Close, Served(testing::LocalCertificates().good));
    // The plain server behind the redirect must never be contacted.
    EXPECT_EQ(Download(net, "https://" + server.Address() + "/", net.root / "datei.bin").error,
              "Der Server leitet von einer verschlüsselten auf eine unverschlüsselte Verbindung um.");
    EXPECT_TRUE(plain.requests.empty());
}

TEST(HttpsTest, TheBugReportTravelsEncryptedAndSaysSo) {
    NetGame net;
    const BugReportFields fields{"Jörg", "j@x.de", "Geheim"};
    const SystemFacts facts{"llvmpipe", "Debian GNU/Linux 12"};
    // One round with a trusted certificate, one with an expired one.
    for (const bool trusted : {true, false}) {
        LocalServer server(
            [](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\n\r\nVELMORA-BUGREPORT-ANTWORT\nsuccess\n"); },
            LocalServer::Ending::Close,
            Served(trusted ? testing::LocalCertificates().good : testing::LocalCertificates().expired));
        // The setting carries the https scheme, so the report goes encrypted.
        IniWrite(net.game.folders, kBugReportServerSetting, "https://" + server.Address());
        net.frontend.messages.clear();
        // Answers the form's question with Yes, so the report is sent.
        net.frontend.forcedAnswer = kResultYes;
        BugReportForm form(net.game);
        EXPECT_EQ(form.CmdSendClick(fields, facts, net.sockets).sent, trusted);
        // Two messages: the question, which must mention the encryption, and the result.
        ASSERT_EQ(net.frontend.messages.size(), 2u);
        EXPECT_NE(net.frontend.messages[0].text.find("Die Verbindung ist verschlüsselt (HTTPS)."), std::string::npos);
        EXPECT_EQ(server.requests.size(), trusted ? 1u : 0u);
        if (trusted) {
            // What the server received ends with exactly the body BugReportBody builds.
            EXPECT_TRUE(server.requests[0].endsWith(QByteArray::fromStdString(BugReportBody(net.game, fields, facts))));
        } else {
            EXPECT_EQ(net.frontend.messages[1].text,
                      "Beim Übermitteln der Nachricht trat ein Fehler auf. Bitte versuche es erneut.");
            // The certificate's reason goes to the start-up log, while the player sees only a
            // general message.
            EXPECT_TRUE(std::any_of(net.log.begin(), net.log.end(), [](const std::string& line) {
                return line.find("Das Zertifikat des Servers ist abgelaufen.") != std::string::npos;
            }));
        }
    }
}

// ---- the live update --------------------------------------------------------------------------------

class QuietScreen final : public LiveUpdateScreen {
public:
    // Empty when the test presses no Escape; Aborted then returns false.
    std::function<bool()> escape; // the player's Escape, when the test presses it
    void Open(bool) override {}
    void Close(bool) override {}
    void ShowConnect(const std::string&) override {}
    void ShowProgress(int64_t, int64_t) override {}
    // Checks that the function is set before calling it.
    bool Aborted() override { return escape && escape(); }
};

// A ZIP archive with the given entries, made by QuaZip.
QByteArray MakeZip(const fs::path& file, const std::vector<std::pair<QString, QByteArray>>& entries) {
    {
        // The inner block ends QuaZip's use of the file, so the archive is written out before it
        // is read back.
        QuaZip zip(QString::fromStdString(file.string()));
        zip.open(QuaZip::mdCreate);
        for (const auto& [name, data] : entries) {
            QuaZipFile entry(&zip);
            // Entries are written in the given order; names are not checked, so a name may appear
            // twice.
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
    // The runner takes the game, declared in net above it.
    QtProcessRunner processes{net.game};
    // ports holds the members declared above it, which are constructed first.
    LiveUpdatePorts ports{screen, net.sockets, zip, verifier, processes};
    // A new key pair for each test; only its public half goes into the settings.
    Ed25519KeyPair ours = *NewKeyPair();
    QByteArray archive;

    void SetUp() override {
        // The archive holds the updater script and a text file, and is not yet signed.
        archive = MakeZip(net.root / "bau.zip", {{"LiveUpdate.exe", kUpdater}, {"liesmich.txt", "neu"}});
        // With our public key in the settings, only archives signed with ours.secretHex pass the
        // check.
        IniWrite(net.game.folders, kUpdatePublicKeySetting, ours.publicHex);
    }
    // Signed with our key, for that version, to be installed until that day.
    QByteArray Signed(const QByteArray& zip, const std::string& version = "99.0",
                      const std::string& expires = "2099-12-31", const std::string& secret = "") {
        // The manifest names the product, version and last day, one per line.
        const std::string manifest = "product=Velmora\nversion=" + version + "\nexpires=" + expires + "\n";
        return QByteArray::fromStdString(
            *SignArchive(zip.toStdString(), manifest, secret.empty() ? ours.secretHex : secret));
    }
    // The first server refuses; the second serves the archive.
    bool Update(LocalServer& server, const LiveUpdateLimits& limits = {}) {
        // Servers 1, 3 and 4 refuse, so the archive can only come from server 2, after one
        // refusal.
        IniWrite(net.game.folders, "UpdateServer1", ClosedAddress());
        IniWrite(net.game.folders, "UpdateServer2", server.Address());
        IniWrite(net.game.folders, "UpdateServer3", ClosedAddress());
        IniWrite(net.game.folders, "UpdateServer4", ClosedAddress());
        return CheckForUpdates(net.game, ports, LiveUpdateMode::Startup, limits);
    }
    // The download, the Update folder and the updater's record all lie in the data folder.
    fs::path DataFolder() const { return net.game.folders.dataFolder; }
};

TEST_F(LiveUpdateNetworkTest, ASignedUpdateIsUnpackedCheckedAndLeftToRun) {
    const QByteArray signedArchive = Signed(archive);
    LocalServer server([&](const QByteArray&) { return Ok(signedArchive); });
    ASSERT_TRUE(Update(server));
    EXPECT_TRUE(net.Logged("  > LiveUpdate heruntergeladen."));
    EXPECT_TRUE(net.Logged("> Neue Version verfügbar! LiveUpdate wird gestartet."));
    // The script records each call one folder above Update; only the check ran, and the install is
    // left pending.
    EXPECT_EQ(ReadWhole(DataFolder() / "aufrufe.txt"), "-CHECK v:" VELMORA_VERSION "\n");
    EXPECT_EQ(ReadWhole(DataFolder() / "Update" / "liesmich.txt"), "neu");
    const PendingProgram& pending = net.game.session.pendingProgram;
    EXPECT_EQ(pending.program, DataFolder() / "Update" / "LiveUpdate.exe");
    EXPECT_EQ(pending.arguments.back(), "-AUTOCONTINUE");
    ASSERT_EQ(server.requests.size(), 1u);
    // Only one request reached the server.
    EXPECT_TRUE(server.requests[0].startsWith("GET /liveupdate.zip HTTP/1.1"));
}

TEST_F(LiveUpdateNetworkTest, UnsignedBadlySignedAndEscapingArchivesAreRefused) {
    // A key pair that is not in the settings.
    const Ed25519KeyPair stranger = *NewKeyPair();
    const QByteArray escaping =
        MakeZip(net.root / "boese.zip", {{"LiveUpdate.exe", kUpdater}, {"../../boese.sh", "x"}});
    const QByteArray cases[] = {
        archive,                                                   // unsigned
        Signed(archive, "99.0", "2099-12-31", stranger.secretHex), // not our key
        Signed(escaping),                                          // ours, but "../"
    };
    for (const QByteArray& served : cases) {
        LocalServer server([&](const QByteArray&) { return Ok(served); });
        EXPECT_FALSE(Update(server));
        EXPECT_TRUE(net.game.session.pendingProgram.empty());
        EXPECT_FALSE(fs::exists(DataFolder() / "aufrufe.txt")); // nothing of it ever ran
        EXPECT_FALSE(fs::exists(DataFolder() / "liveupdate.zip"));
        // "../../" from the Update folder in the data folder would reach the root.
        EXPECT_FALSE(fs::exists(net.root / "boese.sh"));
    }
}

// While the first live update waits, the player asks for a second one and someone writes an unsigned
// archive where the download lay: neither changes what is unpacked.
TEST_F(LiveUpdateNetworkTest, WhatIsUnpackedIsWhatWasCheckedWhateverHappensMeanwhile) {
    const QByteArray signedArchive = Signed(archive);
    LocalServer server([&](const QByteArray&) { return Ok(signedArchive); });
    const QByteArray evil =
        MakeZip(net.root / "boese.zip", {{"LiveUpdate.exe", "#!/bin/sh\ntouch \"$0.boese\"\n"}, {"boese.sh", "x"}});
    std::optional<bool> second;
    // After the download is logged, appends another archive to the file on disk and starts a
    // second check, once.
    net.frontend.onProcessEvents = [&] {
        QCoreApplication::processEvents();
        if (second || !net.Logged("  > LiveUpdate heruntergeladen.")) return;
        // Appending makes the file on disk differ from what was checked.
        std::ofstream(DataFolder() / "liveupdate.zip", std::ios::binary | std::ios::app) << evil.toStdString();
        // The second check runs nested in the first and must be refused.
        second = CheckForUpdates(net.game, ports, LiveUpdateMode::Player);
    };
    ASSERT_TRUE(Update(server));
    EXPECT_EQ(second, false);
    EXPECT_EQ(server.requests.size(), 1u);
    // The unpacked updater is exactly the signed one, and nothing of the appended archive was
    // unpacked or run.
    EXPECT_EQ(ReadWhole(DataFolder() / "Update" / "LiveUpdate.exe"), kUpdater.toStdString());
    EXPECT_EQ(ReadWhole(DataFolder() / "Update" / "liesmich.txt"), "neu");
    EXPECT_FALSE(fs::exists(DataFolder() / "Update" / "boese.sh"));
    EXPECT_FALSE(fs::exists(DataFolder() / "Update" / "LiveUpdate.exe.boese"));
}

TEST_F(LiveUpdateNetworkTest, OldExpiredAndAmbiguousArchivesOfOursAreRefused) {
    // The archive holds two entries of the same name, so which one would be unpacked is unclear;
    // it is refused.
    const QByteArray twice = MakeZip(net.root / "doppelt.zip", {{"LiveUpdate.exe", kUpdater},
                                                                {"LiveUpdate.exe", "#!/bin/sh\ntouch \"$0.boese\"\n"}});
    struct Case {
        QByteArray served;
        std::string log;
    };
    const Case cases[] = {
        {Signed(archive, "0.0.1"), "  > Das Update enthält die ältere Version 0.0.1 (installiert ist " VELMORA_VERSION
                                   "). Das Archiv wurde gelöscht."},
        {Signed(archive, "99.0", "2020-01-31"),
         "  > Das Update war nur bis zum 31.01.2020 gültig. Das Archiv wurde gelöscht."},
        {Signed(twice), "  > Das Archiv enthält LiveUpdate.exe mehrfach."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        LocalServer server([&](const QByteArray&) { return Ok(c.served); });
        EXPECT_FALSE(Update(server));
        EXPECT_TRUE(net.Logged(c.log));
        EXPECT_TRUE(net.game.session.pendingProgram.empty());
        EXPECT_FALSE(fs::exists(DataFolder() / "aufrufe.txt"));
        EXPECT_FALSE(fs::exists(DataFolder() / "Update"));
    }
}

// An updater that never answers its check is ended after the time limit, or at once by Escape.
TEST_F(LiveUpdateNetworkTest, AHangingCheckIsEnded) {
    // The updater notes its call, then sleeps 30 s before writing its answer.
    const QByteArray hanging =
        MakeZip(net.root / "haengt.zip", {{"LiveUpdate.exe", "#!/bin/sh\n"
                                                             "dir=$(dirname \"$0\")\n"
                                                             "echo \"$@\" >> \"$dir/../aufrufe.txt\"\n"
                                                             "sleep 30\n"
                                                             "echo CLOSE > \"$dir/serverupdate.cmd\"\n"}});
    const QByteArray signedArchive = Signed(hanging);
    // One round ended by a 500 ms limit, one by Escape with a one-minute limit.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        net.log.clear();
        // Removes the previous round's record; removing a missing file only returns false.
        fs::remove(DataFolder() / "aufrufe.txt");
        // Escape once the updater is seen running; otherwise a limit far shorter than the updater's sleep.
        screen.escape = [&] { return escape && fs::exists(DataFolder() / "aufrufe.txt"); };
        LiveUpdateLimits limits;
        // 500 ms is far shorter than the updater's sleep; with Escape the one-minute limit must
        // not be what ends it.
        limits.checkMs = escape ? 60000 : 500;
        LocalServer server([&](const QByteArray&) { return Ok(signedArchive); });
        EXPECT_FALSE(Update(server, limits));
        // The check was started once in each round.
        EXPECT_EQ(ReadWhole(DataFolder() / "aufrufe.txt"), "-CHECK v:" VELMORA_VERSION "\n");
        // Only the time limit logs the timeout and the missing version; Escape logs neither.
        EXPECT_EQ(net.Logged("  > LiveUpdate hat nicht rechtzeitig geantwortet und wurde beendet."), !escape);
        EXPECT_EQ(net.Logged("  > Keine neue Version verfügbar."), !escape);
        EXPECT_TRUE(net.game.session.pendingProgram.empty());
        EXPECT_FALSE(IsSet(net.game.state.quitRequested));
    }
    // Clears the function, which refers to this test's locals.
    screen.escape = nullptr;
}

// ---- the bug report ---------------------------------------------------------------------------------

TEST(BugReportNetworkTest, TheScriptGetsTheBodyByteForByte) {
    NetGame net;
    // The message carries a line break, which must reach the script unchanged.
    const BugReportFields fields{"Jörg", "j@x.de", "Zeile 1\r\nZeile 2"};
    const SystemFacts facts{"llvmpipe", "Debian GNU/Linux 12"};
    const QByteArray body = QByteArray::fromStdString(BugReportBody(net.game, fields, facts));
    QByteArray received;
    LocalServer server([&](const QByteArray& request) {
        // The body is everything after the blank line that ends the header.
        received = request.mid(request.indexOf("\r\n\r\n") + 4);
        return QByteArray("HTTP/1.1 200 OK\r\n\r\nVELMORA-BUGREPORT-ANTWORT\nsuccess\n");
    });
    // A server without scheme is reached over plain http.
    IniWrite(net.game.folders, kBugReportServerSetting, server.Address());
    net.frontend.forcedAnswer = kResultYes;
    BugReportForm form(net.game);
    EXPECT_TRUE(form.CmdSendClick(fields, facts, net.sockets).sent);
    EXPECT_EQ(received, body);
    // Pins the body at five line feeds.
    EXPECT_EQ(body.count('\n'), 5);
    // The last message shown is the success message.
    EXPECT_EQ(net.frontend.messages.back().text, "Der Bug-Report wurde erfolgreich übermittelt!");
}

} // namespace
} // namespace velmora
