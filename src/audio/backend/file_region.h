// Reads a byte region of a file: the sound bank keeps its sounds back to back in one file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

// The bytes [offset, offset + length) of the file; length 0 means up to the end of the file.
// Nothing when the file cannot be read, the region is empty or reaches past the end.
std::optional<std::vector<uint8_t>> ReadFileRegion(const std::filesystem::path& file, uint64_t offset, uint64_t length);

} // namespace velmora
