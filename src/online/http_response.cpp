/*
 * Parses a server's answer incrementally: Feed collects pieces in buffer_ while in Start until the
 * "HTTP/1" prefix is confirmed and the header's empty line has arrived, ReadHeader fills header_,
 * and the state then becomes Plain (bytes pass straight through) or runs the chunk states through
 * DecodeChunks and ReadLine. buffer_ holds only bytes not yet consumed. Done and Failed are final:
 * Feed returns nothing in either. The caller reads the header, the error and completion through
 * the accessors after each Feed.
 */
#include "online/http_response.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/cp1252.h"
#include "base/text.h"

namespace velmora {
namespace {

constexpr std::string_view kStatusStart = "HTTP/1";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
// A chunk size line is a handful of hex digits; anything much longer is not one.
constexpr std::size_t kMaxChunkLine = 1024;
// A status line longer than this is shortened for the log.
constexpr std::size_t kMaxStatusLine = 120;
// Sizes beyond this are refused rather than overflowing a counter.
constexpr int64_t kMaxLength = int64_t{1} << 50;

// Digits after the name; reading stops at the first non-digit, and nothing huge gets through.
int64_t LeadingNumber(std::string_view text) {
    text = TrimView(text, " \t");
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // The value is at most 2^50 before multiplying, so value * 10 never overflows int64_t; "
        // 1234abc" gives 1234.
        value = value * 10 + (c - '0');
        if (value > kMaxLength) return kMaxLength;
    }
    return value;
}

std::optional<uint64_t> ChunkSize(std::string_view line) {
    // Chunk extensions after ';' are dropped: "1a;name=x" gives 26.
    line = TrimView(line.substr(0, line.find(';')), " \t");
    uint64_t size = 0;
    // Base 16 accepts no "0x": "0x1a" stops at 'x', the end check fails, and the line is refused,
    // as is an empty one.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    if (line.empty() || error != std::errc() || end != line.data() + line.size() ||
        size > static_cast<uint64_t>(kMaxLength))
        return std::nullopt;
    return size;
}

std::string PrintableLine(std::string_view line) {
    std::string text;
    for (char c : line.substr(0, kMaxStatusLine))
        text += (c >= ' ' && c < 127) ? c : '?';
    return text;
}

} // namespace

std::optional<std::size_t> HeaderEnd(std::string_view data) {
    const std::size_t end = data.find(kHeaderEnd);
    if (end == std::string_view::npos) return std::nullopt;
    return end + kHeaderEnd.size();
}

void HttpResponseParser::Fail(std::string reason) {
    state_ = State::Failed;
    error_ = std::move(reason);
    // Clearing the buffer drops unread bytes; from now on Feed returns nothing.
    buffer_.clear();
}

void HttpResponseParser::ReadHeader(std::string_view header) {
    hasHeader_ = true;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < header.size()) {
        std::size_t lineEnd = header.find(kLineEnd, lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = header.size();
        const std::string_view line = header.substr(lineStart, lineEnd - lineStart);
        // The header handed in ends with the empty line, which has no colon and is skipped below.
        lineStart = lineEnd + kLineEnd.size();
        if (first) {
            first = false;
            header_.statusLine = PrintableLine(line);
            const std::size_t blank = line.find(' ');
            // The number after the first blank: "HTTP/1.1 404 Not Found" gives 404; without a
            // blank the status stays 0.
            if (blank != std::string_view::npos) header_.status = static_cast<int>(LeadingNumber(line.substr(blank)));
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = TrimView(line.substr(colon + 1), " \t");
        // A repeated header overwrites the earlier value, so the last one counts.
        if (EqualsIgnoreCase(name, "location")) header_.location = std::string(value);
        // The length only counts when the server spells it the usual way.
        if (name == "Content-Length") header_.contentLength = LeadingNumber(value);
        if (EqualsIgnoreCase(name, "transfer-encoding") && EqualsIgnoreCase(value, "chunked")) header_.chunked = true;
    }
}

std::string HttpResponseParser::Feed(std::string_view piece) {
    switch (state_) {
    case State::Failed:
    case State::Done:
        return {};
    case State::Plain:
        return std::string(piece);
    case State::Start:
        break;
    // The chunk states: keep decoding with the new bytes.
    default:
        buffer_.append(piece);
        return DecodeChunks();
    }
    buffer_.append(piece);
    // The first bytes may be only the beginning of a status line: wait for enough of them to tell.
    const std::size_t known = std::min(buffer_.size(), kStatusStart.size());
    if (buffer_.compare(0, known, kStatusStart.substr(0, known)) != 0) {
        state_ = State::Plain;
        return std::exchange(buffer_, {});
    }
    const auto end = HeaderEnd(buffer_);
    if (!end) {
        // The size limit applies only while the empty line is still missing.
        if (buffer_.size() > kMaxHeaderBytes) Fail("Der Header der Antwort ist zu lang.");
        return {};
    }
    ReadHeader(std::string_view(buffer_).substr(0, *end));
    // Bytes after the empty line in the same piece are already body and are returned below.
    buffer_.erase(0, *end);
    if (!header_.chunked) {
        state_ = State::Plain;
        return std::exchange(buffer_, {});
    }
    state_ = State::ChunkSize;
    return DecodeChunks();
}

bool HttpResponseParser::ReadLine(std::string& line) {
    const std::size_t end = buffer_.find(kLineEnd);
    if (end == std::string::npos) {
        // The same limit bounds chunk-size lines, the line after each chunk and trailer lines.
        if (buffer_.size() > kMaxChunkLine) Fail("Die Antwort ist falsch in Stücke geteilt.");
        return false;
    }
    line = buffer_.substr(0, end);
    buffer_.erase(0, end + kLineEnd.size());
    return true;
}

std::string HttpResponseParser::DecodeChunks() {
    std::string body;
    std::string line;
    while (true) {
        switch (state_) {
        case State::ChunkSize: {
            if (!ReadLine(line)) return body;
            const auto size = ChunkSize(line);
            if (!size) {
                Fail("Die Antwort ist falsch in Stücke geteilt.");
                return body;
            }
            chunkLeft_ = *size;
            state_ = chunkLeft_ == 0 ? State::Trailer : State::ChunkData;
            break;
        }
        case State::ChunkData: {
            // A chunk may span many pieces; each call takes only what has arrived.
            const std::size_t take = static_cast<std::size_t>(std::min<uint64_t>(chunkLeft_, buffer_.size()));
            body.append(buffer_, 0, take);
            buffer_.erase(0, take);
            chunkLeft_ -= take;
            if (chunkLeft_ > 0) return body;
            state_ = State::ChunkDataEnd;
            break;
        }
        case State::ChunkDataEnd:
            if (!ReadLine(line)) return body;
            // Each chunk's data must be followed by a bare CRLF.
            if (!line.empty()) {
                Fail("Die Antwort ist falsch in Stücke geteilt.");
                return body;
            }
            state_ = State::ChunkSize;
            break;
        case State::Trailer:
            if (!ReadLine(line)) return body;
            if (line.empty()) {
                state_ = State::Done;
                // Anything after the final empty line is dropped.
                buffer_.clear();
                return body;
            }
            // Trailer lines are skipped until the empty line.
            break;
        default:
            // Any other state ends decoding with what was gathered.
            return body;
        }
    }
}

} // namespace velmora
