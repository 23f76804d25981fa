/*
 * Reads pictures with Qt into blue-green-red-alpha buffers, optionally keys out a colour, and
 * uploads them as power-of-two textures. TextureInfo records both the picture size and the texture
 * size. The draw functions use these to choose texture coordinates that cover only the picture.
 * Each draw call resets the modelview, binds the texture, moves, rotates and scales about the
 * given point, and unbinds afterwards. SetUpGL sets up the y-down pixel projection these calls
 * expect, with back-face culling. SetUpUpsideDownGL flips that projection and reverses the front
 * face, so the same quads survive culling.
 */
#include "graphics/textures_gl.h"

#include <GL/gl.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "core/hotel_grid.h"
#include "graphics/texture_layout.h"

namespace velmora {
namespace {

// z values outside -256 to 256 fall outside the depth range and are clipped.
constexpr double kDepth = 256;

// Blue, green, red, alpha per pixel, bottom row first: the picture as the texture holds it.
std::optional<std::vector<uint8_t>> ReadPixels(const std::filesystem::path& file, int& width, int& height) {
    QImage image(QString::fromStdString(file.string()));
    // An unreadable file gives a null image.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return std::nullopt;
    // mirrored() turns the image upside down, so buffer row 0 is the picture's bottom row, as
    // texture row 0 expects.
    image = image.convertToFormat(QImage::Format_ARGB32).mirrored();
    width = image.width();
    height = image.height();
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // ARGB32 as 32-bit words is blue, green, red, alpha in memory on a little-endian machine.
        const auto* words = reinterpret_cast<const uint32_t*>(image.constScanLine(row));
        uint8_t* to = pixels.data() + static_cast<std::size_t>(row) * width * 4;
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = words[x];
            to[x * 4 + 0] = argb & 0xFF;
            to[x * 4 + 1] = (argb >> 8) & 0xFF;
            to[x * 4 + 2] = (argb >> 16) & 0xFF;
            to[x * 4 + 3] = (argb >> 24) & 0xFF;
        }
    }
    return pixels;
}

struct TexCoords {
    double s0, s1, t0, t1;
};

// Gives the part of the texture that holds the picture: width 100 in 128 gives s up to 0.78125;
// centred it spans 0.109375 to 0.890625, which matches the 14-pixel offset from PlaceInTexture.
TexCoords PictureCoords(const TextureInfo& t) {
    const double s = static_cast<double>(t.width) / t.texWidth;
    const double tt = static_cast<double>(t.height) / t.texHeight;
    if (t.centred) return {0.5 - s / 2, 0.5 + s / 2, 0.5 - tt / 2, 0.5 + tt / 2};
    return {0, s, 0, tt};
}

// Translating first, then rotating and scaling, turns and scales the picture about (x, y).
void PlaceAndColour(const TextureInfo& t, int32_t x, int32_t y, int16_t z, double alpha, double angle, double scale) {
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, t.texId);
    glTranslated(x, y, z);
    if (angle != 0) glRotated(angle, 0, 0, 1);
    if (scale != 1) glScaled(scale, scale, 1);
    // The colour is reset to white on every call, so a colour left by text or boxes does not carry
    // over.
    if (alpha != 1)
        glColor4d(1, 1, 1, alpha);
    else
        glColor3d(1, 1, 1);
}

// The corners go bottom-left, bottom-right, top-right, top-left; under the y-down projection this
// runs counter-clockwise on screen and so faces the front.
void Quad(double left, double top, double right, double bottom, const TexCoords& c) {
    glBegin(GL_QUADS);
    glTexCoord2d(c.s0, c.t0);
    glVertex2d(left, bottom);
    glTexCoord2d(c.s1, c.t0);
    glVertex2d(right, bottom);
    glTexCoord2d(c.s1, c.t1);
    glVertex2d(right, top);
    glTexCoord2d(c.s0, c.t1);
    glVertex2d(left, top);
    glEnd();
}

} // namespace

bool LoadTexture(TextureInfo& texture, const std::filesystem::path& file, bool centre, bool smooth,
                 std::optional<uint32_t> colourKey, ApplyAlphaFunction keyer) {
    int width = 0, height = 0;
    auto pixels = ReadPixels(file, width, height);
    // The sizes and texId are set before the check, so a failed read leaves texId 0.
    texture.width = width;
    texture.height = height;
    texture.texId = 0;
    if (!pixels) return false;
    // Keying happens before upload, so keyed pixels are already transparent in the texture.
    if (colourKey) ApplyColourKey(*pixels, *colourKey, keyer);
    return UploadTexture(texture, std::move(*pixels), width, height, centre, smooth);
}

