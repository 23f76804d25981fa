// The outlines of the two shaped windows, Data/region1.gdi (manager) and Data/tv.gdi (television):
// region data blocks whose header agrees with their rectangles, in y-x banded order, covering
// exactly the opaque pixels of the window's background picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/picture_files.h"
#include "guidance/region_data.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// As Contains uses them, left and top are inside the rectangle while right and bottom are just
// outside.
struct Rect {
    std::int32_t left, top, right, bottom;
};

// The header fields are read from offsets 0, 4, 8 and 12, the bound from 16..31, and the 16-byte
// rectangles from 32 on. fileSize lets tests check the length against the header.
struct Region {
    std::uint32_t size = 0, type = 0, count = 0, dataSize = 0;
    Rect bound{};
    std::vector<Rect> rects;
    std::size_t fileSize = 0;
};

// The byte at at + 3 is the most significant; for example, bytes BC 02 00 00 give 700.
std::int32_t LittleEndian32(const std::vector<std::uint8_t>& data, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | data[at + i];
    return static_cast<std::int32_t>(value);
}

Region ReadRegion(const fs::path& path) {
    const auto data = test::ReadBytes(path);
    Region region;
    region.fileSize = data.size();
    // A file shorter than 32 bytes leaves the header zeroed with no rectangles, but fileSize is
    // still recorded so the test can report it.
    if (data.size() < 32) return region;
    region.size = std::uint32_t(LittleEndian32(data, 0));
    region.type = std::uint32_t(LittleEndian32(data, 4));
    region.count = std::uint32_t(LittleEndian32(data, 8));
    region.dataSize = std::uint32_t(LittleEndian32(data, 12));
    region.bound = {LittleEndian32(data, 16), LittleEndian32(data, 20), LittleEndian32(data, 24),
                    LittleEndian32(data, 28)};
    // Trailing bytes too few for a whole rectangle are ignored.
    for (std::size_t at = 32; at + 16 <= data.size(); at += 16)
        region.rects.push_back({LittleEndian32(data, at), LittleEndian32(data, at + 4), LittleEndian32(data, at + 8),
                                LittleEndian32(data, at + 12)});
    return region;
}

