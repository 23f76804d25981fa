// Replacing a file without ever destroying the previous one: the new content goes to a temporary
// file beside it, which is renamed over the target in one step. Savegames, INI files, the sound
// bank and the minimap picture are all written this way.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmora {

struct AtomicWriteOptions {
    // The temporary file; empty picks a fresh name beside the target that no other writer uses.
    std::filesystem::path temporary;
    // Flush the content and the folder entry to the disk before answering (savegames); files that
    // are rewritten all the time need not wait for the disk.
    bool flush = true;
    // The new file takes the access rights of the one it replaces (a settings file the player
    // made private stays private).
    bool keepPermissions = false;
};

struct AtomicWriteResult {
    std::error_code error;         // empty when the target holds the new content
    bool temporaryCreated = false; // false: the temporary file could not even be made
    explicit operator bool() const { return !error; }
};

// On failure the target is as it was and the temporary file is gone.
AtomicWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                                      const AtomicWriteOptions& options = {});

} // namespace velmora
