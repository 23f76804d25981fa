#include "graphics/play_field_surface_window.h"

#include "graphics/overlay_gl.h"

#include <GL/gl.h>

#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <algorithm>

namespace velmora {
namespace {
// Over the scene and the info bar: the grey copy, and the picture above it.
constexpr double kGreyZ = 254;
constexpr int16_t kPictureZ = 255;
} // namespace

PlayFieldSurfaceWindow::PlayFieldSurfaceWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The scene is drawn with the fixed-function pipeline and display lists.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);
}

PlayFieldSurfaceWindow::~PlayFieldSurfaceWindow() {
    Release();
}

bool PlayFieldSurfaceWindow::InitOpenGL(std::string& error) {
    if (context_) return true;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(requestedFormat());
    if (!context->create()) {
        error = "Es konnte kein OpenGL-Kontext erstellt werden.";
        return false;
    }
    if (!handle()) create();
    if (!context->makeCurrent(this)) {
        error = "Der OpenGL-Kontext lässt sich nicht für das Spielfeld verwenden.";
        return false;
    }
    context_ = std::move(context);
    // Frames are copied from a picture of the scene drawn into a texture; a driver that cannot draw into
    // textures gets every frame drawn room by room instead.
    // The picture is copied into the window by a framebuffer blit, which OpenGL has from 3.0 on.
    framebuffers_ = context_->functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers) &&
                    context_->format().majorVersion() >= 3;
    const auto* renderer = reinterpret_cast<const char*>(context_->functions()->glGetString(GL_RENDERER));
    rendererName_ = renderer ? renderer : "";
    return true;
}

bool PlayFieldSurfaceWindow::MakeCurrent() {
    return context_ && isExposed() && context_->makeCurrent(this);
}

bool PlayFieldSurfaceWindow::MakeCurrentForLoading() {
    return context_ && context_->makeCurrent(this);
}

void PlayFieldSurfaceWindow::DrawFrame() {
    // Moved to a screen of another scale: the text is rasterised anew, so it keeps its size.
    if (graphics_.fontBase.base != 0 && graphics_.pixelRatio != devicePixelRatio())
        BuildPlayFieldFonts(graphics_, devicePixelRatio());
    SetUpGL(width(), height(), devicePixelRatio());
    if (gameOverRunning_)
        DrawGameOver();
    else
        DrawLiveFrame();
}

void PlayFieldSurfaceWindow::DrawLiveFrame() {
    const qreal ratio = devicePixelRatio();
    scene_.DrawFrame({framebuffers_ ? context_->extraFunctions() : nullptr, context_->defaultFramebufferObject(),
                      width(), height(), static_cast<int>(width() * ratio), static_cast<int>(height() * ratio)});
    DrawOverlayItems(graphics_, highlight_);
    DrawSceneItems(graphics_, selection_);
    DrawOverlayItems(graphics_, bar_);
}

// The live picture under a grey copy of itself that grows opaque, and the picture of the lost game over it.
void PlayFieldSurfaceWindow::DrawGameOver() {
    const double fade = std::clamp(gameOverFade_, 0.0, 1.0);
    ClearScene();
    if (fade < 1) DrawLiveFrame();
    glLoadIdentity();
    glTranslated(0, 0, kGreyZ);
    glColor4d(1, 1, 1, fade);
    glCallList(greyFrame_.listId);
    DrawTextureFull(gameOverPicture_, width() / 2, height() / 2, kPictureZ, fade, 0, 1, true);
}

