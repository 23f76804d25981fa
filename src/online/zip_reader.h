// Reading a ZIP archive entry by entry, from bytes in memory: the very bytes whose signature was checked, never
// a file that could have changed since. The archive is outside input: the reader only reports what the
// archive says; what may be written where is decided by UnpackArchive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ZipEntry {
    std::string name; // as stored, "/" between folders
    uint64_t size = 0;
    bool directory = false;
    bool symlink = false;
};

class ZipReader {
public:
    virtual ~ZipReader() = default;
    // The archive's entries; nothing when it is no readable ZIP archive.
    virtual std::optional<std::vector<ZipEntry>> Open(std::string_view archive) = 0;
    // The index-th entry's data, at most limit bytes; nothing when it cannot be read or is longer.
    virtual std::optional<std::string> Read(std::size_t index, uint64_t limit) = 0;
};

} // namespace velmora
