#include "graphics/play_field_surface_window.h"

#include "graphics/overlay_gl.h"

#include <QExposeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <QWheelEvent>

namespace velmora {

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
    return true;
}

bool PlayFieldSurfaceWindow::MakeCurrent() {
    return context_ && isExposed() && context_->makeCurrent(this);
}

bool PlayFieldSurfaceWindow::MakeCurrentForLoading() {
    return context_ && context_->makeCurrent(this);
}

void PlayFieldSurfaceWindow::DrawFrame() {
    SetUpGL(width(), height(), devicePixelRatio());
    scene_.DrawFrame();
    DrawOverlayItems(graphics_, highlight_);
    DrawSceneItems(graphics_, selection_);
    DrawOverlayItems(graphics_, bar_);
}

void PlayFieldSurfaceWindow::RenderScene(const std::vector<SceneItem>& items, const SceneView& view, double nightShade,
                                         bool present) {
    if (!MakeCurrentForLoading()) return;
    scene_.Compile(graphics_, items, view, nightShade);
    if (present) Present();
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
        scene_.Release();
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

void PlayFieldSurfaceWindow::focusOutEvent(QFocusEvent*) {
    if (onFocusOut) onFocusOut();
}

} // namespace velmora
