// Reading a whole file into memory, for the readers that parse it afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace velmora
