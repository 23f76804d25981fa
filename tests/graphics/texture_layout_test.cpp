/*
 * Checks the texture helpers. TextureSide gives 0 for a picture that is already a square power of
 * two, the side of the square power-of-two texture that holds any other picture, and nothing for
 * sizes that are not positive. PlaceInTexture copies a picture into that texture, either into its
 * first rows or centred. ApplyColourKey clears the opaque pixels of one colour. Numbered and At
 * let every copied pixel be traced back to its place in the source picture.
 */
#include "graphics/texture_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velmora {
namespace {

struct SideCase {
    int width, height;
    std::optional<int> side;
};

TEST(TextureLayout, TheTextureSideIsThePictureOrTheSquarePowerOfTwoAroundIt) {
    // The larger side decides: 100x50 rounds up to 128 and 129x2 to 256, while a zero or negative
    // side gives no texture at all.
    for (const SideCase& c :
         {SideCase{64, 64, 0}, SideCase{64, 32, 64}, SideCase{32, 64, 64}, SideCase{100, 50, 128},
          SideCase{120, 40, 128}, SideCase{1, 1, 0}, SideCase{129, 2, 256}, SideCase{0, 40, std::nullopt},
          SideCase{120, 0, std::nullopt}, SideCase{-4, 4, std::nullopt}})
        EXPECT_EQ(TextureSide(c.width, c.height), c.side) << c.width << "x" << c.height;
}

// A picture whose pixels count up, so every pixel's place can be checked.
std::vector<uint8_t> Numbered(int width, int height) {
    // Four bytes per pixel, each holding the pixel's 1-based index cut to 8 bits, so the numbers
    // wrap every 256 pixels and 0 stays free to mean an unfilled texel.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size() / 4; ++i)
        for (int b = 0; b < 4; ++b)
            pixels[i * 4 + b] = static_cast<uint8_t>(i + 1);
    return pixels;
}

uint8_t At(const PlacedPicture& placed, int x, int y) {
    // Reads only the first byte of texel (x, y), using the texture's width as the row stride.
    return placed.pixels[(static_cast<std::size_t>(y) * placed.texWidth + x) * 4];
}

TEST(TextureLayout, APictureSitsInTheFirstRowsOrInTheMiddleOfItsTexture) {
    const PlacedPicture plain = PlaceInTexture(Numbered(64, 32), 64, 32, 64, false);
    ASSERT_EQ(plain.texWidth, 64);
    ASSERT_EQ(plain.pixels.size(), 64u * 64 * 4);
    EXPECT_EQ(At(plain, 0, 0), 1);
    EXPECT_EQ(At(plain, 63, 31), static_cast<uint8_t>(64 * 32));
    EXPECT_EQ(At(plain, 0, 32), 0); // transparent below the picture

    // Centring 100x50 in a 128 square leaves (128 - 100) / 2 = 14 columns on the left and (128 -
    // 50) / 2 = 39 rows above, so the last source pixel lands at 14 + 99 = 113, 39 + 49 = 88.
    const PlacedPicture centred = PlaceInTexture(Numbered(100, 50), 100, 50, 128, true);
    EXPECT_EQ(At(centred, 13, 39), 0);
    EXPECT_EQ(At(centred, 14, 39), 1); // 14 from the left, 39 rows down
    EXPECT_EQ(At(centred, 113, 88), static_cast<uint8_t>(100 * 50));
    EXPECT_EQ(At(centred, 114, 88), 0);

    const PlacedPicture square = PlaceInTexture(Numbered(64, 64), 64, 64, 0, true);
    EXPECT_EQ(square.texWidth, 64);
    EXPECT_EQ(square.pixels, Numbered(64, 64));
}

TEST(TextureLayout, TheColourKeyClearsOnlyOpaquePixelsOfItsColour) {
    // blue, green, red, alpha
    std::vector<uint8_t> pixels = {0xFF, 0x00, 0xFF, 0xFF,  // opaque magenta: cleared
                                   0xFF, 0x00, 0xFF, 0x80,  // half-transparent magenta: stays
                                   0xFE, 0x00, 0xFF, 0xFF,  // almost magenta: stays
                                   0x00, 0x00, 0x00, 0xFF}; // black, not the key
    // Only an exact colour match with full alpha is cleared, and all four bytes become zero.
    ApplyColourKey(pixels, kMagentaKey);
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0xFF, 0x00, 0xFF, 0x80, 0xFE, 0x00, 0xFF, 0xFF, 0, 0, 0, 0xFF};
    EXPECT_EQ(pixels, expected);
    // The black key then clears the last pixel, which is opaque black, so its four bytes sum to
    // zero.
    ApplyColourKey(pixels, kBlackKey);
    EXPECT_EQ(std::accumulate(pixels.begin() + 12, pixels.end(), 0), 0);
}

} // namespace
} // namespace velmora
