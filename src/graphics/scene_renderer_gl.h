// The scene: the hotel with its landscape under the night shade, compiled into a display list from the scene
// layout whenever the view, the hotel or the shade changes.
//
// Frames come far more often than the hotel changes (the clock in the info bar moves on with every one), so
// the scene is drawn into a picture of its own and every frame copies that picture. When the view moved, the
// picture is moved too and just the strips it uncovered are drawn anew; where a few rooms changed, just
// those. The picture is kept upside down: Mesa's software renderer copies a picture that a flipped copy
// turns upright straight into the window, while an upright copy goes pixel by pixel through a shader.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/scene_layout.h"
#include "graphics/scene_shift.h"
#include "graphics/textures_gl.h"

class QOpenGLFunctions;
class QOpenGLExtraFunctions;

namespace velmora {

struct GraphicsSet;

// Draws the items at once (the placement preview, the demolish highlight over a frame).
void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items);

// Where a frame is drawn: the window's framebuffer and its size in window and in device pixels.
struct FrameTarget {
    QOpenGLExtraFunctions* gl = nullptr; // null when the driver cannot draw into textures: every frame is drawn whole
    uint32_t framebuffer = 0;
    int width = 0, height = 0;
    int deviceWidth = 0, deviceHeight = 0;
    // Device pixels per window pixel, across and down.
    double RatioX() const { return static_cast<double>(deviceWidth) / width; }
    double RatioY() const { return static_cast<double>(deviceHeight) / height; }
};

class SceneRenderer {
public:
    // The items as ComposeScene placed them, with the hotel's fixed point at `origin` on the field.
    void Compile(const GraphicsSet& graphics, std::vector<SceneItem> items, double nightShade, PixelPoint origin);
    // The compiled frame; the sky alone before the first compile. The projection of SetUpGL is current.
    void DrawFrame(const FrameTarget& target);
    // The pictures the scene is drawn from have changed (a new landscape set). Needs the context.
    void Invalidate();
    void Release(QOpenGLFunctions* gl);

private:
    // A picture of the scene and the framebuffer that draws into it.
    struct Picture {
        TextureInfo texture;
        uint32_t framebuffer = 0;
    };
    // What the shown picture holds.
    struct PictureContent {
        std::vector<SceneItem> items;
        PixelPoint origin;
        double brightness = 1;
        bool valid = false;
    };

    bool UpdatePicture(const FrameTarget& target);
    bool SizePictures(const FrameTarget& target);
    bool ReusePicture(const FrameTarget& target);
    void DrawWhole(const Picture& picture, const FrameTarget& target);
    // Only the parts (in device pixels) of the picture.
    void DrawParts(const Picture& picture, const FrameTarget& target, const std::vector<PixelRect>& parts);
    void BeginDrawing(const Picture& picture, const FrameTarget& target);
    void EndDrawing(const FrameTarget& target);

    const GraphicsSet* graphics_ = nullptr; // of the last compile
    uint32_t sceneList_ = 0;                // the hotel under the night shade
    std::vector<SceneItem> items_;
    PixelPoint origin_;
    double brightness_ = 1;
    ScenePictureSizes sizes_;
    bool stale_ = true; // the pictures the list calls changed: compile again
    std::array<Picture, 2> pictures_;
    int shown_ = 0; // the picture the frames copy; the other takes it when moved
    PictureContent content_;
    bool pictureFailed_ = false; // the driver cannot draw into textures: every frame draws the rooms
};

} // namespace velmora
