// picSpielfeld's drawing surface: a native window with its own OpenGL context, so the game can present
// a frame whenever the main loop asks, not only when Qt paints. The main window embeds it; keys, the
// mouse and the wheel go to whoever the main window names.
#pragma once

#include <QImage>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "graphics/graphics_set_gl.h"
#include "graphics/overlay_item.h"
#include "graphics/scene_renderer_gl.h"

class QOpenGLContext;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace velmora {

// The sky behind the hotel, where nothing else is drawn yet.
inline constexpr int kSkyRed = kPlayFieldSky.red, kSkyGreen = kPlayFieldSky.green, kSkyBlue = kPlayFieldSky.blue;

class PlayFieldSurfaceWindow : public QWindow {
    Q_OBJECT
public:
    PlayFieldSurfaceWindow();
    ~PlayFieldSurfaceWindow() override;

    // Creates the context; false with the reason when the system offers no usable OpenGL.
    // The graphics card's renderer as the driver names it (for the bug report); empty before InitOpenGL.
    const std::string& RendererName() const { return rendererName_; }
    bool InitOpenGL(std::string& error);
    bool Ready() const { return context_ != nullptr; }
    // Draws a frame now and shows it (nothing while the window is hidden or not set up).
    void Present();
    // Compiles the scene anew from its items, with the hotel's fixed point at `origin` on the field (see
    // FieldOrigin); with present the frame is shown at once.
    void RenderScene(std::vector<SceneItem> items, double nightShade, PixelPoint origin, bool present);
    // Loads the landscape set (also while the window is hidden); the next scene is drawn with it.
    void LoadLandscape(Game& game, const std::string& setName);
    // The last frame as the player sees it (for screenshots and tests); a null image before the first.
    QImage Grab();
    // Frees the textures and the context; later frames draw nothing.
    void Release();
    // Makes the context current for loading textures (also while the window is hidden).
    bool MakeCurrentForLoading();
    GraphicsSet& Graphics() { return graphics_; }
    // Drawn over every frame until replaced: the placement preview or the demolish highlight.
    void SetSelection(std::vector<SceneItem> items) { selection_ = std::move(items); }
    // The shown room's highlight (under the preview) and the info bar with its panel (over everything).
    void SetOverlay(std::vector<OverlayItem> highlight, std::vector<OverlayItem> bar) {
        highlight_ = std::move(highlight);
        bar_ = std::move(bar);
    }

    // The game-over picture: a grey copy of the frame drawn now, over which the picture fades in as fade
    // goes from 0 to 1. It stays until EndGameOver (a new hotel or a load).
    void StartGameOver(const std::string& picture);
    void SetGameOverFade(double fade) { gameOverFade_ = fade; }
    void EndGameOver();
    bool GameOverRunning() const { return gameOverRunning_; }

    std::function<void(QKeyEvent*)> onKeyPress;
    std::function<void(QMouseEvent*)> onMouse; // presses, moves and releases
    std::function<void(QWheelEvent*)> onWheel;

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool MakeCurrent();
    void DrawFrame();
    void DrawLiveFrame();
    void DrawGameOver();

    std::unique_ptr<QOpenGLContext> context_;
    std::string rendererName_;
    bool framebuffers_ = false; // the driver can draw into textures
    GraphicsSet graphics_;
    SceneRenderer scene_;
    std::vector<SceneItem> selection_;
    std::vector<OverlayItem> highlight_, bar_;
    bool gameOverRunning_ = false;
    double gameOverFade_ = 0;
    TextureInfo greyFrame_, gameOverPicture_;
};

} // namespace velmora
