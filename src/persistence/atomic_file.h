// Replacing a file without ever destroying the previous one: the new content goes to a temporary
// file, which is flushed to disk and then renamed over the target in one step.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmora {

struct AtomicWriteResult {
    std::error_code error;         // empty when the target holds the new content
    bool temporaryCreated = false; // false: the temporary file could not even be made
    explicit operator bool() const { return !error; }
};

// On failure the target is as it was and the temporary file is gone.
AtomicWriteResult WriteFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                      std::string_view content);

} // namespace velmora
