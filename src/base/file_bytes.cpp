/*
 * Reads a file whole into memory after checking that it is a regular file, keeping a missing file
 * apart from one that exists but cannot be read; ReadWholeFile collapses both failures into
 * nullopt.
 */
#include "base/file_bytes.h"

#include <fstream>
#include <iterator>

namespace velmora {

namespace fs = std::filesystem;

FileRead ReadRegularFile(const fs::path& file, std::string& bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Checked before ec, so a missing file reads as Missing.
    if (status.type() == fs::file_type::not_found) return FileRead::Missing;
    if (ec || status.type() != fs::file_type::regular) return FileRead::Failed;
    std::ifstream in(file, std::ios::binary);
    if (!in) return FileRead::Failed;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? FileRead::Failed : FileRead::Read;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::string bytes;
    if (ReadRegularFile(file, bytes) != FileRead::Read) return std::nullopt;
    return bytes;
}

} // namespace velmora
