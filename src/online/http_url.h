// Addresses of the update and bug-report servers: "http://host[:port]/path" or "https://host[:port]/path", as
// the settings and the servers' redirects give them. A host or path that could smuggle a second header line
// into a request is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr uint16_t kHttpPort = 80;
inline constexpr uint16_t kHttpsPort = 443;

struct HttpUrl {
    std::string host;
    uint16_t port = kHttpPort;
    std::string path = "/";
    bool secure = false; // HTTPS: the connection is encrypted and the server's certificate checked
    bool operator==(const HttpUrl&) const = default;
};

// "http://" (any case) may be left out; "https://" asks for an encrypted connection (port 443 unless one is
// given). A URL without a path gets "/". Nothing for an empty or odd host, a port outside 1 … 65535, another
// scheme, or a path with blanks or control characters.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);
// "http://host/path" or "https://host/path", with ":port" when it is not the scheme's own.
std::string UrlText(const HttpUrl& url);
// The Host header's value: the host, with ":port" when it is not the scheme's own.
std::string HostHeader(const HttpUrl& url);
// Where a Location header leads: a value that starts with a scheme is a whole URL, one that starts with "//"
// names another server under the same scheme, any other is a path on the current server (even when it
// holds "//" further on).
std::optional<HttpUrl> ResolveLocation(const HttpUrl& current, std::string_view location);
// A server as the settings name it, "host", "host:port", "https://host" or "https://host:port", with the
// path that the game asks for there. Without a scheme the game speaks plain HTTP, as it always did.
std::optional<HttpUrl> ServerUrl(std::string_view server, std::string_view path);

} // namespace velmora
