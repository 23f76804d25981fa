// How a picture becomes an OpenGL texture: the texture's size (the picture's own, or a square power of two
// that holds it), where the picture sits in it, and the colour key that makes one colour transparent.
// Pixels are 4 bytes each in the order blue, green, red, alpha, bottom row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "helperlib/ormeth.h"

namespace velmora {

// The side of the square texture a w x h picture is placed in: 0 when the picture is uploaded as it is (a
// square power of two), m when the longer side m is a power of two, else the next power of two above m.
// Nothing for a picture without pixels (it gets no texture).
std::optional<int> TextureSide(int width, int height);

struct PlacedPicture {
    std::vector<uint8_t> pixels;
    int texWidth = 0;
    int texHeight = 0;
};

// The picture in its texture: unchanged when side is 0, else copied into a transparent side x side square,
// at its first pixel or, with centre, shifted right by side/2 - w/2 and down by side/2 - h/2 rows.
PlacedPicture PlaceInTexture(std::vector<uint8_t> picture, int width, int height, int side, bool centre);

// Every opaque pixel of the key's colour (0xRRGGBB) becomes fully transparent (all four bytes 0); a pixel of
// that colour that is already partly transparent stays. The helper library's routine when given, else the
// game's own copy of it.
void ApplyColourKey(std::vector<uint8_t>& pixels, uint32_t colourKey, ApplyAlphaFunction routine = nullptr);

inline constexpr uint32_t kMagentaKey = 0xFF00FF;
inline constexpr uint32_t kBlackKey = 0x000000;

} // namespace velmora