// A linear search: a point belongs to the region if any rectangle holds it.
bool Contains(const Region& region, int x, int y) {
    for (const auto& r : region.rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

// The file names are looked up under Data and Data/Images, and width and height are the picture's
// expected size.
struct Window {
    const char* region;
    const char* picture;
    std::uint32_t width, height;
    int insideX, insideY; // a point that must belong to the window
};

const Window kWindows[] = {
    {"region1.gdi", "manager.png", 700, 200, 400, 100}, {"tv.gdi", "tv.png", 290, 180, 43, 148}, // the power button
};

TEST(RegionFiles, HeaderAgreesWithTheRectangles) {
    for (const auto& window : kWindows) {
        const auto region = ReadRegion(fs::path(VELMORA_PROGRAM_DIR) / "Data" / window.region);
        ASSERT_GE(region.fileSize, 32u) << window.region;
        EXPECT_EQ(region.size, 32u) << window.region;
        EXPECT_EQ(region.type, 1u) << window.region;
        EXPECT_GT(region.count, 0u) << window.region;
        EXPECT_EQ(region.dataSize, 16 * region.count) << window.region;
        // For example, a region of 10 rectangles must have dataSize 160 and a file size of 192
        // bytes.
        EXPECT_EQ(region.fileSize, 32 + 16 * std::size_t(region.count)) << window.region;
        ASSERT_EQ(region.rects.size(), region.count) << window.region;
        Rect extent = region.rects.front();
        for (const auto& r : region.rects) {
            EXPECT_TRUE(r.left < r.right && r.top < r.bottom) << window.region;
            // extent grows into the smallest rectangle enclosing every rectangle, and the header's
            // bound must equal it.
            extent = {std::min(extent.left, r.left), std::min(extent.top, r.top), std::max(extent.right, r.right),
                      std::max(extent.bottom, r.bottom)};
        }
        // memcmp compares all four edges of the two rectangles in one call.
        EXPECT_EQ(std::memcmp(&extent, &region.bound, sizeof extent), 0)
            << window.region << ": bound is not the extent";
        EXPECT_TRUE(region.bound.left >= 0 && region.bound.top >= 0 &&
                    region.bound.right <= std::int32_t(window.width) &&
                    region.bound.bottom <= std::int32_t(window.height))
            << window.region << " reaches outside the window";
    }
}

TEST(RegionFiles, RectanglesAreInBandedOrder) {
    for (const auto& window : kWindows) {
        const auto region = ReadRegion(fs::path(VELMORA_PROGRAM_DIR) / "Data" / window.region);
        for (std::size_t i = 1; i < region.rects.size(); ++i) {
            const Rect& a = region.rects[i - 1];
            const Rect& b = region.rects[i];
            if (a.top == b.top) { // same band: same height, left to right without overlap
                EXPECT_EQ(a.bottom, b.bottom) << window.region << " rect " << i;
                // The strict less-than also rejects neighbours that touch, so each band is made of
                // separate, non-adjacent spans.
                EXPECT_LT(a.right, b.left) << window.region << " rect " << i << " touches or overlaps its neighbour";
            } else { // next band starts at or below the previous one
                // A new band may not start above the bottom of the band before it.
                EXPECT_GE(b.top, a.bottom) << window.region << " rect " << i;
            }
        }
    }
}

TEST(RegionFiles, OutlineIsTheOpaquePartOfThePicture) {
    for (const auto& window : kWindows) {
        const auto region = ReadRegion(fs::path(VELMORA_PROGRAM_DIR) / "Data" / window.region);
        const auto picture = test::ReadPngPixels(fs::path(VELMORA_PROGRAM_DIR) / "Data" / "Images" / window.picture);
        ASSERT_EQ(picture.width, window.width);
        ASSERT_EQ(picture.height, window.height);
        EXPECT_FALSE(Contains(region, 0, 0)) << window.region << ": the corner belongs to the window";
        EXPECT_TRUE(Contains(region, window.insideX, window.insideY)) << window.region;
        int wrong = 0;
        for (std::uint32_t y = 0; y < picture.height; ++y)
            for (std::uint32_t x = 0; x < picture.width; ++x)
                wrong += Contains(region, int(x), int(y)) != (picture.At(x, y).a >= 128);
        EXPECT_EQ(wrong, 0) << window.region << ": pixels where outline and picture disagree";
    }
}

// The game reads the shipped outline with its own reader the way the manager window will.
TEST(RegionFiles, TheShippedManagerOutlineCoversThePanelAndTheFaceButNotTheCorners) {
    // The game's own reader is used here instead of the test's ReadRegion; on failure rectangles
    // is empty and message explains why.
    const auto result = LoadRegionFile(std::filesystem::path(VELMORA_PROGRAM_DIR) / "Data" / "region1.gdi");
    ASSERT_TRUE(result.rectangles) << result.message;
    const auto& outline = *result.rectangles;
    EXPECT_TRUE(RegionContains(outline, 400, 100)); // the text panel
    EXPECT_TRUE(RegionContains(outline, 100, 100)); // the face
    EXPECT_TRUE(RegionContains(outline, 690, 100));
    // The four corners of the 700 x 200 window and a point just below the top edge above the panel
    // must all fall outside the outline.
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {699, 0}, {0, 199}, {699, 199}, {400, 5}})
        EXPECT_FALSE(RegionContains(outline, x, y)) << x << "," << y;
    // Every rectangle must lie inside the 700 x 200 window.
    for (const RegionRect& rect : outline) {
        EXPECT_GE(rect.left, 0);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.right, 700);
        EXPECT_LE(rect.bottom, 200);
    }
}

} // namespace
} // namespace velmora
