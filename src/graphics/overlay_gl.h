// Draws what the info bar, the room information and the room highlight decided (OverlayItem lists).
#pragma once

#include <vector>

#include "graphics/overlay_item.h"

namespace velmora {

struct GraphicsSet;

void DrawOverlayItems(const GraphicsSet& graphics, const std::vector<OverlayItem>& items);

} // namespace velmora
