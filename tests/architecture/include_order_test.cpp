// The source folders keep the order docs/architecture.md declares: no file includes a header of a
// folder above its own or beside it.
#include "architecture/include_order.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmora::test {
namespace {

// The repository root is taken as the parent of the directory VELMORA_TEST_DIR names.
const std::filesystem::path kRoot = std::filesystem::path(VELMORA_TEST_DIR).parent_path();

// A file that cannot be opened yields an empty text, and the order test then fails its level-count
// check.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text has three levels, with two folders on the middle one. The descriptions follow after
// runs of spaces, and a heading comes before the marker.
const std::string kOrder = "# Layers\n"
                           "<!-- include order -->\n"
                           "```text\n"
                           "app                 the program\n"
                           "rules, files        what the game does, what it keeps\n"
                           "base                numbers\n"
                           "```\n";

TEST(IncludeOrderTest, ReadsTheLevelsTopFirst) {
    const LayerOrder order = ReadLayerOrder(kOrder);
    ASSERT_EQ(order.levels.size(), 3u);
    EXPECT_EQ(order.levels[1], (std::vector<std::string>{"rules", "files"}));
    EXPECT_EQ(order.LevelOf("base"), 2);
    EXPECT_EQ(order.LevelOf("nowhere"), -1);
}

TEST(IncludeOrderTest, NamesTheFileOfEveryIncludeAgainstTheOrder) {
    const LayerOrder order = ReadLayerOrder(kOrder);
    const std::vector<SourceText> files = {
        {"app/main.cpp", "#include \"rules/tick.h\"\n#include \"base/numbers.h\"\n#include <string>\n"},
        {"rules/tick.cpp", "#include \"tick.h\"\n#include \"rules/money.h\"\n#include \"base/numbers.h\"\n"},
        {"base/numbers.cpp", "// #include \"app/main.h\" in a comment counts for nothing\n"
                             "  #  include \"rules/tick.h\"\n"},
        {"files/save.cpp", "#include \"rules/tick.h\"\n"},
        {"rules/money.cpp", "#include \"extra/fees.h\"\n"},
        {"extra/fees.cpp", "#include \"base/numbers.h\"\n"},
    };
    EXPECT_EQ(
        IncludeViolations(order, files),
        (std::vector<std::string>{"base/numbers.cpp:2 includes rules/tick.h (base is below rules, files)",
                                  "files/save.cpp:1 includes rules/tick.h (files and rules stand side by side)",
                                  "rules/money.cpp:1 includes extra/fees.h (extra has no place in the include order)",
                                  "extra/fees.cpp: the folder extra has no place in the include order"}));
}

TEST(IncludeOrderTest, TheSourceTreeKeepsTheDeclaredOrder) {
    const LayerOrder order = ReadLayerOrder(ReadText(kRoot / "docs" / "architecture.md"));
    // Requiring more than three levels catches a missing marker or block, which would give an
    // empty order and no violations to report.
    ASSERT_GT(order.levels.size(), 3u) << "docs/architecture.md declares no include order";
    for (const std::string& violation : IncludeViolations(order, ReadSourceTree(kRoot / "src")))
        ADD_FAILURE() << "src/" << violation;
}

} // namespace
} // namespace velmora::test
