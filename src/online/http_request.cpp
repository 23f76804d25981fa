/*
 * Builds the raw HTTP/1.1 request texts for the update download and the bug report; each ends with
 * the empty line, and the caller sends a POST body after it.
 */
#include "online/http_request.h"

namespace velmora {
namespace {

constexpr const char* kLineEnd = "\r\n";

} // namespace

std::string GetRequest(const HttpUrl& url) {
    // The path goes in unchanged, so it must already be free of blanks and control characters.
    return "GET " + url.path + " HTTP/1.1" + kLineEnd + "Host: " + HostHeader(url) + kLineEnd +
           "User-Agent: Velmora Live-Update" + kLineEnd + "Content-Lenght: 0" + kLineEnd + "Connection: close" +
           kLineEnd + kLineEnd;
}

std::string PostRequestHeader(const HttpUrl& url, std::size_t bodyLength) {
    return "POST " + url.path + " HTTP/1.1" + kLineEnd + "Host: " + HostHeader(url) + kLineEnd +
           "User-Agent: Velmora Bug-Report" + kLineEnd + "content-length: " + std::to_string(bodyLength) + kLineEnd +
           "Connection: Close" + kLineEnd + kLineEnd;
}

} // namespace velmora