void PlayFieldSurfaceWindow::StartGameOver(const std::string& picture) {
    if (!MakeCurrentForLoading()) return;
    EndGameOver();
    // The grey copy comes from a frame drawn for it, not from whatever was last presented.
    SetUpGL(width(), height(), devicePixelRatio());
    DrawLiveFrame();
    const int w = static_cast<int>(width() * devicePixelRatio()), h = static_cast<int>(height() * devicePixelRatio());
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> grey(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const auto luminance = static_cast<uint8_t>(0.299 * rgba[i] + 0.587 * rgba[i + 1] + 0.114 * rgba[i + 2]);
        grey[i] = grey[i + 1] = grey[i + 2] = luminance;
        grey[i + 3] = 0xFF;
    }
    // Rows from the bottom, as textures hold pictures; the copy is drawn at the field's own size.
    if (UploadTexture(greyFrame_, std::move(grey), w, h, false, false)) {
        // Drawn at the field's size in window pixels, whatever the screen's pixel ratio.
        greyFrame_.listId = glGenLists(1);
        glNewList(greyFrame_.listId, GL_COMPILE);
        glBindTexture(GL_TEXTURE_2D, greyFrame_.texId);
        DrawPictureQuad(width(), height(), static_cast<double>(w) / greyFrame_.texWidth,
                        static_cast<double>(h) / greyFrame_.texHeight);
        glBindTexture(GL_TEXTURE_2D, 0);
        glEndList();
    }
    LoadTexture(gameOverPicture_, picture, true, false, std::nullopt);
    gameOverFade_ = 0;
    gameOverRunning_ = true;
}

void PlayFieldSurfaceWindow::EndGameOver() {
    if (!gameOverRunning_ && greyFrame_.texId == 0 && gameOverPicture_.texId == 0) return;
    if (MakeCurrentForLoading()) {
        DeleteTexture(greyFrame_);
        DeleteTexture(gameOverPicture_);
    }
    gameOverRunning_ = false;
}

void PlayFieldSurfaceWindow::RenderScene(std::vector<SceneItem> items, double nightShade, PixelPoint origin,
                                         bool present) {
    if (!MakeCurrentForLoading()) return;
    scene_.Compile(graphics_, std::move(items), nightShade, origin);
    if (present) Present();
}

void PlayFieldSurfaceWindow::LoadLandscape(Game& game, const std::string& setName) {
    if (!MakeCurrentForLoading()) return;
    LoadBackgroundSet(game, graphics_, setName);
    scene_.Invalidate();
}

void PlayFieldSurfaceWindow::Present() {
    if (!MakeCurrent()) return;
    DrawFrame();
    context_->swapBuffers(this);
}

QImage PlayFieldSurfaceWindow::Grab() {
    if (!MakeCurrent()) return {};
    // Drawn afresh into the back buffer and read from there: the front buffer of a swapped window
    // is not reliably readable.
    DrawFrame();
    const qreal ratio = devicePixelRatio();
    const int w = static_cast<int>(width() * ratio), h = static_cast<int>(height() * ratio);
    // The frame's alpha is whatever the clear left; on screen the field is opaque.
    QImage image(w, h, QImage::Format_RGBX8888);
    QOpenGLFunctions* gl = context_->functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    context_->swapBuffers(this);
    return image.mirrored();
}

void PlayFieldSurfaceWindow::Release() {
    if (!context_) return;
    if (context_->makeCurrent(this)) {
        DeleteTexture(greyFrame_);
        DeleteTexture(gameOverPicture_);
        gameOverRunning_ = false;
        scene_.Release(context_->functions());
        ReleaseGraphics(graphics_);
    }
    context_->doneCurrent();
    context_.reset();
}

void PlayFieldSurfaceWindow::exposeEvent(QExposeEvent*) {
    Present();
}

void PlayFieldSurfaceWindow::resizeEvent(QResizeEvent*) {
    Present();
}

void PlayFieldSurfaceWindow::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) onKeyPress(event);
}

void PlayFieldSurfaceWindow::mousePressEvent(QMouseEvent* event) {
    if (onMouse) onMouse(event);
}

void PlayFieldSurfaceWindow::mouseMoveEvent(QMouseEvent* event) {
    if (onMouse) onMouse(event);
}

void PlayFieldSurfaceWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouse) onMouse(event);
}

void PlayFieldSurfaceWindow::wheelEvent(QWheelEvent* event) {
    if (onWheel) onWheel(event);
}

} // namespace velmora
