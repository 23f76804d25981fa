#include "online/http_url.h"

#include <algorithm>
#include <charconv>

#include "base/cp1252.h"
#include "base/text.h"

namespace velmora {
namespace {

constexpr std::string_view kScheme = "http://";

bool HostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

// Printable ASCII without blanks: the path goes into the request line as it stands.
bool PathCharacter(char c) {
    return c > ' ' && c < 127;
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
}

// "host" or "host:port".
std::optional<HttpUrl> ParseAuthority(std::string_view authority) {
    HttpUrl url;
    const std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const auto port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        url.port = *port;
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), HostCharacter)) return std::nullopt;
    url.host = std::string(host);
    return url;
}

} // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
    if (url.size() >= kScheme.size() && EqualsIgnoreCase(url.substr(0, kScheme.size()), kScheme))
        url.remove_prefix(kScheme.size());
    else if (url.find("://") != std::string_view::npos)
        return std::nullopt;
    const std::size_t slash = url.find('/');
    auto parsed = ParseAuthority(url.substr(0, slash));
    if (!parsed) return std::nullopt;
    if (slash != std::string_view::npos) parsed->path = std::string(url.substr(slash));
    if (!std::all_of(parsed->path.begin(), parsed->path.end(), PathCharacter)) return std::nullopt;
    return parsed;
}

std::string HostHeader(const HttpUrl& url) {
    return url.port == 80 ? url.host : url.host + ":" + std::to_string(url.port);
}

std::string UrlText(const HttpUrl& url) {
    return std::string(kScheme) + HostHeader(url) + url.path;
}

std::optional<HttpUrl> ResolveLocation(const HttpUrl& current, std::string_view location) {
    location = TrimView(location, " \t");
    if (location.find("//") != std::string_view::npos) return ParseHttpUrl(location);
    // A path given with its leading slash must not end up with two.
    while (!location.empty() && location.front() == '/')
        location.remove_prefix(1);
    return ParseHttpUrl(std::string(kScheme) + HostHeader(current) + "/" + std::string(location));
}

std::optional<HttpUrl> ServerUrl(std::string_view server, std::string_view path) {
    auto url = ParseAuthority(TrimView(server, " \t"));
    if (!url) return std::nullopt;
    url->path = std::string(path.empty() ? "/" : path);
    if (url->path.front() != '/' || !std::all_of(url->path.begin(), url->path.end(), PathCharacter))
        return std::nullopt;
    return url;
}

} // namespace velmora
