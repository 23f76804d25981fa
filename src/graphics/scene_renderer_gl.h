// The scene as display lists: the hotel with its landscape under the night shade, compiled from the scene
// layout whenever the view, the hotel or the shade changes and called for every frame in between.
//
// The hotel changes far less often than frames come (the clock in the info bar moves on with every one), so
// once a frame finds the hotel as the one before it, the hotel is drawn into a picture of its own, and the
// following frames copy that picture instead of drawing every room again. The first frame after a change
// (scrolling, building) draws the rooms directly, as a picture would not be used twice.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/scene_layout.h"
#include "graphics/textures_gl.h"

class QOpenGLFunctions;

namespace velmora {

struct GraphicsSet;

// Draws the items at once (the placement preview, the demolish highlight over a frame).
void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items);

// Where a frame is drawn: the window's framebuffer and its size in window and in device pixels.
struct FrameTarget {
    QOpenGLFunctions* gl = nullptr; // null when the driver cannot draw into textures: every frame is drawn whole
    uint32_t framebuffer = 0;
    int width = 0, height = 0;
    int deviceWidth = 0, deviceHeight = 0;
};

class SceneRenderer {
public:
    void Compile(const GraphicsSet& graphics, std::vector<SceneItem> items, double nightShade);
    // The compiled frame; the sky alone before the first compile. The projection of SetUpGL is current.
    void DrawFrame(const FrameTarget& target);
    // The pictures the scene is drawn from have changed (a new landscape set). Needs the context.
    void Invalidate();
    void Release(QOpenGLFunctions* gl);

private:
    bool UpdatePicture(const FrameTarget& target);

    uint32_t hotelList_ = 0;  // the hotel in its own colours, drawn into the picture
    uint32_t sceneList_ = 0;  // the hotel under the night shade, drawn into the frame
    uint32_t lightsList_ = 0; // the lit rooms at night, drawn over the darkened picture; 0 by day
    std::vector<SceneItem> items_;
    double brightness_ = 1;
    TextureInfo picture_;      // the hotel as hotelList_ draws it, at device pixels
    uint32_t framebuffer_ = 0; // draws into picture_
    bool pictureCurrent_ = false;
    bool changedSinceLastFrame_ = true;
    bool pictureFailed_ = false; // the driver cannot draw into textures: every frame draws the rooms
};

} // namespace velmora
