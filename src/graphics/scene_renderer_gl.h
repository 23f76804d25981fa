// The scene as two display lists: the hotel with its landscape (sceneList), and that with the night shade
// over it (frameList), compiled from the scene layout whenever the view or the hotel changes and called
// for every frame in between.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/scene_layout.h"

namespace velmora {

struct GraphicsSet;

// Draws the items at once (the placement preview, the demolish highlight over a frame).
void DrawSceneItems(const GraphicsSet& graphics, const std::vector<SceneItem>& items);

class SceneRenderer {
public:
    void Compile(const GraphicsSet& graphics, const std::vector<SceneItem>& items, const SceneView& view,
                 double nightShade);
    // The compiled frame; the sky alone before the first compile.
    void DrawFrame() const;
    void Release();

private:
    uint32_t sceneList_ = 0;
    uint32_t frameList_ = 0;
};

} // namespace velmora
