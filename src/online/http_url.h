// Addresses of the update and bug-report servers: "http://host[:port]/path", as the settings and the
// servers' redirects give them. Only plain HTTP is spoken; a host or path that could smuggle a second
// header line into a request is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct HttpUrl {
    std::string host;
    uint16_t port = 80;
    std::string path = "/";
    bool operator==(const HttpUrl&) const = default;
};

// "http://" (any case) may be left out; a URL without a path gets "/". Nothing for an empty or odd host, a
// port outside 1 … 65535, another scheme, or a path with blanks or control characters.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);
// "http://host/path", with ":port" when it is not 80.
std::string UrlText(const HttpUrl& url);
// The Host header's value: the host, with ":port" when it is not 80.
std::string HostHeader(const HttpUrl& url);
// Where a Location header leads: a value holding "//" is a whole URL, any other is a path on the current
// server.
std::optional<HttpUrl> ResolveLocation(const HttpUrl& current, std::string_view location);
// A server as the settings name it, "host" or "host:port", with the path that the game asks for there.
std::optional<HttpUrl> ServerUrl(std::string_view server, std::string_view path);

} // namespace velmora
