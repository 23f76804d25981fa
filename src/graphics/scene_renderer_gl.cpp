#include "graphics/scene_renderer_gl.h"

#include <GL/gl.h>

#include "graphics/graphics_set_gl.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/textures_gl.h"

namespace velmora {
namespace {

constexpr double kTopZ = 256;

void ColourQuad(double width, double height, uint32_t rgb, double alpha) {
    glColor4d(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
    DrawColourBox(0, 0, width, height);
}

void DrawItem(const GraphicsSet& graphics, const SceneItem& item) {
    glLoadIdentity();
    glTranslated(item.x, item.y, item.z);
    switch (item.kind) {
    case SceneItem::Kind::Room: {
        const auto index = static_cast<std::size_t>(item.texture);
        if (index >= graphics.roomTextures.size()) return;
        glColor4d(1, 1, 1, item.alpha);
        glCallList(graphics.roomTextures[index].listId);
        break;
    }
    case SceneItem::Kind::Landscape:
        glColor4d(1, 1, 1, 1);
        if (graphics.backgroundTexture.listId != 0) glCallList(graphics.backgroundTexture.listId);
        break;
    case SceneItem::Kind::Box:
        ColourQuad(item.width, item.height, item.rgb, item.alpha);
        break;
    }
}

void Renew(uint32_t& list) {
    if (list != 0) glDeleteLists(list, 1);
    list = glGenLists(1);
}

} // namespace

void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items) {
    for (const SceneItem& item : items)
        DrawItem(graphics, item);
}

void SceneRenderer::Compile(const GraphicsSet& graphics, const std::vector<SceneItem>& items, const SceneView& view,
                            double nightShade) {
    Renew(sceneList_);
    if (sceneList_ == 0) return;
    glNewList(sceneList_, GL_COMPILE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kSkyRed / 255.0f, kSkyGreen / 255.0f, kSkyBlue / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSceneItems(graphics, items);
    glEndList();

    Renew(frameList_);
    if (frameList_ == 0) return;
    glNewList(frameList_, GL_COMPILE);
    glCallList(sceneList_);
    // By day the shade is clear: a software renderer would still blend every pixel of it.
    if (nightShade > 0) {
        glLoadIdentity();
        glTranslated(0, 0, kTopZ);
        ColourQuad((view.visibleColumns + 1) * kCellWidth, view.baseY, 0, nightShade);
    }
    glEndList();
}

void SceneRenderer::DrawFrame() const {
    if (frameList_ != 0) {
        glCallList(frameList_);
        return;
    }
    glClearColor(kSkyRed / 255.0f, kSkyGreen / 255.0f, kSkyBlue / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Release() {
    if (sceneList_ != 0) glDeleteLists(sceneList_, 1);
    if (frameList_ != 0) glDeleteLists(frameList_, 1);
    sceneList_ = frameList_ = 0;
}

} // namespace velmora
