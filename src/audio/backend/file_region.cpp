// Reads a byte region of a file.
#include "audio/backend/file_region.h"

#include <fstream>
#include <system_error>

namespace velmora {

std::optional<std::vector<uint8_t>> ReadFileRegion(const std::filesystem::path& file, uint64_t offset,
                                                   uint64_t length) {
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(file, error);
    // offset >= size also rejects an empty file, and it keeps size - offset below from wrapping.
    if (error || offset >= size) return std::nullopt;
    // Size 1000, offset 200 and length 0 give the 800 bytes from 200 to the end.
    if (length == 0) length = size - offset;
    if (length > size - offset) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(static_cast<std::streamoff>(offset))) return std::nullopt;
    std::vector<uint8_t> bytes(length);
    // A failed seek or a short read yields nothing rather than partial bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length))) return std::nullopt;
    return bytes;
}

} // namespace velmora
