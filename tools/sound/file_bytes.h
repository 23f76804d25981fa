// Reads a whole file into memory as bytes, for the decoders of the sound tools.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_bytes.h"

namespace velmora::sound {

inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return {bytes->begin(), bytes->end()};
}

} // namespace velmora::sound
