// What the fuzzers feed outside bytes into on the network side: a server's answer, the names and signature
// comment of an update archive, and the manifest inside that comment. Each traps when a promise of the code
// is broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "online/http_response.h"
#include "online/http_url.h"
#include "online/update_manifest.h"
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

// Takes every signature as genuine, so that the fuzzer reaches what comes after it.
class AnySignature final : public SignatureVerifier {
public:
    bool Verify(std::string_view, const Ed25519Signature&, const Ed25519PublicKey&) override { return true; }
};

// A manifest that reads is written back byte for byte; versions compare the same both ways round; an archive
// passes only with a manifest that reads and names a newer version for this game, not yet expired.
inline void ReadUpdateManifest(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view running = "1.2.3";
    const CalendarDate today{2025, 6, 1};
    if (const auto manifest = ParseUpdateManifest(bytes)) {
        if (UpdateManifestText(*manifest) != bytes) __builtin_trap();
        const ManifestCheck check = CheckUpdateManifest(*manifest, running, today);
        if (check.ok && (CompareVersions(manifest->version, running) <= 0 || manifest->product != kUpdateProduct))
            __builtin_trap();
    }
    const std::size_t bar = bytes.find('|');
    if (bar != std::string_view::npos) {
        const std::string_view a = bytes.substr(0, bar), b = bytes.substr(bar + 1);
        if (CompareVersions(a, b) != -CompareVersions(b, a)) __builtin_trap();
    }
    AnySignature verifier;
    const ArchiveCheck check = CheckUpdateArchive(bytes, std::string(64, 'a'), verifier, running, today);
    if (check.ok) {
        const auto split = SplitSignedArchive(bytes);
        if (!split) __builtin_trap();
        const auto manifest = ParseUpdateManifest(split->manifestText);
        if (!manifest || CompareVersions(manifest->version, running) <= 0) __builtin_trap();
    }
}

} // namespace velmora::fuzz
