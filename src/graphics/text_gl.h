// Text on the play field: the glyphs of the game's font, regular and bold, rasterised by Qt once into one
// bitmap display list per Windows-1252 code (0 to 254), drawn at a raster position like the bitmap fonts
// the game was designed around. The play field is laid out in window pixels; on a scaled desktop the
// glyphs are rasterised at the screen's pixel ratio, so they keep their size and stay sharp, while widths
// and the line height are still told in window pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QFont;

namespace velmora {

struct FontLists {
    uint32_t base = 0;              // first of 256 lists, 0 when none
    std::array<int, 256> advance{}; // window pixels
    int ascent = 0;                 // window pixels
    int descent = 0;
    double pixelRatio = 1; // device pixels per window pixel the glyphs were rasterised for

    int LineHeight() const { return ascent + descent; }
};

// Builds the lists in the current context for a surface with that pixel ratio; false when OpenGL has no
// lists to give.
bool BuildFontLists(FontLists& font, const QFont& face, double pixelRatio = 1);
void DeleteFontLists(FontLists& font);

// The text (UTF-8, shown in Windows-1252) with its baseline starting at (x, y, z); a negative red keeps
// the colour set before.
void DrawText(const FontLists& font, const std::string& text, float x, float y, float z, double red, double green,
              double blue, double alpha);
// How far the text advances, in window pixels.
int MeasureText(const FontLists& font, const std::string& text);

} // namespace velmora
