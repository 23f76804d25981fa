/*
 * Parses a rectangle region block in stages. It first checks the length, the header size, the type
 * and whether the stated count fits the bytes. Only then does it read each rectangle, clamp its
 * coordinates and drop the empty ones. Every refusal carries a German message in the result.
 * LoadRegionFile turns file read failures into such messages before parsing. RegionContains is a
 * hit test over the rectangles that were kept.
 */
#include "guidance/region_data.h"

#include <algorithm>

#include "base/file_bytes.h"

namespace velmora {
namespace {

// Reads little-endian by starting at the highest byte and shifting each lower byte in. The bytes
// 20 00 00 00 give 32. The caller must make sure offset + 4 lies within the bytes.
uint32_t ReadUint32(std::string_view bytes, std::size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

int32_t ReadInt32(std::string_view bytes, std::size_t offset) {
    // The same bit pattern is read as signed, so FF FF FF FF gives -1.
    return static_cast<int32_t>(ReadUint32(bytes, offset));
}

int32_t Limited(int32_t coordinate) {
    // Clamps to ±134217728 (2^27).
    return std::clamp(coordinate, -kRegionCoordinateLimit, kRegionCoordinateLimit);
}

RegionReadResult Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

// The header's fields that decide where the rectangles are and how many there are.
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kCountOffset = 8;

} // namespace

RegionReadResult ReadRegionData(std::string_view bytes) {
    // The fields at offsets 0, 4 and 8 are only read after this check guarantees at least 32
    // bytes.
    if (bytes.size() < kRegionHeaderSize)
        return Refused("Die Regionsdaten sind zu kurz (" + std::to_string(bytes.size()) + " Bytes).");
    const uint32_t headerSize = ReadUint32(bytes, 0);
    // Keeping headerSize within the block also keeps the subtraction below from going negative.
    if (headerSize < kRegionHeaderSize || headerSize > bytes.size())
        return Refused("Die Regionsdaten haben einen ungültigen Kopf (Größe " + std::to_string(headerSize) + ").");
    const uint32_t type = ReadUint32(bytes, kTypeOffset);
    if (type != kRegionTypeRectangles)
        return Refused("Die Regionsdaten bestehen nicht aus Rechtecken (Typ " + std::to_string(type) + ").");
    const uint32_t count = ReadUint32(bytes, kCountOffset);
    // A partial trailing rectangle is not counted. For example, 60 bytes with a 32-byte header
    // give (60 - 32) / 16 = 1.
    const std::size_t available = (bytes.size() - headerSize) / kRegionRectangleSize;
    // Passing this check puts every read in the loop within the bytes, since the last one ends at
    // headerSize + count * 16.
    if (count > available)
        return Refused("Die Regionsdaten nennen " + std::to_string(count) + " Rechtecke, enthalten aber nur " +
                       std::to_string(available) + ".");

    std::vector<RegionRect> rectangles;
    rectangles.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = headerSize + k * kRegionRectangleSize;
        const RegionRect rect{Limited(ReadInt32(bytes, at)), Limited(ReadInt32(bytes, at + 4)),
                              Limited(ReadInt32(bytes, at + 8)), Limited(ReadInt32(bytes, at + 12))};
        // Clamping can make a rectangle empty; for example, left and right both beyond the limit
        // become equal, and the rectangle is dropped.
        if (rect.left < rect.right && rect.top < rect.bottom) rectangles.push_back(rect);
    }
    // A count of 0 also ends up here.
    if (rectangles.empty()) return Refused("Die Regionsdaten beschreiben keine Fläche.");
    return {std::move(rectangles), {}};
}

RegionReadResult LoadRegionFile(const std::filesystem::path& file) {
    std::string bytes;
    switch (ReadRegularFile(file, bytes)) {
    case FileRead::Missing:
        return Refused("Die Datei \"" + file.filename().string() + "\" fehlt.");
    case FileRead::Failed:
        return Refused("Die Datei \"" + file.filename().string() + "\" kann nicht gelesen werden.");
    case FileRead::Read:
        break;
    }
    return ReadRegionData(bytes);
}

bool RegionContains(const std::vector<RegionRect>& rectangles, int32_t x, int32_t y) {
    return std::any_of(rectangles.begin(), rectangles.end(), [x, y](const RegionRect& rect) {
        // Right and bottom are exclusive: the rectangle 0,0,10,10 contains (9,9) but not (10,0).
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

} // namespace velmora
