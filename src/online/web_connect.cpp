/*
 * Sends one POST and follows redirects on the same server. ExchangeOnce opens a socket and waits,
 * sleeping and running the frontend's events, for the Exchange handler's phase to leave Connecting
 * and then Sending, and hands back the raw response. WebConnect parses that with
 * HttpResponseParser, repeats the exchange for an allowed Location, and otherwise passes the
 * content to ReadScriptAnswer.
 */
#include "online/web_connect.h"

#include "core/game.h"
#include "online/http_request.h"
#include "online/http_response.h"
#include "online/http_url.h"
#include "online/tcp_socket.h"

namespace velmora {
namespace {

constexpr int kWaitStepMs = 5;
// More than a script's answer ever holds.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;

enum class Phase { Connecting, Sending, Closed, Failed };

// Collects one exchange's notifications.
class Exchange final : public TcpSocketHandler {
public:
    // Connecting becomes Sending on connect, and Closed or Failed on close or error; a close does
    // not undo a failure, nor an error a close.
    Phase phase = Phase::Connecting;
    std::string answer;
    std::string error;
    void OnConnected() override { phase = Phase::Sending; }
    void OnData(std::string_view data) override {
        // A chunk that would carry the answer past 1 MiB is dropped whole.
        if (answer.size() + data.size() <= kMaxAnswerBytes) answer.append(data);
    }
    void OnClosed() override {
        if (phase != Phase::Failed) phase = Phase::Closed;
    }
    void OnError(const std::string& text) override {
        if (phase == Phase::Closed) return;
        phase = Phase::Failed;
        error = text;
    }
};

std::string ExchangeOnce(Game& game, TcpSocketFactory& sockets, std::string_view body, const HttpUrl& url,
                         const WebConnectLimits& limits, std::string& answer) {
    auto socket = sockets.NewSocket();
    Exchange exchange;
    socket->SetHandler(&exchange);
    const auto waitFor = [&](Phase leaving, uint32_t limitMs) {
        const uint32_t start = game.clock.TickCount();
        while (exchange.phase == leaving) {
            // Unsigned subtraction keeps the elapsed time right across a wrap of the tick count.
            if (game.clock.TickCount() - start > limitMs) return false;
            game.clock.Sleep(kWaitStepMs);
            game.frontend.ProcessEvents();
        }
        return true;
    };
    socket->Connect(url.host, url.port, url.secure);
    const bool connected = waitFor(Phase::Connecting, limits.connectMs);
    if (!connected || exchange.phase != Phase::Sending) {
        // The handler is detached before Close because exchange is a local that ends with this
        // function.
        socket->SetHandler(nullptr);
        socket->Close();
        // Why the server could not be reached (a refused certificate among others) is kept in the log.
        if (!exchange.error.empty()) game.startupLog.Write("Bug-Report an " + HostHeader(url) + ": " + exchange.error);
        // Connected in time but not Sending means the connection failed or closed: a server error,
        // not a timeout.
        return connected ? kResultServerError : kResultTimeout;
    }
    socket->Send(PostRequestHeader(url, body.size()));
    socket->Send(body);
    // The wait ends when the phase leaves Sending, by the server closing or by an error.
    const bool answered = waitFor(Phase::Sending, limits.answerMs);
    socket->SetHandler(nullptr);
    socket->Close();
    if (!answered) return kResultTimeout;
    answer = std::move(exchange.answer);
    return "";
}

} // namespace

std::string ReadScriptAnswer(std::string_view answer) {
    // The marker must be followed by a plain LF.
    const std::string marker = std::string(kAnswerMarker) + "\n";
    const std::size_t at = answer.find(marker);
    if (at == std::string_view::npos) return kResultServerError;
    std::string_view rest = answer.substr(at + marker.size());
    const std::size_t lineEnd = rest.find('\n');
    std::string_view status = rest.substr(0, lineEnd);
    // A CR before the LF is dropped, so "success\r\n" also counts.
    if (!status.empty() && status.back() == '\r') status.remove_suffix(1);
    if (status == "success") return kResultSuccess;
    // An error's text is everything after its line; "error" on the last line gives an empty text.
    if (status == "error") return lineEnd == std::string_view::npos ? "" : std::string(rest.substr(lineEnd + 1));
    return kResultServerError;
}

std::string WebConnect(Game& game, TcpSocketFactory& sockets, std::string_view body, const HttpUrl& url,
                       WebConnectLimits limits) {
    HttpUrl target = url;
    for (int redirects = 0;; ++redirects) {
        std::string answer;
        const std::string failure = ExchangeOnce(game, sockets, body, target, limits, answer);
        if (!failure.empty()) return failure;
        HttpResponseParser parser;
        const std::string content = parser.Feed(answer);
        if (parser.HasHeader() && parser.Header().location) {
            // The report goes only to the server the player was told about, and as safely as he was told.
            const auto next = ResolveLocation(target, *parser.Header().location);
            // With five allowed, the sixth exchange, run with redirects at 5, refuses its
            // Location, so at most five are followed.
            if (!next || next->host != target.host || next->port != target.port || next->secure != target.secure ||
                redirects >= limits.maxRedirects)
                return kResultServerError;
            target = *next;
            continue;
        }
        return ReadScriptAnswer(content);
    }
}

} // namespace velmora
