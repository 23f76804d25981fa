// One file fetched over HTTP or HTTPS into a fresh local file: the live update's download. It reports its
// course through three callbacks (the request went out, a piece of body was stored, the download ended) and
// an error flag that the waiting caller watches. Redirects are followed a few times, never in a circle and
// never from HTTPS to plain HTTP; a server that stops answering, or drips its answer too slowly, is given up;
// an answer other than 2xx and a body cut short are errors, not files. The download ends as soon as the
// announced length has arrived, whether or not the server closes the connection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "online/http_response.h"
#include "online/http_url.h"
#include "online/tcp_socket.h"

namespace velmora {

class Clock;

struct DownloadLimits {
    uint32_t connectMs = 15000; // until the server has accepted the connection
    uint32_t idleMs = 20000;    // without a single byte from the server
    uint32_t totalMs = 600000;  // for the whole download
    // The least a server must send in each such span once it has begun to answer.
    uint32_t rateWindowMs = 10000;
    int64_t minBytesPerWindow = 1024;
    int maxRedirects = 5;
    int64_t maxBytes = int64_t{64} << 20; // an update archive is far smaller
};

class HttpDownload final : public TcpSocketHandler {
public:
    HttpDownload(TcpSocket& socket, Clock& clock, DownloadLimits limits = {});
    ~HttpDownload() override;
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    std::function<void()> onStart;
    // Bytes of body stored so far, and the announced length (0 when none was announced).
    std::function<void(int64_t received, int64_t total)> onProgress;
    // Once per download: the whole body has arrived or the server has closed the connection.
    std::function<void()> onFinished;

    // Starts a download; false (with Error()) when the URL cannot be fetched. An existing destination is
    // deleted first, so a download that receives nothing leaves no file behind.
    bool DoDownload(std::string_view url, const std::filesystem::path& destination);
    void AbortDownload();
    // The waiting caller asks now and then; a server that stays silent too long counts as an error.
    void CheckTimeouts();

    bool Error() const { return !errorText_.empty(); }
    const std::string& ErrorText() const { return errorText_; }
    bool Finished() const { return finished_; }

    void OnConnected() override;
    void OnData(std::string_view data) override;
    void OnClosed() override;
    void OnError(const std::string& text) override;

private:
    void Connect(const HttpUrl& url);
    bool FollowRedirect(const std::string& location);
    bool Store(std::string body);
    bool BodyComplete() const;
    void Fail(std::string text);
    void Finish();
    uint32_t Since(uint32_t moment) const;

    TcpSocket& socket_;
    Clock& clock_;
    DownloadLimits limits_;
    HttpUrl url_;
    std::filesystem::path destination_;
    std::ofstream file_;
    HttpResponseParser parser_;
    std::set<std::string> visited_;
    int redirects_ = 0;
    bool connected_ = false;
    bool finished_ = false;
    bool gotBytes_ = false;
    int64_t received_ = 0;
    uint32_t started_ = 0;
    uint32_t lastActivity_ = 0;
    uint32_t windowStart_ = 0;
    int64_t windowBytes_ = 0;
    std::string errorText_;
};

} // namespace velmora
