/*
 * Checks how URL texts become HttpUrl values and back. ParseHttpUrl accepts an optional http or
 * https scheme in any case, a host, an optional port and a path, gives port 80 or 443 and path "/"
 * when they are missing, and refuses anything that could not stand in a request line.
 * ResolveLocation turns a redirect's Location against the current URL into the next one, keeping
 * scheme, host and port for bare paths. ServerUrl builds a URL from a settings entry and a fixed
 * path, and UrlText writes a URL back.
 */
#include "online/http_url.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(HttpUrlTest, ParsesWhatTheServersAndSettingsGive) {
    struct Case {
        const char* text;
        // An empty optional means the text must be refused.
        std::optional<HttpUrl> expected;
    };
    const Case cases[] = {
        {"http://www.velmora-spiel.de/velmora/liveupdate.zip",
         HttpUrl{"www.velmora-spiel.de", 80, "/velmora/liveupdate.zip"}},
        {"HTTP://Host.de", HttpUrl{"Host.de", 80, "/"}},
        {"host.de/a", HttpUrl{"host.de", 80, "/a"}},
        {"127.0.0.1:8080/x?y=1", HttpUrl{"127.0.0.1", 8080, "/x?y=1"}},
        {"https://host.de/", HttpUrl{"host.de", 443, "/", true}},
        {"HTTPS://host.de:8443/a", HttpUrl{"host.de", 8443, "/a", true}},
        {"ftp://host.de/", std::nullopt},
        {"host.de/weiter?zu=http://x", HttpUrl{"host.de", 80, "/weiter?zu=http://x"}},
        {"http:///pfad", std::nullopt},                  // no host
        {"http://host.de:0/", std::nullopt},             // no port 0
        {"http://host.de:70000/", std::nullopt},         // beyond 16 bits
        {"http://host.de/a b", std::nullopt},            // a blank would end the request line
        {"http://host.de/a\r\nX-Evil: 1", std::nullopt}, // nor may a line break smuggle in a header
        {"http://ho st/", std::nullopt},
    };
    // Streaming the text names the failing case in the output.
    for (const Case& c : cases)
        EXPECT_EQ(ParseHttpUrl(c.text), c.expected) << c.text;
}

TEST(HttpUrlTest, LocationIsAWholeUrlOrAPathOnTheSameServer) {
    const HttpUrl current{"a.de", 8080, "/velmora/liveupdate.zip"};
    // Blanks around the Location are trimmed before it is parsed as a whole URL.
    EXPECT_EQ(ResolveLocation(current, " http://b.de/neu.zip "), (HttpUrl{"b.de", 80, "/neu.zip"}));
    // A name without a leading slash is put at the server's root, not beside the current file:
    // "neu.zip" gives "/neu.zip", not "/velmora/neu.zip".
    EXPECT_EQ(ResolveLocation(current, "neu.zip"), (HttpUrl{"a.de", 8080, "/neu.zip"}));
    EXPECT_EQ(ResolveLocation(current, "/dateien/neu.zip"), (HttpUrl{"a.de", 8080, "/dateien/neu.zip"}));
    // UrlText writes 8080 because it is not the scheme's default port; below, 443 under https is
    // left out.
    EXPECT_EQ(UrlText(*ResolveLocation(current, "x")), "http://a.de:8080/x");
    // "//" inside a path is still a path; at the start it names another server under the same scheme.
    EXPECT_EQ(ResolveLocation(current, "/dateien//neu.zip"), (HttpUrl{"a.de", 8080, "/dateien//neu.zip"}));
    EXPECT_EQ(ResolveLocation(current, "neu.zip?von=http://b.de"), (HttpUrl{"a.de", 8080, "/neu.zip?von=http://b.de"}));
    const HttpUrl secure{"a.de", 443, "/x", true};
    // A Location starting with "//" keeps the current scheme, so https and its port 443 carry over
    // to the other host.
    EXPECT_EQ(ResolveLocation(secure, "//b.de/y"), (HttpUrl{"b.de", 443, "/y", true}));
    EXPECT_EQ(ResolveLocation(secure, "y"), (HttpUrl{"a.de", 443, "/y", true}));
    EXPECT_EQ(UrlText(secure), "https://a.de/x");
}

TEST(HttpUrlTest, ServersFromTheSettingsTakeAnOptionalPort) {
    EXPECT_EQ(ServerUrl("127.0.0.1:4567", "/velmora/liveupdate.zip"),
              (HttpUrl{"127.0.0.1", 4567, "/velmora/liveupdate.zip"}));
    // Surrounding blanks are trimmed, and with no port given the port is 80.
    EXPECT_EQ(ServerUrl(" mirror.de ", "/liveupdate.zip"), (HttpUrl{"mirror.de", 80, "/liveupdate.zip"}));
    EXPECT_EQ(ServerUrl("https://mirror.de", "/a"), (HttpUrl{"mirror.de", 443, "/a", true}));
    EXPECT_EQ(ServerUrl("https://127.0.0.1:4443", "/a"), (HttpUrl{"127.0.0.1", 4443, "/a", true}));
    // A path in the setting is refused; the path always comes from the caller.
    EXPECT_EQ(ServerUrl("https://mirror.de/pfad", "/a"), std::nullopt);
    EXPECT_EQ(ServerUrl("mirror.de:x", "/a"), std::nullopt);
    // An empty setting gives no URL at all.
    EXPECT_EQ(ServerUrl("", "/a"), std::nullopt);
}

} // namespace
} // namespace velmora
