// Unpacking the update archive into its folder, from the bytes whose signature was checked. Every entry must
// land inside that folder: absolute names, "..", drive letters, backslashes and symbolic links are refused,
// and so is an archive with too many or too large entries, or with two entries for the same place (what a
// listing shows must be what lands). A refused archive writes nothing at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class ZipReader;

struct UnpackLimits {
    std::size_t maxEntries = 1000;
    uint64_t maxTotalBytes = uint64_t{256} << 20;
};

// The entry's place below the target folder, or nothing when the name could lead elsewhere.
std::optional<std::filesystem::path> SafeEntryPath(std::string_view name);

struct UnpackResult {
    bool ok = false;
    std::string error; // German, for the log
};

// Writes every entry below target (created when missing), replacing files of the same name.
UnpackResult UnpackArchive(ZipReader& reader, std::string_view archive, const std::filesystem::path& target,
                           UnpackLimits limits = {});

} // namespace velmora
