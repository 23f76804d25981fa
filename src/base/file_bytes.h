// Reading a whole file into memory, for the readers that parse it afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

enum class FileRead {
    Missing, // there is no such file
    Read,
    Failed // it exists but can't be read, or it is no regular file (a folder of that name)
};

// Reads a regular file whole into `bytes`.
FileRead ReadRegularFile(const std::filesystem::path& file, std::string& bytes);
// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace velmora
