// One POST to the bug-report script and its answer, over HTTP or HTTPS as the URL says: connect (at most 10
// seconds; an encrypted connection only to a server whose certificate is accepted), send the header and the
// body, read until the server closes (at most 30 seconds), follow a redirect on the same server and under the
// same scheme at most five times. The result is "success", "timeout", "servererror" or the script's own error
// text; why a connection failed goes to the start-up log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Game;
class TcpSocketFactory;
struct HttpUrl;

inline constexpr std::string_view kAnswerMarker = "VELMORA-BUGREPORT-ANTWORT"; // 25 characters
inline constexpr const char* kResultSuccess = "success";
inline constexpr const char* kResultTimeout = "timeout";
inline constexpr const char* kResultServerError = "servererror";

struct WebConnectLimits {
    uint32_t connectMs = 10000;
    uint32_t answerMs = 30000;
    int maxRedirects = 5;
};

std::string WebConnect(Game& game, TcpSocketFactory& sockets, std::string_view body, const HttpUrl& url,
                       WebConnectLimits limits = {});
// The script's answer after the HTTP header: the marker line, then "success" or "error" and its text.
std::string ReadScriptAnswer(std::string_view answer);

} // namespace velmora
