// The outline of a shaped window (the manager, the television): a region data block as the Windows
// region functions keep it, little-endian. A header (dwSize, iType = 1 for rectangles, nCount, nRgnSize,
// bounding rectangle) is followed, from offset dwSize on, by nCount rectangles left, top, right, bottom
// with right and bottom exclusive. The window turns the rectangles into its mask.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The header as the region functions write it; a longer header is accepted, the rectangles follow it.
constexpr std::size_t kRegionHeaderSize = 32;
constexpr uint32_t kRegionTypeRectangles = 1;
constexpr std::size_t kRegionRectangleSize = 16;
// Coordinates beyond the graphics system's own range are cut off there, so that widths and heights of
// what is read always fit a 32-bit integer.
constexpr int32_t kRegionCoordinateLimit = 1 << 27;

struct RegionRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0; // exclusive
    int32_t bottom = 0;
    bool operator==(const RegionRect&) const = default;
};

struct RegionReadResult {
    // Every rectangle is non-empty and within ±kRegionCoordinateLimit; nothing when the block is unusable.
    std::optional<std::vector<RegionRect>> rectangles;
    std::string message; // the German reason when there are no rectangles
};

// Reads a region data block as the region builder does: the rectangle count must fit the bytes and the
// header must say rectangles; empty and inverted rectangles add nothing and are skipped, the stated
// region size and bounding rectangle are not needed and not checked, bytes after the last rectangle are
// ignored. A block without any area is refused, as a window shaped by it could never be seen.
RegionReadResult ReadRegionData(std::string_view bytes);
// The same from a file; a missing or unreadable file gives its reason.
RegionReadResult LoadRegionFile(const std::filesystem::path& file);

// Whether the pixel (x, y) lies inside one of the rectangles.
bool RegionContains(const std::vector<RegionRect>& rectangles, int32_t x, int32_t y);

} // namespace velmora
