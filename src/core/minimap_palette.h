// The minimap's colours: a room code's base class, the modifiers added on top, and the 256-entry palette.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

using MinimapPalette = std::array<Rgb, 256>;

// Base classes: palette entries 0..9.
enum MinimapClass : uint8_t {
    kClassBlack = 0,
    kClassColdStore = 1,
    kClassFreeRoom = 2,
    kClassOccupiedRoom = 3,
    kClassLeisure = 4,
    kClassOther = 5, // car park, lifts, construction sites, anything unnamed
    kClassEmptyRoom = 6,
    kClassStartBuilding = 7,
    kClassBackground = 8,
    kClassGround = 9,
};

// Added to the base class; each selects a block of derived palette entries.
constexpr uint8_t kModLocked = 32;       // half brightness
constexpr uint8_t kModUnattractive = 64; // quarter brightness
constexpr uint8_t kModSixth = 128;       // a sixth of the brightness; no cell uses it
constexpr uint8_t kModInRadius = 160;    // light
// Locked and within a radius: 160 + 32 = 192, two thirds of the light colour. Locked and unattractive:
// 64 + 32 = 96, by the same rule two thirds of the unattractive colour, so such a room is not black.

// The base class of a cell holding this room code; `occupied` matters for guest rooms only.
MinimapClass MinimapBaseClass(int code, bool occupied);

// Ignores an index outside 0..255; channels are clamped to 0..255.
void SetPaletteEntry(MinimapPalette& palette, int index, int red, int green, int blue);
// Sets the base colours (entry 8 is the play field's background) and every derived block.
void BuildMinimapPalette(MinimapPalette& palette, Rgb background);

} // namespace velmora
