// Programme files (".vid") and temporary folders for the television's tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora::testing {

// Entries as the packer writes them; `length` overrides the stated data length (for damaged files).
struct VidEntry {
    std::string name; // Windows-1252 bytes
    std::string data;
    bool statedLength = false;
    int32_t length = 0;
};

inline void PutInt32(std::string& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

inline std::string VidBytes(const std::vector<VidEntry>& entries, std::string signature = "VP") {
    std::string bytes = std::move(signature);
    for (const VidEntry& entry : entries) {
        bytes.push_back(static_cast<char>(entry.name.size()));
        bytes += entry.name;
        PutInt32(bytes, entry.statedLength ? entry.length : static_cast<int32_t>(entry.data.size()));
        bytes += entry.data;
    }
    return bytes;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted; empty when it does not exist.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchRoot {
public:
    ScratchRoot() {
        root_ = std::filesystem::temp_directory_path() / ("velmora_tv_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_);
    }
    ~ScratchRoot() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;
    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
};

} // namespace velmora::testing
