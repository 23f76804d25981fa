#include "graphics/scene_renderer_gl.h"

#include <GL/gl.h>

#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cmath>

#include "graphics/graphics_set_gl.h"
#include "graphics/play_field_surface_window.h"

namespace velmora {
namespace {

// The night shade is black laid over the whole scene at the shade's opacity. Blending is linear, so
// darkening every colour of the scene by the same factor gives that picture in one pass: a software
// renderer would otherwise blend every pixel of the field a second time.
void ColourQuad(double width, double height, uint32_t rgb, double alpha, double brightness) {
    glColor4d(((rgb >> 16) & 0xFF) / 255.0 * brightness, ((rgb >> 8) & 0xFF) / 255.0 * brightness,
              (rgb & 0xFF) / 255.0 * brightness, alpha);
    DrawColourBox(0, 0, width, height);
}

// The warm light of a lit room at full night.
constexpr double kLampRed = 1.0, kLampGreen = 0.9, kLampBlue = 0.7;

// A lit room is not darkened like the rest of the scene: as the night falls its colours turn from the
// shade's towards the lamps' warm light.
void RoomColour(const SceneItem& item, double brightness) {
    if (!item.lit || brightness >= 1) {
        glColor4d(brightness, brightness, brightness, item.alpha);
        return;
    }
    const double light = LightStrength(1 - brightness);
    const auto towards = [&](double lamp) { return brightness + light * (lamp - brightness); };
    glColor4d(towards(kLampRed), towards(kLampGreen), towards(kLampBlue), item.alpha);
}

// A picture that hides what lies below is copied rather than blended: a software renderer then need not read
// the field under it.
void CallPicture(const TextureInfo& picture, bool covers) {
    if (picture.listId == 0) return;
    if (covers) glDisable(GL_BLEND);
    glCallList(picture.listId);
    if (covers) glEnable(GL_BLEND);
}

void DrawItem(const GraphicsSet& graphics, const SceneItem& item, double brightness) {
    glLoadIdentity();
    glTranslated(item.x, item.y, item.z);
    switch (item.kind) {
    case SceneItem::Kind::Room: {
        const auto index = static_cast<std::size_t>(item.texture);
        if (index >= graphics.roomTextures.size()) return;
        RoomColour(item, brightness);
        const TextureInfo& picture = graphics.roomTextures[index];
        CallPicture(picture, picture.opaque && item.alpha >= 1);
        break;
    }
    case SceneItem::Kind::Landscape:
        glColor4d(brightness, brightness, brightness, 1);
        CallPicture(graphics.backgroundTexture, graphics.backgroundTexture.opaque);
        break;
    case SceneItem::Kind::Box:
        ColourQuad(item.width, item.height, item.rgb, item.alpha, brightness);
        break;
    }
}

void ClearToSky(double brightness) {
    glClearColor(static_cast<float>(kSkyRed / 255.0 * brightness), static_cast<float>(kSkyGreen / 255.0 * brightness),
                 static_cast<float>(kSkyBlue / 255.0 * brightness), 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CompileScene(uint32_t& list, const GraphicsSet& graphics, const std::vector<SceneItem>& items, double brightness) {
    if (list != 0) glDeleteLists(list, 1);
    list = glGenLists(1);
    if (list == 0) return;
    glNewList(list, GL_COMPILE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ClearToSky(brightness);
    for (const SceneItem& item : items)
        DrawItem(graphics, item, brightness);
    glEndList();
}

// The rectangle scaled, every pixel it touches included: between window and device pixels.
PixelRect ScaledOut(const PixelRect& r, double scaleX, double scaleY) {
    return {static_cast<int>(std::floor(r.left * scaleX)), static_cast<int>(std::floor(r.top * scaleY)),
            static_cast<int>(std::ceil(r.right * scaleX)), static_cast<int>(std::ceil(r.bottom * scaleY))};
}

} // namespace

void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items) {
    for (const SceneItem& item : items)
        DrawItem(graphics, item, 1);
}

void SceneRenderer::Compile(const GraphicsSet& graphics, std::vector<SceneItem> items, double nightShade,
                            PixelPoint origin) {
    const double brightness = 1 - std::clamp(nightShade, 0.0, 1.0);
    origin_ = origin;
    graphics_ = &graphics;
    if (!stale_ && sceneList_ != 0 && brightness == brightness_ && items == items_) return;
    if (stale_) {
        sizes_.rooms.clear();
        for (const TextureInfo& room : graphics.roomTextures)
            sizes_.rooms.push_back({room.width, room.height});
        sizes_.landscape = {graphics.backgroundTexture.width, graphics.backgroundTexture.height};
        stale_ = false;
    }
    CompileScene(sceneList_, graphics, items, brightness);
    items_ = std::move(items);
    brightness_ = brightness;
}

void SceneRenderer::DrawFrame(const FrameTarget& target) {
    if (sceneList_ == 0) {
        ClearToSky(1);
        return;
    }
    if (!UpdatePicture(target)) {
        glCallList(sceneList_);
        return;
    }
    // The picture covers the field: nothing to clear. Its rows run from the field's top: the copy turns it.
    const uint32_t source = pictures_[static_cast<std::size_t>(shown_)].framebuffer;
    const int w = target.deviceWidth, h = target.deviceHeight;
    target.gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    target.gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    target.gl->glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    target.gl->glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

// Brings the shown picture up to the compiled scene; false when it cannot be had.
bool SceneRenderer::UpdatePicture(const FrameTarget& target) {
    if (pictureFailed_ || !target.gl || target.deviceWidth <= 0 || target.deviceHeight <= 0) return false;
    if (!SizePictures(target)) {
        pictureFailed_ = true;
        return false;
    }
    if (content_.valid && content_.brightness == brightness_) {
        if (content_.items == items_) {
            content_.origin = origin_; // the view moved over a scene that looks the same wherever it is
            return true;
        }
        if (ReusePicture(target)) return true;
    }
    DrawWhole(pictures_[static_cast<std::size_t>(shown_)], target);
    content_ = {items_, origin_, brightness_, true};
    return true;
}

// Both pictures at the field's size in device pixels; false when the driver cannot draw into them.
bool SceneRenderer::SizePictures(const FrameTarget& target) {
    const int w = target.deviceWidth, h = target.deviceHeight;
    QOpenGLExtraFunctions& gl = *target.gl;
    for (Picture& picture : pictures_) {
        if (picture.texture.texId != 0 && picture.texture.width == w && picture.texture.height == h) continue;
        content_.valid = false;
        DeleteTexture(picture.texture);
        // Any size: a driver that draws into textures has no power-of-two rule.
        glGenTextures(1, &picture.texture.texId);
        glBindTexture(GL_TEXTURE_2D, picture.texture.texId);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // The window's own pixel order, so that copying into it needs no conversion.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        picture.texture.width = picture.texture.texWidth = w;
        picture.texture.height = picture.texture.texHeight = h;
        if (picture.framebuffer == 0) gl.glGenFramebuffers(1, &picture.framebuffer);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture.texId, 0);
        const bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl.glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        if (!complete || picture.framebuffer == 0 || picture.texture.texId == 0) return false;
    }
    return true;
}

// Upside down into the picture: its rows count from the field's top.
void SceneRenderer::BeginDrawing(const Picture& picture, const FrameTarget& target) {
    target.gl->glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glPushAttrib(GL_VIEWPORT_BIT | GL_POLYGON_BIT | GL_SCISSOR_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    SetUpUpsideDownGL(target.width, target.height, target.deviceWidth, target.deviceHeight);
}

void SceneRenderer::EndDrawing(const FrameTarget& target) {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    target.gl->glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

void SceneRenderer::DrawWhole(const Picture& picture, const FrameTarget& target) {
    BeginDrawing(picture, target);
    glCallList(sceneList_);
    EndDrawing(target);
}

void SceneRenderer::DrawParts(const Picture& picture, const FrameTarget& target, const std::vector<PixelRect>& parts) {
    BeginDrawing(picture, target);
    // Only the items that reach into a part: the software renderer's cost is mostly per item drawn, not per
    // pixel. The picture's rows count from the field's top, as the parts' do.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& part : parts) {
        glScissor(part.left, part.top, part.right - part.left, part.bottom - part.top);
        ClearToSky(brightness_);
        const PixelRect area = ScaledOut(part, 1 / target.RatioX(), 1 / target.RatioY());
        for (const SceneItem& item : items_)
            if (Overlap(ItemRect(item, sizes_), area)) DrawItem(*graphics_, item, brightness_);
    }
    EndDrawing(target);
}

// Keeps what it can of the shown picture: moved into the other picture when the view moved (that one is
// shown then), with the strips the move uncovered and the places where the hotel changed drawn anew. False
// when the picture must be drawn whole, or the move is no whole number of device pixels.
bool SceneRenderer::ReusePicture(const FrameTarget& target) {
    const auto kept =
        KeepPicture(content_.items, content_.origin, items_, origin_, target.width, target.height, sizes_);
    if (!kept) return false;
    const double dx = kept->shift.x * target.RatioX(), dy = kept->shift.y * target.RatioY();
    const PixelPoint moved{static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy))};
    if (std::abs(dx - moved.x) > 1e-6 || std::abs(dy - moved.y) > 1e-6) return false;
    const int w = target.deviceWidth, h = target.deviceHeight;
    const PixelRect keptPart = KeptPart(moved, w, h);
    if (keptPart.Empty()) return false;
    std::vector<PixelRect> parts = UncoveredStrips(moved, w, h);
    for (const PixelRect& changed : kept->changed) {
        const PixelRect part = Intersection(ScaledOut(changed, target.RatioX(), target.RatioY()), keptPart);
        if (!part.Empty()) parts.push_back(part);
    }
    if (moved != PixelPoint{}) {
        const Picture& from = pictures_[static_cast<std::size_t>(shown_)];
        const Picture& to = pictures_[static_cast<std::size_t>(1 - shown_)];
        target.gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
        target.gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
        target.gl->glBlitFramebuffer(keptPart.left - moved.x, keptPart.top - moved.y, keptPart.right - moved.x,
                                     keptPart.bottom - moved.y, keptPart.left, keptPart.top, keptPart.right,
                                     keptPart.bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        target.gl->glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        shown_ = 1 - shown_;
    }
    if (!parts.empty()) DrawParts(pictures_[static_cast<std::size_t>(shown_)], target, parts);
    content_ = {items_, origin_, brightness_, true};
    return true;
}

void SceneRenderer::Invalidate() {
    stale_ = true;
    content_.valid = false;
}

void SceneRenderer::Release(QOpenGLFunctions* gl) {
    if (sceneList_ != 0) glDeleteLists(sceneList_, 1);
    sceneList_ = 0;
    for (Picture& picture : pictures_) {
        DeleteTexture(picture.texture);
        if (picture.framebuffer != 0 && gl) gl->glDeleteFramebuffers(1, &picture.framebuffer);
        picture = {};
    }
    content_ = {};
    stale_ = true;
    items_.clear();
}

} // namespace velmora
