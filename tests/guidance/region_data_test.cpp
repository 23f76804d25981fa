/*
 * Checks that ReadRegionData turns a little-endian byte block, a 32-byte header followed by
 * 16-byte rectangles, into a list of rectangles, or refuses it with a message naming the reason.
 * Block builds each input from a Header and a list of RegionRect values. Cases pairs every input
 * with either the rectangles expected back or a fragment of the refusal text, and the first test
 * walks through all of them. The second test checks the messages LoadRegionFile gives for a
 * missing file and for a folder.
 */
#include "guidance/region_data.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Writes the least significant byte first, so 0x01020304 becomes the bytes 04 03 02 01; signed
// fields are cast to uint32_t first, so -1 comes out as four 0xFF bytes.
void PutUint32(std::string& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The defaults describe a well-formed header: a stated size of 32, which is exactly the eight
// four-byte fields Block writes, and type 1, the only type any case expects to be read.
struct Header {
    uint32_t size = 32;
    uint32_t type = 1;
    uint32_t count = 0;
    uint32_t regionSize = 0;
    RegionRect bound{};
};

// Keeps Block from padding a stated size such as 0x7FFFFFF0 out to about two gigabytes; sizes
// below 32 are never padded either, since the header is already 32 bytes long.
constexpr uint32_t kLongestPaddedHeader = 256;

// A region data block; the count is the number of rectangles unless the header says otherwise.
std::string Block(Header header, std::initializer_list<RegionRect> rectangles, bool keepCount = false) {
    if (!keepCount) header.count = static_cast<uint32_t>(rectangles.size());
    std::string bytes;
    for (uint32_t value : {header.size, header.type, header.count, header.regionSize})
        PutUint32(bytes, value);
    for (int32_t value : {header.bound.left, header.bound.top, header.bound.right, header.bound.bottom})
        PutUint32(bytes, static_cast<uint32_t>(value));
    // A longer header is padded; a header size beyond the data is left as a lie.
    if (header.size > bytes.size() && header.size <= kLongestPaddedHeader) bytes.resize(header.size, '\0');
    // Rectangles follow the padded header, so with a stated size of 48 the first one starts at
    // byte 48, not 32.
    for (const RegionRect& rect : rectangles)
        for (int32_t value : {rect.left, rect.top, rect.right, rect.bottom})
            PutUint32(bytes, static_cast<uint32_t>(value));
    return bytes;
}

struct RegionCase {
    const char* name;
    std::string bytes;
    std::vector<RegionRect> expected; // empty: refused
    const char* reasonPart = "";
};

constexpr RegionRect kPanel{10, 20, 110, 70};
constexpr int32_t kLimit = kRegionCoordinateLimit;

std::vector<RegionCase> Cases() {
    const std::string good = Block({}, {kPanel});
    // A count-two block with one rectangle is 48 bytes; cut to 40, it leaves half a rectangle
    // after the header, which counts as none.
    const std::string countTwoAndAHalfRectangle = Block({.count = 2}, {kPanel}, true).substr(0, 40);
    std::string partRectangleAfterTheLast = Block({.count = 1}, {kPanel, kPanel}, true);
    // Two rectangles with count 1 make 64 bytes; trimming 8 leaves one whole rectangle and half of
    // another after it, which the reader ignores.
    partRectangleAfterTheLast.resize(partRectangleAfterTheLast.size() - 8);
    return {
        {"Empty", "", {}, "zu kurz"},
        {"ShorterThanTheHeader", good.substr(0, 31), {}, "zu kurz"},
        {"HeaderSizeZero", Block({.size = 0}, {kPanel}), {}, "Kopf"},
        {"HeaderSizeTooSmall", Block({.size = 16}, {kPanel}), {}, "Kopf"},
        {"HeaderSizeBeyondTheData", Block({.size = 0x7FFFFFF0}, {kPanel}), {}, "Kopf"},
        {"NotRectangles", Block({.type = 2}, {kPanel}), {}, "Typ 2"},
        {"CountBeyondTheData", Block({.count = 2}, {kPanel}, true), {}, "nennen 2 Rechtecke, enthalten aber nur 1"},
        {"HugeCount", Block({.count = 0xFFFFFFFF}, {kPanel}, true), {}, "Rechtecke"},
        {"CountOfAHalfRectangle", countTwoAndAHalfRectangle, {}, "nennen 2 Rechtecke, enthalten aber nur 0"},
        {"NoRectangles", Block({}, {}), {}, "keine Fläche"},
        {"OnlyEmptyAndInvertedRectangles",
         Block({}, {{5, 5, 5, 9}, {5, 5, 9, 5}, {9, 5, 5, 9}, {5, 9, 9, 5}}),
         {},
         "keine Fläche"},
        {"RectanglesEntirelyBeyondTheRange", Block({}, {{INT_MAX - 1, 0, INT_MAX, 10}}), {}, "keine Fläche"},
        // What the region builder does not need is not held against the file.
        {"WrongRegionSizeAndBounds", Block({.regionSize = 999, .bound = {5, 5, 6, 6}}, {kPanel}), {kPanel}},
        {"LongerHeader", Block({.size = 48}, {kPanel}), {kPanel}},
        {"TrailingBytes", good + "trailing bytes", {kPanel}},
        {"FewerRectanglesThanTheBytesHold", Block({.count = 1}, {kPanel, {0, 0, 1, 1}}, true), {kPanel}},
        {"APartRectangleAfterTheLast", partRectangleAfterTheLast, {kPanel}},
        {"EmptyAndInvertedRectanglesSkipped", Block({}, {{5, 5, 5, 9}, kPanel, {9, 5, 5, 9}}), {kPanel}},
        {"AbsurdCoordinatesCutOff",
         Block({}, {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}),
         {{-kLimit, -kLimit, kLimit, kLimit}}},
    };
}

// Refused cases must give no rectangles and a message that contains the case's fragment. Accepted
// cases must give exactly the expected list, in order, and print the message if they fail.
TEST(RegionData, ReadsWhatMakesSenseAndRefusesWhatWouldReadPastTheData) {
    for (const RegionCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const RegionReadResult result = ReadRegionData(c.bytes);
        if (c.expected.empty()) {
            EXPECT_FALSE(result.rectangles);
            EXPECT_NE(result.message.find(c.reasonPart), std::string::npos) << result.message;
        } else {
            ASSERT_TRUE(result.rectangles) << result.message;
            EXPECT_EQ(*result.rectangles, c.expected);
        }
    }
}

// The messages name only the file, not its folder path, and a folder fails as unreadable rather
// than as missing.
TEST(RegionData, AFileThatIsMissingOrNoFileGivesItsReason) {
    const auto missing = LoadRegionFile(std::filesystem::path(VELMORA_TEST_DIR) / "no-such-outline.gdi");
    EXPECT_FALSE(missing.rectangles);
    EXPECT_EQ(missing.message, "Die Datei \"no-such-outline.gdi\" fehlt.");
    const auto folder = LoadRegionFile(std::filesystem::path(VELMORA_TEST_DIR) / "guidance");
    EXPECT_FALSE(folder.rectangles);
    EXPECT_EQ(folder.message, "Die Datei \"guidance\" kann nicht gelesen werden.");
}

} // namespace
} // namespace velmora
