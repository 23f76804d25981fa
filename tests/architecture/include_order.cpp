/*
 * These helpers parse the layer order from the fenced block of a markdown file and check every
 * quoted include in the source texts against it. ReadLayerOrder fills LayerOrder.levels with the
 * top level first. IncludeViolations looks up each file's top folder and each include's top folder
 * with LevelOf, and reports an include unless it points to a folder further down the list.
 * ReadSourceTree supplies the source texts with paths relative to src/.
 */
#include "architecture/include_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace velmora::test {
namespace {

std::string Trim(const std::string& text) {
    // Carriage returns are trimmed as well, so files with CR LF line ends parse like the others.
    // An all-blank text yields an empty string.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Only the first path part counts, so "core/game.h" gives "core" and a bare "tick.h" gives an
// empty string.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string Names(const std::vector<std::string>& folders) {
    std::string text;
    for (const auto& folder : folders)
        text += (text.empty() ? "" : ", ") + folder;
    return text;
}

} // namespace

// A folder's level is the index of the first line that lists it. A higher index means a lower
// level.
int LayerOrder::LevelOf(const std::string& folder) const {
    for (std::size_t level = 0; level < levels.size(); ++level)
        if (std::find(levels[level].begin(), levels[level].end(), folder) != levels[level].end())
            return static_cast<int>(level);
    return -1;
}

LayerOrder ReadLayerOrder(const std::string& markdown) {
    LayerOrder order;
    std::istringstream lines(markdown);
    std::string line;
    // Up to the marker, then to the opening of the block.
    while (std::getline(lines, line) && Trim(line) != "<!-- include order -->")
        continue;
    while (std::getline(lines, line) && Trim(line).rfind("```", 0) != 0)
        continue;
    while (std::getline(lines, line) && Trim(line).rfind("```", 0) != 0) {
        // The folders end where the description starts: at two spaces.
        const std::string names = Trim(line.substr(0, line.find("  ", line.find_first_not_of(' '))));
        if (names.empty()) continue;
        std::vector<std::string> level;
        std::istringstream parts(names);
        std::string part;
        while (std::getline(parts, part, ','))
            level.push_back(Trim(part));
        order.levels.push_back(level);
    }
    return order;
}

std::vector<std::string> IncludeViolations(const LayerOrder& order, const std::vector<SourceText>& files) {
    // Only quoted includes at the start of a line, after optional whitespace, match. Angle-bracket
    // includes and includes behind "//" do not.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    for (const auto& file : files) {
        const std::string folder = FolderOf(file.path);
        const int level = order.LevelOf(folder);
        // A file in an unknown folder is reported once, and its includes are not checked.
        if (level < 0) {
            violations.push_back(file.path + ": the folder " + folder + " has no place in the include order");
            continue;
        }
        std::istringstream lines(file.text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            const std::string targetFolder = FolderOf(target);
            // A name without a folder is a header beside the file or one the build generates for it.
            if (targetFolder.empty() || targetFolder == folder) continue;
            const int targetLevel = order.LevelOf(targetFolder);
            // An include of a lower level passes. An unknown folder has level -1, so together with
            // the same level and a higher level it falls through to be reported.
            if (targetLevel > level) continue;
            const std::string why = targetLevel < 0        ? targetFolder + " has no place in the include order"
                                    : targetLevel == level ? folder + " and " + targetFolder + " stand side by side"
                                                           : folder + " is below " + Names(order.levels[targetLevel]);
            violations.push_back(file.path + ":" + std::to_string(number) + " includes " + target + " (" + why + ")");
        }
    }
    return violations;
}

std::vector<SourceText> ReadSourceTree(const std::filesystem::path& src) {
    std::vector<SourceText> files;
    // Only regular .h, .cpp and .c files are read. Their paths use forward slashes relative to
    // src, and sorting them makes the order of the violations stable.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".c")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().lexically_relative(src).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

} // namespace velmora::test
