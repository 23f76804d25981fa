/*
 * Tests HttpDownload over a FakeNetwork with a VirtualClock, so the test drives every wait and
 * timeout. Run starts DoDownload and then repeats three steps: deliver notifications, advance the
 * clock by ten units, and call CheckTimeouts, until the download finishes or fails. The download
 * reads the status line and headers, follows redirects within limits, and writes the body to the
 * target file. It reports progress after each piece and calls onFinished once. After any failure
 * it leaves no file and an ErrorText message. Some tests call OnData directly to control exactly
 * what arrives and when.
 */
#include "online/http_download.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "online/fake_network.h"
#include "sim/virtual_clock.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class HttpDownloadTest : public ::testing::Test {
protected:
    testing::FakeNetwork network;
    VirtualClock clock{{2025, 1, 1}, 0};
    fs::path folder = fs::temp_directory_path() / ("velmora_download_" + std::to_string(std::random_device{}()));
    fs::path file = folder / "liveupdate.zip";
    // Members are built in declaration order, so the socket exists before the download that is
    // given it. It is also destroyed after the download.
    std::unique_ptr<TcpSocket> socket = network.NewSocket();
    HttpDownload download{*socket, clock};
    int finished = 0;
    std::vector<std::pair<int64_t, int64_t>> progress;

    void SetUp() override {
        fs::create_directories(folder);
        download.onFinished = [this] { ++finished; };
        download.onProgress = [this](int64_t received, int64_t total) { progress.emplace_back(received, total); };
    }
    void TearDown() override { fs::remove_all(folder); }

    // The caller's waiting loop, bounded.
    void Run(const std::string& url) {
        ASSERT_TRUE(download.DoDownload(url, file));
        // The step bound stops a download that neither finishes nor fails, instead of hanging the
        // test.
        for (int step = 0; step < 10000 && !download.Finished() && !download.Error(); ++step) {
            network.Deliver();
            clock.Advance(10);
            download.CheckTimeouts();
        }
    }
    // Reads the file as raw bytes. An absent file gives an empty string.
    std::string Stored() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The header is split inside a header name, so the parser must join chunks. Progress gives the
// received and announced byte counts per body piece: 2 of 6 after PK, then 6 of 6.
TEST_F(HttpDownloadTest, ABodyIsStoredPieceByPieceWithItsProgress) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\nContent-Len", "gth: 6\r\n\r\nPK", "1234"}};
    Run("http://a.de/velmora/liveupdate.zip");
    EXPECT_FALSE(download.Error()) << download.ErrorText();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stored(), "PK1234");
    EXPECT_EQ(progress, (std::vector<std::pair<int64_t, int64_t>>{{2, 6}, {6, 6}}));
    // The request line carries only the URL's path, followed by the Host header.
    EXPECT_EQ(network.requests[0].substr(0, 42), "GET /velmora/liveupdate.zip HTTP/1.1\r\nHost");
}

// Without Content-Length the total is reported as 0. A URL without a scheme is fetched as plain
// HTTP on port 80.
TEST_F(HttpDownloadTest, WithoutALengthTheProgressHasNoTotal) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\n\r\nPK", "xy"}};
    Run("a.de/x");
    EXPECT_EQ(Stored(), "PKxy");
    EXPECT_EQ(progress.back(), (std::pair<int64_t, int64_t>{4, 0}));
}

// The 301 to another host and port is followed and its own body is dropped. The relative Location
// from b.de then resolves on the same host and port.
TEST_F(HttpDownloadTest, ARedirectInACircleIsAnError) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 301 Moved\r\nLocation: http://b.de:8080/x\r\n\r\nalt"}};
    network.servers["b.de:8080"] = {.answer = {"HTTP/1.1 302 Found\r\nLocation: /neu.zip\r\n\r\n"}};
    Run("http://a.de/liveupdate.zip");
    // b.de answers every request with the same redirect: the second visit to /neu.zip is a circle.
    EXPECT_TRUE(download.Error());
    EXPECT_EQ(download.ErrorText(), "Der Server leitet im Kreis um.");
    // The repeated URL is caught from the Location, so no fourth connection is made.
    EXPECT_EQ(network.connections, (std::vector<std::string>{"a.de:80", "b.de:8080", "b.de:8080"}));
    EXPECT_FALSE(fs::exists(file));
}

