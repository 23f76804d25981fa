/*
 * Parses and prints the game's server addresses. ParseHttpUrl and ServerUrl share TakeScheme,
 * ParseAuthority and the path check; ResolveLocation turns a redirect target back into URL text
 * and parses it again, so it passes the same checks. HostHeader and UrlText leave out the scheme's
 * own port, giving one text per address for the Host header and for comparing redirects.
 */
#include "online/http_url.h"

#include <algorithm>
#include <charconv>

#include "base/cp1252.h"
#include "base/text.h"

namespace velmora {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

bool HostCharacter(char c) {
    // No ':', '@' or '[', so user names and bracketed addresses are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

// Printable ASCII without blanks: the path goes into the request line as it stands.
bool PathCharacter(char c) {
    // Bytes of 127 and above fail whether char is signed or not.
    return c > ' ' && c < 127;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Takes a leading "http://" or "https://" off the text; nothing when it starts with another scheme.
std::optional<bool> TakeScheme(std::string_view& text) {
    if (StartsWithIgnoringCase(text, kHttps)) {
        text.remove_prefix(kHttps.size());
        return true;
    }
    if (StartsWithIgnoringCase(text, kHttp)) {
        text.remove_prefix(kHttp.size());
        return false;
    }
    const std::size_t scheme = text.find("://");
    if (scheme != std::string_view::npos && text.find('/') > scheme) return std::nullopt;
    // No scheme at all means plain HTTP.
    return false;
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end check refuses "80x"; "-1" parses but fails the range.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
}

// "host" or "host:port".
std::optional<HttpUrl> ParseAuthority(std::string_view authority, bool secure) {
    HttpUrl url;
    url.secure = secure;
    url.port = secure ? kHttpsPort : kHttpPort;
    // The first colon splits: "h:1:2" gives the port text "1:2", which is refused.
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

std::string_view SchemeOf(const HttpUrl& url) {
    return url.secure ? kHttps : kHttp;
}

} // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
    const auto secure = TakeScheme(url);
    if (!secure) return std::nullopt;
    // The path begins at the first slash; a query stays part of it.
    const std::size_t slash = url.find('/');
    auto parsed = ParseAuthority(url.substr(0, slash), *secure);
    if (!parsed) return std::nullopt;
    if (slash != std::string_view::npos) parsed->path = std::string(url.substr(slash));
    if (!std::all_of(parsed->path.begin(), parsed->path.end(), PathCharacter)) return std::nullopt;
    return parsed;
}

std::string HostHeader(const HttpUrl& url) {
    const uint16_t own = url.secure ? kHttpsPort : kHttpPort;
    // Example: HTTPS on 8443 gives "host:8443", on 443 just "host".
    return url.port == own ? url.host : url.host + ":" + std::to_string(url.port);
}

std::string UrlText(const HttpUrl& url) {
    return std::string(SchemeOf(url)) + HostHeader(url) + url.path;
}

std::optional<HttpUrl> ResolveLocation(const HttpUrl& current, std::string_view location) {
    location = TrimView(location, " \t");
    if (StartsWithIgnoringCase(location, kHttp) || StartsWithIgnoringCase(location, kHttps))
        return ParseHttpUrl(location);
    if (location.starts_with("//"))
        return ParseHttpUrl(std::string(SchemeOf(current)) + std::string(location.substr(2)));
    // A path given with its leading slash must not end up with two.
    while (!location.empty() && location.front() == '/')
        location.remove_prefix(1);
    return ParseHttpUrl(std::string(SchemeOf(current)) + HostHeader(current) + "/" + std::string(location));
}

std::optional<HttpUrl> ServerUrl(std::string_view server, std::string_view path) {
    server = TrimView(server, " \t");
    const auto secure = TakeScheme(server);
    if (!secure) return std::nullopt;
    auto url = ParseAuthority(server, *secure);
    if (!url) return std::nullopt;
    // An empty path becomes "/"; a path without a leading slash is refused.
    url->path = std::string(path.empty() ? "/" : path);
    if (url->path.front() != '/' || !std::all_of(url->path.begin(), url->path.end(), PathCharacter))
        return std::nullopt;
    return url;
}

} // namespace velmora