bool UploadTexture(TextureInfo& texture, std::vector<uint8_t> pixels, int width, int height, bool centre, bool smooth) {
    texture.width = width;
    texture.height = height;
    texture.texId = 0;
    const auto side = TextureSide(width, height);
    // The buffer must hold at least width * height pixels.
    if (!side || pixels.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // Smoothed pictures mix their edges with the transparent rest of the texture.
    bool opaque = !smooth;
    // The scan stops at the first alpha below 255.
    for (std::size_t alpha = 3; opaque && alpha < static_cast<std::size_t>(width) * height * 4; alpha += 4)
        opaque = pixels[alpha] == 0xFF;
    texture.opaque = opaque;
    const PlacedPicture placed = PlaceInTexture(std::move(pixels), width, height, *side, centre);
    texture.texWidth = placed.texWidth;
    texture.texHeight = placed.texHeight;
    // -1 marks a centred picture; PictureCoords only tests for nonzero.
    texture.centred = centre ? -1 : 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL_BGRA matches the byte order ReadPixels produces.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, placed.texWidth, placed.texHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 placed.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    texture.texId = id;
    // texId is stored even when it is 0, so the result and texId agree.
    return id != 0;
}

// The list binds the texture itself, so calling it needs no bind; when the texture sizes are 0 it
// records only the binds.
bool MakeQuadList(TextureInfo& t) {
    t.listId = glGenLists(1);
    if (t.listId == 0) return false;
    glNewList(t.listId, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, t.texId);
    if (t.texWidth > 0 && t.texHeight > 0)
        DrawPictureQuad(t.width, t.height, static_cast<double>(t.width) / t.texWidth,
                        static_cast<double>(t.height) / t.texHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEndList();
    return true;
}

void DeleteTexture(TextureInfo& t) {
    if (t.texId != 0) glDeleteTextures(1, &t.texId);
    if (t.listId != 0) glDeleteLists(t.listId, 1);
    // Zeroing makes a repeat call harmless and makes the draw functions skip the texture.
    t.texId = 0;
    t.listId = 0;
}

void SetUpGL(int width, int height, double ratio) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Width 800 at ratio 1.5 gives a 1200-pixel viewport while coordinates stay in window pixels.
    glViewport(0, 0, static_cast<int>(width * ratio), static_cast<int>(height * ratio));
    glOrtho(0, width, height, 0, -kDepth, kDepth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // With depth testing off, whatever is drawn later covers earlier drawing regardless of z.
    glDisable(GL_DEPTH_TEST);
}

void SetUpUpsideDownGL(int width, int height, int deviceWidth, int deviceHeight) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, deviceWidth, deviceHeight);
    // Only the projection, viewport and front face change here; the other state stays as it was.
    glOrtho(0, width, 0, height, -kDepth, kDepth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Turned over, every quad runs the other way round.
    glFrontFace(GL_CW);
}

void ClearScene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawTextureRotated(const TextureInfo& t, int32_t x, int32_t y, int16_t z, double alpha, double angle,
                        double scale) {
    if (t.texId == 0) return;
    PlaceAndColour(t, x, y, z, alpha, angle, scale);
    // The quad is centred on (x, y); for an odd width such as 5 it spans -2 to 3.
    const int hw = t.width / 2, hh = t.height / 2;
    Quad(-hw, -hh, t.width - hw, t.height - hh, PictureCoords(t));
    glBindTexture(GL_TEXTURE_2D, 0);
}

void DrawTextureFull(const TextureInfo& t, int32_t x, int32_t y, int16_t z, double alpha, double angle, double scale,
                     bool centreTexture) {
    if (t.texId == 0) return;
    PlaceAndColour(t, x, y, z, alpha, angle, scale);
    // Without centreTexture the offset is half the picture's size; for width 100 in a 128 texture
    // the quad spans -50 to 78, so the picture's columns lie centred on x.
    const int hw = (centreTexture ? t.texWidth : t.width) / 2;
    const int hh = (centreTexture ? t.texHeight : t.height) / 2;
    Quad(-hw, -hh, -hw + t.texWidth, t.texHeight - hh, TexCoords{0, 1, 0, 1});
    glBindTexture(GL_TEXTURE_2D, 0);
}

// No glLoadIdentity here, so the box follows whatever transformation the caller set up.
void DrawTextureBox(const TextureInfo& t) {
    glBindTexture(GL_TEXTURE_2D, t.texId);
    // A texture with zero size gives 0 instead of dividing by zero.
    const double s = t.texWidth > 0 ? static_cast<double>(t.width) / t.texWidth : 0;
    const double tt = t.texHeight > 0 ? static_cast<double>(t.height) / t.texHeight : 0;
    DrawPictureQuad(kCellWidth, kCellHeight, s, tt);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void DrawPictureQuad(double width, double height, double s, double t) {
    Quad(0, 0, width, height, TexCoords{0, s, 0, t});
}

void DrawColourBox(double left, double top, double right, double bottom) {
    // With texture 0 bound, texturing has no effect, so the box shows the plain current colour.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBegin(GL_QUADS);
    glVertex2d(left, bottom);
    glVertex2d(right, bottom);
    glVertex2d(right, top);
    glVertex2d(left, top);
    glEnd();
}

} // namespace velmora
