/*
 * Fetches one URL into a local file as a TcpSocketHandler: DoDownload resets the state and calls
 * Connect, and the socket then drives OnConnected (sends the GET), OnData (feeds the parser,
 * follows a redirect or stores body bytes) and OnClosed or OnError. A redirect calls Connect again
 * on the same socket; that resets the per-connection fields but keeps started_, redirects_ and
 * visited_, so the limits cover the whole chain. Fail records the text, closes the socket and
 * deletes the file; Finish closes the file and raises onFinished. The caller must poll
 * CheckTimeouts, since no callback arrives from a silent server.
 */
#include "online/http_download.h"

#include "core/clock.h"
#include "online/http_request.h"

namespace fs = std::filesystem;

namespace velmora {

HttpDownload::HttpDownload(TcpSocket& socket, Clock& clock, DownloadLimits limits)
    : socket_(socket), clock_(clock), limits_(limits) {
    // The destructor unregisters before closing, so a close notice raised during Close does not
    // reach an object being destroyed.
    socket_.SetHandler(this);
}

HttpDownload::~HttpDownload() {
    socket_.SetHandler(nullptr);
    socket_.Close();
}

bool HttpDownload::DoDownload(std::string_view url, const fs::path& destination) {
    errorText_.clear();
    finished_ = false;
    redirects_ = 0;
    visited_.clear();
    destination_ = destination;
    file_.close();
    std::error_code ignored;
    fs::remove(destination_, ignored);
    // Taken before the URL is parsed and never reset by Connect, so totalMs spans every redirect.
    started_ = clock_.TickCount();
    const auto parsed = ParseHttpUrl(url);
    if (!parsed) {
        Fail("Die Adresse \"" + std::string(url) + "\" ist ungültig.");
        return false;
    }
    // The first address is recorded too, so a redirect back to it counts as a circle.
    visited_.insert(UrlText(*parsed));
    Connect(*parsed);
    // True only means the connection was started; success or failure arrives later through the
    // callbacks.
    return true;
}

void HttpDownload::Connect(const HttpUrl& url) {
    url_ = url;
    // Each connection's answer starts over with its own status line, so a redirect needs a fresh
    // parser.
    parser_ = HttpResponseParser();
    file_.close();
    connected_ = false;
    gotBytes_ = false;
    received_ = 0;
    windowBytes_ = 0;
    lastActivity_ = clock_.TickCount();
    socket_.Close();
    socket_.Connect(url_.host, url_.port, url_.secure);
}

void HttpDownload::AbortDownload() {
    socket_.Close();
    file_.close();
}

uint32_t HttpDownload::Since(uint32_t moment) const {
    // Example: started at 0xFFFFFF00, now 0x00000100; the unsigned difference is 0x200, i.e. 512
    // ticks.
    return clock_.TickCount() - moment; // the tick counter wraps; the difference does not care
}

void HttpDownload::CheckTimeouts() {
    if (finished_ || Error()) return;
    if (Since(started_) > limits_.totalMs)
        Fail("Der Download dauert zu lange.");
    else if (!connected_ && Since(lastActivity_) > limits_.connectMs)
        Fail("Der Server nimmt keine Verbindung an.");
    else if (connected_ && Since(lastActivity_) > limits_.idleMs)
        Fail("Der Server antwortet nicht.");
    else if (gotBytes_ && Since(windowStart_) >= limits_.rateWindowMs) {
        // A server that sends a byte now and then is as good as a silent one.
        if (windowBytes_ < limits_.minBytesPerWindow) {
            Fail("Der Server sendet zu langsam.");
            return;
        }
        windowStart_ = clock_.TickCount();
        windowBytes_ = 0;
    }
}

void HttpDownload::OnConnected() {
    if (finished_ || Error()) return;
    connected_ = true;
    lastActivity_ = clock_.TickCount();
    socket_.Send(GetRequest(url_));
    if (onStart) onStart();
}

void HttpDownload::OnData(std::string_view data) {
    if (finished_ || Error()) return;
    lastActivity_ = clock_.TickCount();
    // The window begins at the first byte, not at the connection, so the wait for that first byte
    // falls under idleMs alone.
    if (!gotBytes_) windowStart_ = lastActivity_;
    gotBytes_ = true;
    windowBytes_ += static_cast<int64_t>(data.size());
    // Read before Feed, so the header checks run once, on the piece that completes the header.
    const bool hadHeader = parser_.HeaderDone();
    std::string body = parser_.Feed(data);
    if (parser_.Failed()) {
        Fail(parser_.Error());
        return;
    }
    // HasHeader rather than HeaderDone: an answer without a status line has no header, skips these
    // checks and is stored as body.
    if (!hadHeader && parser_.HasHeader()) {
        const HttpHeader& header = parser_.Header();
        // Location is checked before the status, so any answer carrying it is followed whatever
        // its code.
        if (header.location) {
            FollowRedirect(*header.location);
            return;
        }
        // An error page is no file.
        if (!StatusIsSuccess(header.status)) {
            Fail("Der Server antwortet mit \"" + header.statusLine + "\".");
            return;
        }
    }
    // A false Store has already called Fail.
    if (parser_.HeaderDone() && !body.empty() && !Store(std::move(body))) return;
    // The answer is complete: nothing more is waited for, even when the server keeps the connection open.
    if (parser_.HeaderDone() && BodyComplete()) {
        socket_.Close();
        Finish();
    }
}

bool HttpDownload::BodyComplete() const {
    const HttpHeader& header = parser_.Header();
    if (header.chunked) return parser_.BodyComplete();
    // A length of 0 means none was announced, so even an announced empty body waits for the close.
    return header.contentLength > 0 && received_ >= header.contentLength;
}

bool HttpDownload::FollowRedirect(const std::string& location) {
    const auto next = ResolveLocation(url_, location);
    if (!next) {
        Fail("Der Server leitet auf eine ungültige Adresse um.");
        return false;
    }
    // With maxRedirects 5, the sixth redirect makes redirects_ 6 and fails.
    if (++redirects_ > limits_.maxRedirects) {
        Fail("Der Server leitet zu oft um.");
        return false;
    }
    if (url_.secure && !next->secure) {
        Fail("Der Server leitet von einer verschlüsselten auf eine unverschlüsselte Verbindung um.");
        return false;
    }
    if (!visited_.insert(UrlText(*next)).second) {
        Fail("Der Server leitet im Kreis um.");
        return false;
    }
    Connect(*next);
    return true;
}

bool HttpDownload::Store(std::string body) {
    // Bytes beyond the announced length belong to no file.
    const int64_t length = parser_.Header().contentLength;
    if (!parser_.Header().chunked && length > 0 && received_ + static_cast<int64_t>(body.size()) > length)
        body.resize(static_cast<std::size_t>(length - received_));
    if (received_ + static_cast<int64_t>(body.size()) > limits_.maxBytes) {
        Fail("Die Datei ist zu groß.");
        return false;
    }
    // Always a fresh file: whatever lay there before is never appended to.
    if (!file_.is_open()) file_.open(destination_, std::ios::binary | std::ios::trunc);
    file_.write(body.data(), static_cast<std::streamsize>(body.size()));
    if (!file_) {
        Fail("Die Datei konnte nicht geschrieben werden.");
        return false;
    }
    received_ += static_cast<int64_t>(body.size());
    if (onProgress) onProgress(received_, parser_.Header().contentLength);
    return true;
}

void HttpDownload::OnClosed() {
    if (finished_) return;
    if (!Error()) {
        const HttpHeader& header = parser_.Header();
        if (!gotBytes_)
            Fail("Der Server hat die Verbindung ohne Antwort geschlossen.");
        else if ((header.chunked && !parser_.BodyComplete()) ||
                 (header.contentLength > 0 && received_ < header.contentLength))
            Fail("Die Verbindung brach mitten in der Antwort ab.");
    }
    // An error already recorded still reaches Finish, so onFinished also follows a failed download
    // once the socket reports the close.
    Finish();
}

void HttpDownload::OnError(const std::string& text) {
    if (finished_ || Error()) return;
    // An empty socket message gets a general text, because an empty errorText_ would mean "no
    // error".
    Fail(text.empty() ? "Verbindungsfehler." : text);
}

void HttpDownload::Fail(std::string text) {
    errorText_ = std::move(text);
    socket_.Close();
    file_.close();
    // A download that failed leaves nothing half-written behind.
    std::error_code ignored;
    // destination_ is empty only before the first DoDownload.
    if (!destination_.empty()) fs::remove(destination_, ignored);
}

void HttpDownload::Finish() {
    // The stream writes in its own pieces; a failure of the last one shows when the file is closed.
    if (file_.is_open()) {
        file_.close();
        // The first error text is kept; a close failure only counts when nothing failed before.
        if (!file_ && !Error()) Fail("Die Datei konnte nicht geschrieben werden.");
    }
    finished_ = true;
    if (onFinished) onFinished();
}

} // namespace velmora
