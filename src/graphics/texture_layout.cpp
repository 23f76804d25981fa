/*
 * Works out how a picture is laid out as a texture: TextureSide decides whether it keeps its own
 * size or goes into a square power-of-two texture. PlaceInTexture copies its 4-byte rows into that
 * square, and ApplyColourKey passes the buffer to a keying routine.
 */
#include "graphics/texture_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace velmora {

std::optional<int> TextureSide(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const auto longer = static_cast<unsigned>(std::max(width, height));
    // 64x64 gives 0 and is uploaded as it is; 64x32 gives 64.
    if (std::has_single_bit(longer)) return width == height ? 0 : static_cast<int>(longer);
    // 100x30 gives 128.
    return static_cast<int>(std::bit_ceil(longer));
}

PlacedPicture PlaceInTexture(std::vector<uint8_t> picture, int width, int height, int side, bool centre) {
    if (side == 0) return {std::move(picture), width, height};
    PlacedPicture placed{std::vector<uint8_t>(static_cast<std::size_t>(side) * side * 4, 0), side, side};
    // Side 128 with width 100 gives a left offset of 64 - 50 = 14.
    const int left = centre ? side / 2 - width / 2 : 0;
    const int top = centre ? side / 2 - height / 2 : 0;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        const std::size_t to = (static_cast<std::size_t>(row + top) * side + left) * 4;
        // Picture row i goes to texture row i + top, each row starting left pixels in.
        std::memcpy(placed.pixels.data() + to, picture.data() + row * rowBytes, rowBytes);
    }
    return placed;
}

void ApplyColourKey(std::vector<uint8_t>& pixels, uint32_t colourKey, ApplyAlphaFunction routine) {
    if (!routine) routine = applyalpha;
    // The routine gets a pixel count, the byte size divided by 4.
    routine(reinterpret_cast<uint32_t*>(pixels.data()), static_cast<int32_t>(pixels.size() / 4),
            static_cast<int32_t>(colourKey));
}

} // namespace velmora
