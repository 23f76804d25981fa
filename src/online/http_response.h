// A server's answer as it arrives in pieces: the header up to its empty line, then the body. The body comes
// out as the server meant it: a chunked body without its framing, a plain one byte for byte. A header that
// ends in the middle of one piece, or is split over two, is still one header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct HttpHeader {
    int status = 0;
    // The first line as the server sent it ("HTTP/1.1 404 Not Found"), cut to a length fit for the log and
    // with anything unprintable replaced.
    std::string statusLine;
    // The value of a "Location" header (exactly that name, any case); "Content-Location" is not one.
    std::optional<std::string> location;
    // From "Content-Length: " spelt that way; 0 when the server named none.
    int64_t contentLength = 0;
    bool chunked = false;
};

class HttpResponseParser {
public:
    // More than this is no header the game's servers send.
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

    // Takes the next piece; returns the body bytes it held (none while the header is still coming).
    std::string Feed(std::string_view piece);

    // The header has been read. An answer that does not start with a status line has none: all of it is body.
    bool HeaderDone() const { return state_ != State::Start; }
    bool HasHeader() const { return hasHeader_; }
    const HttpHeader& Header() const { return header_; }
    // A chunked body has seen its last chunk.
    bool BodyComplete() const { return state_ == State::Done; }
    // The answer cannot be read; Error() says why (in German, for the log).
    bool Failed() const { return state_ == State::Failed; }
    const std::string& Error() const { return error_; }

private:
    enum class State { Start, Plain, ChunkSize, ChunkData, ChunkDataEnd, Trailer, Done, Failed };

    void ReadHeader(std::string_view header);
    std::string DecodeChunks();
    bool ReadLine(std::string& line);
    void Fail(std::string reason);

    State state_ = State::Start;
    bool hasHeader_ = false;
    HttpHeader header_;
    std::string buffer_;
    uint64_t chunkLeft_ = 0;
    std::string error_;
};

// A status of 200 … 299: the answer carries what was asked for.
inline bool StatusIsSuccess(int status) {
    return status >= 200 && status <= 299;
}

// The header ends with an empty line: the position just after it, or nothing yet.
std::optional<std::size_t> HeaderEnd(std::string_view data);

} // namespace velmora
