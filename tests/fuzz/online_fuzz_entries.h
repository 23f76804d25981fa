// What the fuzzers feed outside bytes into on the network side: a server's answer, and the names and
// signature comment of an update archive. Each traps when a promise of the code is broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "online/http_response.h"
#include "online/http_url.h"
#include "online/update_signature.h"
#include "online/zip_unpack.h"

namespace velmora::fuzz {

// However the answer is cut into pieces, the parser reads the same; its body is never longer than the answer.
inline void ReadHttpResponse(const uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    HttpResponseParser whole;
    const std::string body = whole.Feed(answer);
    HttpResponseParser pieces;
    std::string pieceBody;
    const std::size_t step = size == 0 ? 1 : 1 + data[0] % 7;
    for (std::size_t at = 0; at < size; at += step)
        pieceBody += pieces.Feed(answer.substr(at, step));
    if (body.size() > size || whole.Failed() != pieces.Failed()) __builtin_trap();
    if (!whole.Failed() && body != pieceBody) __builtin_trap();
    if (whole.Header().contentLength < 0) __builtin_trap();
    if (whole.Header().location) {
        const auto next = ResolveLocation({"a.de", 80, "/"}, *whole.Header().location);
        if (next && (next->host.empty() || next->path.empty() || next->path.front() != '/')) __builtin_trap();
    }
}

// An entry name that gets a place stays below the folder; a signature comment parses or is refused.
inline void ReadArchiveNames(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto place = SafeEntryPath(bytes);
    if (place) {
        if (place->is_absolute()) __builtin_trap();
        for (const auto& part : *place)
            if (part == ".." || part.string().find('\\') != std::string::npos) __builtin_trap();
        const std::filesystem::path target = "/ziel/Update";
        const auto joined = (target / *place).lexically_normal();
        if (joined.string().rfind("/ziel/Update/", 0) != 0) __builtin_trap();
    }
    if (const auto split = SplitSignedArchive(bytes); split && split->message.size() >= size) __builtin_trap();
}

} // namespace velmora::fuzz
