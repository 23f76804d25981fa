/*
 * Rasterises 255 Windows-1252 codes with Qt into one-bit bitmaps and compiles each one into an
 * OpenGL display list. Text is then drawn by converting UTF-8 to Windows-1252 bytes and calling
 * one list per byte from a raster position. BuildFontLists needs the GL context to be current. It
 * also stores advances, ascent and descent in window pixels. MeasureText uses the same conversion
 * as DrawText, so a measured width matches what is drawn.
 */
#include "graphics/text_gl.h"

#include <GL/gl.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "base/cp1252.h"

namespace velmora {
namespace {

constexpr int kGlyphCount = 255; // codes 0 .. 254

// The code is taken as one Windows-1252 byte and converted to UTF-8 for Qt; for example, 65 gives
// "A".
QString CharacterOf(int code) {
    const std::string byte(1, static_cast<char>(code));
    return QString::fromStdString(Cp1252ToUtf8(byte));
}

// One glyph as a bitmap: rows from the bottom, one bit per pixel, the leftmost pixel in the highest bit.
// The bitmap, its origin and the step to the next glyph are in device pixels, as glBitmap draws them.
void CompileGlyph(uint32_t list, const QString& character, const QFont& face, const QFontMetrics& metrics, int advance,
                  double ratio) {
    // Width is the advance plus two spare logical pixels, scaled and rounded up; advance 7 at
    // ratio 1.5 gives ceil(13.5) = 14, and the minimum of 1 keeps the bitmap non-empty.
    const int width = std::max(1, static_cast<int>(std::ceil((metrics.horizontalAdvance(character) + 2) * ratio)));
    // Ascent 12 and descent 3 at ratio 2 give 30 device rows.
    const int height = std::max(1, static_cast<int>(std::ceil((metrics.ascent() + metrics.descent()) * ratio)));
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    // With this ratio the painter works in window pixels but fills device pixels, so drawText puts
    // the baseline ascent window pixels below the top.
    image.setDevicePixelRatio(ratio);
    {
        // The painter is scoped so it has finished before the scan lines are read.
        QPainter painter(&image);
        painter.setFont(face);
        painter.setPen(Qt::white);
        painter.drawText(0, metrics.ascent(), character);
    }
    // Rows are packed to whole bytes with no padding, which matches the unpack alignment of 1 set
    // by BuildFontLists; a width of 14 gives 2 bytes per row.
    const int rowBytes = (width + 7) / 8;
    std::vector<uint8_t> bits(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y) {
        // The rows are taken bottom up because glBitmap reads its first row as the lowest one.
        const uint8_t* row = image.constScanLine(height - 1 - y);
        // Pixels with a grey value of 128 or more set their bit, so antialiased edges become on or
        // off.
        for (int x = 0; x < width; ++x)
            if (row[x] >= 128) bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |= 0x80 >> (x % 8);
    }
    glNewList(list, GL_COMPILE);
    // The y origin is the descent in device pixels, for example 30 - 12 * 2 = 6, so the baseline
    // sits on the raster position; the move advances the raster position by the advance in device
    // pixels.
    glBitmap(width, height, 0, static_cast<float>(height - metrics.ascent() * ratio),
             static_cast<float>(advance * ratio), 0, bits.data());
    glEndList();
}

} // namespace

bool BuildFontLists(FontLists& font, const QFont& face, double pixelRatio) {
    // Lists from an earlier build are freed first, so rebuilding does not leak them.
    DeleteFontLists(font);
    // A ratio of zero or below is treated as 1.
    font.pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
    // glGenLists returns a contiguous block of 256 lists, or 0 when it fails.
    font.base = glGenLists(256);
    if (font.base == 0) return false;
    const QFontMetrics metrics(face);
    font.ascent = metrics.ascent();
    font.descent = metrics.descent();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < kGlyphCount; ++code) {
        // Control codes below 32 get an empty string, so they have advance 0 and draw an empty
        // bitmap that does not move the raster position.
        const QString character = code < 32 ? QString() : CharacterOf(code);
        font.advance[static_cast<std::size_t>(code)] = character.isEmpty() ? 0 : metrics.horizontalAdvance(character);
        CompileGlyph(font.base + static_cast<uint32_t>(code), character, face, metrics,
                     font.advance[static_cast<std::size_t>(code)], font.pixelRatio);
    }
    // Puts back the alignment of 4 that texture uploads expect.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

void DeleteFontLists(FontLists& font) {
    if (font.base != 0) glDeleteLists(font.base, 256);
    font.base = 0;
}

void DrawText(const FontLists& font, const std::string& text, float x, float y, float z, double red, double green,
              double blue, double alpha) {
    if (text.empty() || font.base == 0) return;
    // Raster positions go through the modelview matrix, so it is reset to make x, y and z plain
    // field coordinates.
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, 0);
    // The colour must be set before glRasterPos because the raster colour is fixed when the
    // position is set.
    if (red >= 0) glColor4d(red, green, blue, alpha);
    glRasterPos3f(x, y, z);
    // Each byte n then calls list base + n; unsigned bytes send codes 128 and above to the upper
    // lists.
    glListBase(font.base);
    const std::string bytes = Utf8ToCp1252(text);
    glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
}

int MeasureText(const FontLists& font, const std::string& text) {
    int width = 0;
    // Sums the advances of the converted bytes; "Ab" adds advance[65] and advance[98].
    for (const unsigned char code : Utf8ToCp1252(text))
        width += font.advance[code];
    return width;
}

} // namespace velmora
