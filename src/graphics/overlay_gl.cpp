/*
 * Draws overlay item lists with the fixed-function OpenGL pipeline, one item at a time in list
 * order. DrawOverlayItems passes each item to DrawItem, which resets the modelview matrix and
 * picks the drawing for the item's kind. That drawing is a display list, a stretched picture, a
 * room picture, a text, a coloured box or a line. Items whose texture, list or picture number is
 * missing are left out without drawing anything.
 */
#include "graphics/overlay_gl.h"

#include <GL/gl.h>

#include "graphics/graphics_set_gl.h"

namespace velmora {
namespace {

// Maps each BarTexture to its slot in the GraphicsSet; a value outside the enum falls through to
// nullptr, which DrawItem skips.
const TextureInfo* BarPicture(const GraphicsSet& g, BarTexture texture) {
    switch (texture) {
    case BarTexture::Alpha1:
        return &g.alphaTextures[0];
    case BarTexture::Alpha2:
        return &g.alphaTextures[1];
    case BarTexture::Alpha3:
        return &g.alphaTextures[2];
    case BarTexture::Tutorial:
        return &g.tutorialTexture;
    case BarTexture::Stoppuhr1:
        return &g.stoppuhrTextures[0];
    case BarTexture::Stoppuhr2:
        return &g.stoppuhrTextures[1];
    case BarTexture::Clock:
        return &g.clockTexture;
    case BarTexture::Star1:
        return &g.starTextures[0];
    case BarTexture::Star2:
        return &g.starTextures[1];
    case BarTexture::Warn1:
        return &g.warnTextures[0];
    case BarTexture::Warn2:
        return &g.warnTextures[1];
    case BarTexture::MapFrame:
        return &g.mapFrameTexture;
    case BarTexture::Bminimap1:
        return &g.bminimapTextures[0];
    case BarTexture::Bminimap2:
        return &g.bminimapTextures[1];
    case BarTexture::Arrow1:
        return &g.arrowTextures[0];
    case BarTexture::Arrow2:
        return &g.arrowTextures[1];
    case BarTexture::Check1:
        return &g.checkTextures[0];
    case BarTexture::Check2:
        return &g.checkTextures[1];
    case BarTexture::BackgroundInfo:
        return &g.backgroundInfoTexture;
    }
    return nullptr;
}

void Colour(const Rgba& c) {
    glColor4d(c.r, c.g, c.b, c.a);
}

// The picture stretched to a height of its own: the bar's middle piece follows the play field's height.
void StretchedPicture(const TextureInfo& t, double height) {
    // A texture with no size is skipped, which also keeps the two divisions below away from zero.
    if (t.texWidth <= 0 || t.texHeight <= 0) return;
    glBindTexture(GL_TEXTURE_2D, t.texId);
    // Only the height is changed: the width stays the picture's own, and the ratios of width to
    // texWidth and height to texHeight go along as the texture's extent.
    DrawPictureQuad(t.width, height, static_cast<double>(t.width) / t.texWidth,
                    static_cast<double>(t.height) / t.texHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Line(double x, double y, double x2, double y2) {
    // Line unbinds the texture itself, so the line is untextured whatever the last picture bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBegin(GL_LINES);
    glVertex2d(x, y);
    glVertex2d(x2, y2);
    glEnd();
}

void DrawItem(const GraphicsSet& g, const OverlayItem& item) {
    // Every item starts from the identity matrix, so one item's translation never shifts the next
    // one.
    glLoadIdentity();
    switch (item.kind) {
    case OverlayItem::Kind::Picture: {
        const TextureInfo* t = BarPicture(g, item.texture);
        // A picture without a display list is not drawn, even when it would be stretched and so
        // not need the list.
        if (!t || t->listId == 0) return;
        glTranslated(item.x, item.y, item.z);
        Colour(item.colour);
        if (item.stretchHeight > 0)
            StretchedPicture(*t, item.stretchHeight);
        else
            glCallList(t->listId);
        break;
    }
    case OverlayItem::Kind::RoomPicture: {
        const auto index = static_cast<std::size_t>(item.roomPicture);
        // A negative or too large picture number draws nothing.
        if (item.roomPicture < 0 || index >= g.roomTextures.size()) return;
        glTranslated(item.x, item.y, item.z);
        Colour(item.colour);
        DrawTextureBox(g.roomTextures[index]);
        break;
    }
    case OverlayItem::Kind::Text:
        // Texts get no translation: DrawText takes the raster position and the depth itself.
        DrawText(item.bold ? g.fontBoldBase : g.fontBase, item.text, static_cast<float>(item.x),
                 static_cast<float>(item.y), static_cast<float>(item.z), item.colour.r, item.colour.g, item.colour.b,
                 item.colour.a);
        break;
    case OverlayItem::Kind::Quad:
        // Quads and lines carry absolute corners, so only the depth is translated.
        glTranslated(0, 0, item.z);
        Colour(item.colour);
        DrawColourBox(item.x, item.y, item.x2, item.y2);
        break;
    case OverlayItem::Kind::Line:
        glTranslated(0, 0, item.z);
        Colour(item.colour);
        // Line widths are device pixels: on a scaled desktop the clock's hands keep their weight.
        glLineWidth(static_cast<float>(item.lineWidth * g.pixelRatio));
        if (item.smooth) glEnable(GL_LINE_SMOOTH);
        Line(item.x, item.y, item.x2, item.y2);
        // Smoothing and width are reset after every line, so later lines start from the defaults.
        glDisable(GL_LINE_SMOOTH);
        glLineWidth(1);
        break;
    case OverlayItem::Kind::Minimap:
        if (g.minimapTexture.listId == 0) return;
        glTranslated(item.x, item.y, item.z);
        // The minimap is always drawn in plain white, whatever the item's colour.
        glColor4d(1, 1, 1, 1);
        glCallList(g.minimapTexture.listId);
        break;
    }
}

} // namespace

void DrawOverlayItems(const GraphicsSet& graphics, const std::vector<OverlayItem>& items) {
    // Later items cover earlier ones, since nothing but the order decides.
    for (const OverlayItem& item : items)
        DrawItem(graphics, item);
}

} // namespace velmora
