// OpenGL textures with their ready-made quad lists, and the small drawing primitives the play field is
// built from. Everything here needs the play field's context to be current.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "helperlib/ormeth.h"

namespace velmora {

struct TextureInfo {
    uint32_t texId = 0;                  // 0: not loaded
    uint32_t listId = 0;                 // the quad's display list, 0: none
    int32_t width = 0, height = 0;       // the picture
    int32_t texWidth = 0, texHeight = 0; // the uploaded texture
    int16_t centred = 0;
    bool opaque = false; // every pixel of the picture fully covers what lies below
};

// Decodes the picture, keys out the colour (0xRRGGBB) if one is given, places it in its texture and uploads
// it. A picture that cannot be read, or has no pixels, leaves texId 0 and returns false.
bool LoadTexture(TextureInfo& texture, const std::filesystem::path& file, bool centre, bool smooth,
                 std::optional<uint32_t> colourKey, ApplyAlphaFunction keyer = nullptr);
// The same for pixels already in memory (blue, green, red, alpha, bottom row first).
bool UploadTexture(TextureInfo& texture, std::vector<uint8_t> pixels, int width, int height, bool centre, bool smooth);
// Records the picture upright with its top-left corner at the current origin into a new list.
bool MakeQuadList(TextureInfo& texture);
void DeleteTexture(TextureInfo& texture);

// A 2-D projection in window pixels (y downwards), z from -256 to 256, textures and blending on. The
// viewport covers the surface's device pixels (ratio device pixels per window pixel).
void SetUpGL(int width, int height, double ratio = 1);
// The same projection turned upside down, for a picture whose first row is the field's top row, over a
// viewport of the given device pixels.
void SetUpUpsideDownGL(int width, int height, int deviceWidth, int deviceHeight);
void ClearScene();

void DrawTextureRotated(const TextureInfo& texture, int32_t x, int32_t y, int16_t z, double alpha, double angle,
                        double scale);
void DrawTextureFull(const TextureInfo& texture, int32_t x, int32_t y, int16_t z, double alpha, double angle,
                     double scale, bool centreTexture);
// The picture stretched into the cell box (0, 0)-(120, 40) at the current transformation.
void DrawTextureBox(const TextureInfo& texture);

// With the texture bound: a quad from (0, 0) to (width, height) showing the texture from its corner up to
// (s, t), upright (texture row 0 is the picture's bottom row).
void DrawPictureQuad(double width, double height, double s, double t);
// An untextured rectangle in the current colour.
void DrawColourBox(double left, double top, double right, double bottom);

} // namespace velmora
