/*
 * Checks the incremental HTTP response parser and the request writers. Feed takes any slice of the
 * answer and returns the body bytes it completed, while HasHeader, Header, BodyComplete and Failed
 * report the state built up so far. The tests require the same header and body however the answer
 * is cut, chunked framing removed, headers read the way the game expects, and oversized or
 * malformed input ending in failure instead of growth. The last test pins the exact bytes of a GET
 * request and of a POST header.
 */
#include "online/http_response.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/http_request.h"

namespace velmora {
namespace {

// Feeds the answer in pieces of every size from 1 up; the outcome must not depend on where it was cut.
struct Fed {
    // One parser per splitting, because the parser carries its state from one Feed call to the
    // next; body collects what each call returned.
    HttpResponseParser parser;
    std::string body;
};
std::vector<Fed> FeedInPieces(const std::string& answer) {
    std::vector<Fed> results;
    // For an answer of n bytes there are n splittings: piece 1 feeds byte by byte, piece n feeds
    // it whole.
    for (std::size_t piece = 1; piece <= answer.size(); ++piece) {
        Fed fed;
        for (std::size_t at = 0; at < answer.size(); at += piece)
            fed.body += fed.parser.Feed(std::string_view(answer).substr(at, piece));
        results.push_back(std::move(fed));
    }
    return results;
}

TEST(HttpResponseTest, HeaderAndBodyComeOutTheSameHoweverTheAnswerIsCut) {
    // The length of 11 is exactly the body: four bytes, a blank and six letters, with no
    // terminating character counted.
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nServer: x\r\n\r\nPK\x03\x04 Inhalt";
    for (const Fed& fed : FeedInPieces(answer)) {
        ASSERT_TRUE(fed.parser.HasHeader());
        EXPECT_EQ(fed.parser.Header().status, 200);
        EXPECT_EQ(fed.parser.Header().contentLength, 11);
        EXPECT_EQ(fed.body, "PK\x03\x04 Inhalt");
    }
}

TEST(HttpResponseTest, ChunkedBodiesLoseTheirFraming) {
    // The second size line carries an extension after ';' that must be skipped, and its six bytes
    // begin with the blank; the trailer line after the zero chunk must not reach the body.
    const std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nPK\x03\x04\r\n6;x=y\r\n "
                               "Teil2\r\n0\r\nX-T: 1\r\n\r\n";
    for (const Fed& fed : FeedInPieces(answer)) {
        EXPECT_EQ(fed.body, "PK\x03\x04 Teil2");
        EXPECT_TRUE(fed.parser.BodyComplete());
        EXPECT_FALSE(fed.parser.Failed());
    }
}

TEST(HttpResponseTest, OddAnswersAreReadAsTheGameExpects) {
    HttpResponseParser lower;
    lower.Feed("HTTP/1.0 302 Found\r\ncontent-length: 5\r\nContent-Location: /alt\r\nLOCATION: neu.zip\r\n\r\n");
    EXPECT_EQ(lower.Header().contentLength, 0); // the length counts only spelt the usual way
    // The capitalised LOCATION is still taken as the target, and Content-Location before it is not
    // mistaken for it.
    EXPECT_EQ(lower.Header().location, "neu.zip");

    HttpResponseParser contentLocation;
    contentLocation.Feed("HTTP/1.1 200 OK\r\nContent-Location: /woanders\r\n\r\n");
    EXPECT_FALSE(contentLocation.Header().location); // not a redirect

    HttpResponseParser huge;
    huge.Feed("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n");
    // The 23 digits exceed int64_t; the test only demands a large positive length, above 2^40.
    EXPECT_GT(huge.Header().contentLength, int64_t{1} << 40); // big, but no overflow into a negative

    HttpResponseParser bare;
    EXPECT_EQ(bare.Feed("PK\x03\x04"), "PK\x03\x04"); // no status line: all of it is body
    EXPECT_FALSE(bare.HasHeader());
}

TEST(HttpResponseTest, BrokenAnswersFailInsteadOfGrowingOrGuessing) {
    HttpResponseParser endless;
    std::string header = "HTTP/1.1 200 OK\r\n";
    // Keeps feeding lines of about a kilobyte with no blank line to end the header, so only the
    // parser's own limit can end it with a failure.
    while (!endless.Failed() && header.size() < 2 * HttpResponseParser::kMaxHeaderBytes) {
        endless.Feed(header);
        header = "X-Fill: " + std::string(1000, 'a') + "\r\n";
    }
    EXPECT_TRUE(endless.Failed());

    HttpResponseParser badChunk;
    // "zz" is no hexadecimal chunk size, so the parser must fail instead of guessing a length.
    badChunk.Feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
    EXPECT_TRUE(badChunk.Failed());
}

TEST(HttpRequestTest, TheRequestsAreWrittenLineByLine) {
    const HttpUrl url{"127.0.0.1", 8080, "/velmora/liveupdate.zip"};
    // The port is not 80, so Host carries it; in the POST below, port 80 leaves Host without a
    // port.
    EXPECT_EQ(GetRequest(url), "GET /velmora/liveupdate.zip HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
                               "User-Agent: Velmora Live-Update\r\nContent-Lenght: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(PostRequestHeader({"www.velmora-spiel.de", 80, "/velmora/bugreport.php"}, 42),
              "POST /velmora/bugreport.php HTTP/1.1\r\nHost: www.velmora-spiel.de\r\n"
              "User-Agent: Velmora Bug-Report\r\ncontent-length: 42\r\nConnection: Close\r\n\r\n");
}

} // namespace
} // namespace velmora
