/*
 * Builds the minimap's 256-colour palette: base colours in entries 0..15, then darker, lighter and
 * combined blocks at fixed offsets from each base entry. Each derived colour is computed from the
 * base entry as it stands when the loop reaches it, so the background has to be set through the
 * argument. SetPaletteEntry can change single entries afterwards.
 */
#include "core/minimap_palette.h"

#include <algorithm>

#include "base/numeric.h"
#include "core/room_types.h"

namespace velmora {
namespace {

// The base classes come first in the palette; entries 10..15 stay black, and the derived blocks cover all 16.
constexpr int kBaseEntries = 16;

// Rounds halves to even, then clamps, so a negative value becomes 0 and anything above 255 becomes
// 255.
uint8_t Channel(double value) {
    return static_cast<uint8_t>(std::clamp<double>(RoundHalfEven(value), 0, 255));
}

template <typename F> Rgb Map(Rgb c, F f) {
    return {Channel(f(c.red)), Channel(f(c.green)), Channel(f(c.blue))};
}

} // namespace

MinimapClass MinimapBaseClass(int code, bool occupied) {
    // Only the free-room class turns into occupied; every other class ignores occupied.
    const MinimapClass base = RoomTypeOf(code).minimapClass;
    return base == kClassFreeRoom && occupied ? kClassOccupiedRoom : base;
}

void SetPaletteEntry(MinimapPalette& palette, int index, int red, int green, int blue) {
    if (index < 0 || index >= static_cast<int>(palette.size())) return;
    palette[static_cast<std::size_t>(index)] = {Channel(red), Channel(green), Channel(blue)};
}

void BuildMinimapPalette(MinimapPalette& palette, Rgb background) {
    // Entries 0..15 are cleared first, so those without a colour of their own stay black.
    for (int i = 0; i < kBaseEntries; ++i)
        palette[i] = Rgb{};
    palette[kClassColdStore] = {255, 255, 255};
    palette[kClassFreeRoom] = {0, 255, 0};
    palette[kClassOccupiedRoom] = {255, 0, 0};
    palette[kClassLeisure] = {0, 0, 128};
    palette[kClassOther] = {128, 128, 128};
    palette[kClassEmptyRoom] = {192, 192, 192};
    palette[kClassStartBuilding] = {0, 0, 255};
    palette[kClassBackground] = background;
    palette[kClassGround] = {120, 50, 20};
    for (int i = 0; i < kBaseEntries; ++i) {
        const Rgb base = palette[i];
        // Red (255, 0, 0) gives 128 in the +32 block (127.5 rounded to even), 64 in the +64 block
        // and 42 in the +128 block (42.5 rounded to even).
        palette[i + kModLocked] = Map(base, [](double v) { return v / 2; });
        palette[i + kModUnattractive] = Map(base, [](double v) { return v / 4; });
        palette[i + kModSixth] = Map(base, [](double v) { return v / 6; });
        // Light is (v + 32) × 3, capped at 255: a channel of 0 becomes 96 and a channel of 128
        // becomes 255.
        const Rgb light = Map(base, [](double v) { return std::min(255.0, (v + 32) * 3); });
        palette[i + kModInRadius] = light;
        // The combined blocks take two thirds of colours that are already rounded, so a light
        // channel of 96 gives 64.
        palette[i + kModInRadius + kModLocked] = Map(light, [](double v) { return v * 2 / 3; });
        palette[i + kModUnattractive + kModLocked] =
            Map(palette[i + kModUnattractive], [](double v) { return v * 2 / 3; });
    }
}

} // namespace velmora
