// The order of the source folders, as docs/architecture.md declares it, and the includes that go
// against it: a file may include headers of its own folder and of the folders below its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

struct LayerOrder {
    // Top first; the folders of one line stand side by side and include nothing of each other.
    std::vector<std::vector<std::string>> levels;
    // -1 for a folder the order does not name.
    int LevelOf(const std::string& folder) const;
};

// Reads the fenced block that follows the line "<!-- include order -->": one line per level, top first,
// the folders of a level separated by commas, then at least two spaces and what the level holds.
LayerOrder ReadLayerOrder(const std::string& markdown);

struct SourceText {
    std::string path; // relative to src/, for example "core/game.h"
    std::string text;
};

// One line per include against the order: "core/game.h:22 includes shell/settings.h (core is below shell)".
std::vector<std::string> IncludeViolations(const LayerOrder& order, const std::vector<SourceText>& files);

std::vector<SourceText> ReadSourceTree(const std::filesystem::path& src);

} // namespace velmora::test
