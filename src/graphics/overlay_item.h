// One thing the info bar or the room information panel draws over the scene, decided without OpenGL: the
// GL code walks a list of these in order and draws each one as it says. Depth testing is off, so the order
// alone decides what covers what.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// The width in pixels of a text in the play field's font, regular or bold.
using TextWidth = std::function<int(const std::string& text, bool bold)>;

// The info bar's pictures (GraphicsSet): the number in the name is the picture's own ("star2.png").
enum class BarTexture : uint8_t {
    Alpha1,
    Alpha2,
    Alpha3,
    Tutorial,
    Stoppuhr1,
    Stoppuhr2,
    Clock,
    Star1,
    Star2,
    Warn1,
    Warn2,
    MapFrame,
    Bminimap1,
    Bminimap2,
    Arrow1,
    Arrow2,
    Check1,
    Check2,
    BackgroundInfo, // the landscape set's frame behind a room picture
};

struct Rgba {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1; // the opacity
    bool operator==(const Rgba&) const = default;
};

struct OverlayItem {
    enum class Kind : uint8_t {
        Picture,     // the texture's quad list, its top-left corner at (x, y), tinted with colour
        RoomPicture, // roomTextures[roomPicture] stretched into 120 x 40 at (x, y) (DrawTextureBox)
        Text,        // DrawText with fontBoldBase or fontBase; (x, y) is the raster position
        Quad,        // an untextured rectangle from (x, y) to (x2, y2)
        Line,        // from (x, y) to (x2, y2), lineWidth pixels wide, smoothed when smooth
        Minimap,     // the minimap texture, one pixel per cell, top-left corner at (x, y)
    };
    Kind kind = Kind::Picture;
    BarTexture texture = BarTexture::Alpha1;
    int roomPicture = 0;
    int stretchHeight = 0; // Picture: 0 = the picture's own height, else the list stretched to this height
    std::string text;
    bool bold = false;
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    int z = 0;
    Rgba colour;
    double lineWidth = 1;
    bool smooth = false;
};

// A text at its raster position (the baseline's left end).
inline OverlayItem TextItem(const std::string& text, double x, double y, Rgba colour, bool bold = false, int z = 0) {
    OverlayItem item;
    item.kind = OverlayItem::Kind::Text;
    item.text = text;
    item.bold = bold;
    item.x = x;
    item.y = y;
    item.z = z;
    item.colour = colour;
    return item;
}

inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};

} // namespace velmora