// Only the final 200's body is written. The text after the 301 header never reaches the file.
TEST_F(HttpDownloadTest, AChainOfRedirectsEndsAtTheFileAndOnlyItsBodyIsKept) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 301 Moved\r\nLocation: http://b.de/1\r\n\r\nalter Inhalt"}};
    network.servers["b.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\n\r\nPK-b"}};
    Run("http://a.de/liveupdate.zip");
    EXPECT_FALSE(download.Error()) << download.ErrorText();
    EXPECT_EQ(Stored(), "PK-b");
    EXPECT_EQ(finished, 1);
}

// Seven servers each redirect to the next. s0 and five followed redirects make six connections,
// and the sixth redirect fails.
TEST_F(HttpDownloadTest, MoreThanFiveRedirectsAreTooMany) {
    for (int i = 0; i < 7; ++i)
        network.servers["s" + std::to_string(i) + ".de:80"] = {
            .answer = {"HTTP/1.1 302 Found\r\nLocation: http://s" + std::to_string(i + 1) + ".de/\r\n\r\n"}};
    Run("http://s0.de/");
    EXPECT_EQ(download.ErrorText(), "Der Server leitet zu oft um.");
    EXPECT_EQ(network.connections.size(), 6u);
}

// Each stall has its own message: no connect, no answer, a body too slow on an open connection, a
// close before the announced length, and a close without any bytes. A refusal passes on the
// socket's own error text.
TEST_F(HttpDownloadTest, EveryWaitHasItsLimit) {
    struct Case {
        testing::FakeServer server;
        const char* error;
    };
    const Case cases[] = {
        {{.silent = true}, "Der Server nimmt keine Verbindung an."},
        {{.answerSilently = true}, "Der Server antwortet nicht."},
        // Four bytes of a hundred, then nothing: less than the least a server must send in a while.
        {{.answer = {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nPK12"}, .closeAfterAnswer = false},
         "Der Server sendet zu langsam."},
        {{.answer = {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nPK12"}},
         "Die Verbindung brach mitten in der Antwort ab."},
        {{.answer = {}}, "Der Server hat die Verbindung ohne Antwort geschlossen."},
        {{.refuse = true}, "Connection refused"},
    };
    // One download object runs every case, so DoDownload must restart cleanly after a failure.
    for (const Case& c : cases) {
        network.servers["a.de:80"] = c.server;
        Run("http://a.de/x");
        EXPECT_EQ(download.ErrorText(), c.error);
        EXPECT_FALSE(fs::exists(file)) << c.error; // nothing half-written stays
    }
}

// 404, 500 and even 304 fail. The body is neither written nor counted in progress, and the message
// quotes the whole status line.
TEST_F(HttpDownloadTest, AnErrorStatusIsAFailureNotAFile) {
    for (const char* status :
         {"HTTP/1.1 404 Not Found", "HTTP/1.0 500 Internal Server Error", "HTTP/1.1 304 Not Modified"}) {
        network.servers["a.de:80"] = {.answer = {std::string(status) + "\r\nContent-Length: 5\r\n\r\nPK404"}};
        Run("http://a.de/x");
        EXPECT_EQ(download.ErrorText(), std::string("Der Server antwortet mit \"") + status + "\".");
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(progress.empty());
    }
}

// Content-Length ends the download at the announced count although the connection stays open. In
// the chunked case, the zero-size chunk ends it.
TEST_F(HttpDownloadTest, TheWholeBodyEndsTheDownloadWhileTheServerKeepsTheConnection) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nPK", "12xyz"},
                                  .closeAfterAnswer = false};
    Run("http://a.de/x");
    EXPECT_FALSE(download.Error()) << download.ErrorText();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stored(), "PK12"); // nothing beyond the announced length
    network.servers["a.de:80"] = {
        .answer = {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nPK\r\n0\r\n\r\n"},
        .closeAfterAnswer = false};
    Run("http://a.de/x");
    EXPECT_FALSE(download.Error()) << download.ErrorText();
    EXPECT_EQ(Stored(), "PK");
}

// The fake accepts the connection but never answers, so only the direct OnData calls bring bytes.
// Each step moves the clock one second.
TEST_F(HttpDownloadTest, AServerThatDripsIsGivenUp) {
    network.servers["a.de:80"] = {.answerSilently = true};
    ASSERT_TRUE(download.DoDownload("http://a.de/x", file));
    network.Deliver();
    download.OnData("HTTP/1.1 200 OK\r\n\r\nPK");
    // 100 bytes a second, every second: the server is never silent, but far too slow.
    for (int second = 0; second < 30 && !download.Error(); ++second) {
        clock.Advance(1000);
        download.OnData(std::string(100, 'x'));
        download.CheckTimeouts();
    }
    EXPECT_EQ(download.ErrorText(), "Der Server sendet zu langsam.");
    EXPECT_FALSE(fs::exists(file));
}

// The stored file must hold only the downloaded body, not the other writer's text and not a mix of
// the two.
TEST_F(HttpDownloadTest, TheFileIsWrittenAfreshEvenWhenOneAppearsMeanwhile) {
    network.servers["a.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\n\r\nPK-neu"}};
    ASSERT_TRUE(download.DoDownload("http://a.de/x", file));
    std::ofstream(file) << "fremd"; // written by someone else after the download began
    for (int step = 0; step < 100 && !download.Finished(); ++step)
        network.Deliver();
    EXPECT_FALSE(download.Error()) << download.ErrorText();
    EXPECT_EQ(Stored(), "PK-neu");
}

// A relative redirect from HTTPS stays encrypted on the same host and port, and b.de is never
// contacted.
TEST_F(HttpDownloadTest, HttpsIsSpokenEncryptedAndNeverLeftForPlainHttp) {
    network.servers["a.de:443"] = {.answer = {"HTTP/1.1 302 Found\r\nLocation: /neu.zip\r\n\r\n"}};
    network.servers["b.de:80"] = {.answer = {"HTTP/1.1 200 OK\r\n\r\nPK"}};
    Run("https://a.de/x");
    EXPECT_EQ(network.connections, (std::vector<std::string>{"tls:a.de:443", "tls:a.de:443"}));
    EXPECT_EQ(network.requests[1].substr(0, 35), "GET /neu.zip HTTP/1.1\r\nHost: a.de\r\n");
    // A redirect to plain http fails before any connection to the new host is made.
    network.servers["a.de:443"] = {.answer = {"HTTP/1.1 302 Found\r\nLocation: http://b.de/x\r\n\r\n"}};
    network.connections.clear();
    Run("https://a.de/x");
    EXPECT_EQ(download.ErrorText(),
              "Der Server leitet von einer verschlüsselten auf eine unverschlüsselte Verbindung um.");
    EXPECT_EQ(network.connections, std::vector<std::string>{"tls:a.de:443"});
}

// A stale file is deleted as the download starts, so even a refused connection leaves none. An
// unsupported scheme makes DoDownload return false and sets an error.
TEST_F(HttpDownloadTest, AnExistingFileGoesBeforeTheDownloadStarts) {
    std::ofstream(file) << "alt";
    network.servers["a.de:80"] = {.refuse = true};
    Run("http://a.de/x");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(download.DoDownload("ftp://a.de/x", file));
    EXPECT_TRUE(download.Error());
}

} // namespace
} // namespace velmora
