#include "graphics/scene_renderer_gl.h"

#include <GL/gl.h>

#include <QOpenGLFunctions>
#include <algorithm>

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

// The lit rooms alone, drawn over the hotel's darkened picture.
void CompileLights(uint32_t& list, const GraphicsSet& graphics, const std::vector<SceneItem>& items,
                   double brightness) {
    if (list != 0) glDeleteLists(list, 1);
    list = 0;
    if (brightness >= 1 || std::none_of(items.begin(), items.end(), [](const SceneItem& i) { return i.lit; })) return;
    list = glGenLists(1);
    if (list == 0) return;
    glNewList(list, GL_COMPILE);
    for (const SceneItem& item : items)
        if (item.lit) DrawItem(graphics, item, brightness);
    glEndList();
}

} // namespace

void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items) {
    for (const SceneItem& item : items)
        DrawItem(graphics, item, 1);
}

void SceneRenderer::Compile(const GraphicsSet& graphics, std::vector<SceneItem> items, double nightShade) {
    const double brightness = 1 - std::clamp(nightShade, 0.0, 1.0);
    if (hotelList_ == 0 || items != items_) {
        CompileScene(hotelList_, graphics, items, 1);
        items_ = std::move(items);
        pictureCurrent_ = false;
        changedSinceLastFrame_ = true;
    } else if (sceneList_ != 0 && brightness == brightness_) {
        return;
    }
    CompileScene(sceneList_, graphics, items_, brightness);
    CompileLights(lightsList_, graphics, items_, brightness);
    brightness_ = brightness;
}

void SceneRenderer::DrawFrame(const FrameTarget& target) {
    if (sceneList_ == 0) {
        ClearToSky(1);
        return;
    }
    const bool changed = changedSinceLastFrame_;
    changedSinceLastFrame_ = false;
    if (changed || !UpdatePicture(target)) {
        glCallList(sceneList_);
        return;
    }
    // The picture covers the field: nothing to blend with, nothing to clear. The shade darkens its colours.
    glDisable(GL_BLEND);
    glLoadIdentity();
    glColor3d(brightness_, brightness_, brightness_);
    glBindTexture(GL_TEXTURE_2D, picture_.texId);
    DrawPictureQuad(target.width, target.height, 1, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    if (lightsList_ != 0) glCallList(lightsList_);
}

// Brings the hotel's picture up to date; false when it cannot be had.
bool SceneRenderer::UpdatePicture(const FrameTarget& target) {
    const int w = target.deviceWidth, h = target.deviceHeight;
    if (pictureFailed_ || !target.gl || w <= 0 || h <= 0 || hotelList_ == 0) return false;
    if (pictureCurrent_ && picture_.width == w && picture_.height == h) return true;
    QOpenGLFunctions& gl = *target.gl;
    if (picture_.texId == 0 || picture_.width != w || picture_.height != h) {
        DeleteTexture(picture_);
        // Any size: a driver that draws into textures has no power-of-two rule.
        glGenTextures(1, &picture_.texId);
        glBindTexture(GL_TEXTURE_2D, picture_.texId);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        picture_.width = picture_.texWidth = w;
        picture_.height = picture_.texHeight = h;
        if (framebuffer_ == 0) gl.glGenFramebuffers(1, &framebuffer_);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.texId, 0);
        const bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl.glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        if (!complete || framebuffer_ == 0 || picture_.texId == 0) {
            pictureFailed_ = true;
            return false;
        }
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glCallList(hotelList_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    pictureCurrent_ = true;
    return true;
}

void SceneRenderer::Invalidate() {
    if (hotelList_ != 0) glDeleteLists(hotelList_, 1);
    hotelList_ = 0;
    pictureCurrent_ = false;
}

void SceneRenderer::Release(QOpenGLFunctions* gl) {
    for (uint32_t* list : {&hotelList_, &sceneList_, &lightsList_})
        if (*list != 0) glDeleteLists(*list, 1);
    hotelList_ = sceneList_ = lightsList_ = 0;
    DeleteTexture(picture_);
    picture_ = {};
    if (framebuffer_ != 0 && gl) gl->glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
    pictureCurrent_ = false;
    changedSinceLastFrame_ = true;
    items_.clear();
}

} // namespace velmora
