// The room information panel inside the info bar: the body wrapped to the panel's width, the panel's
// height and place, what it draws, the lock box with its hit region, the lock box's click, and the
// highlight of the shown room on the scene. The texts come from ShowRoomInfo; this only lays them out.
#pragma once

#include <string>
#include <vector>

#include "graphics/overlay_item.h"
#include "hotel/room_info.h"

namespace velmora {

class Game;

// The body's lines are at most this many pixels wide.
inline constexpr int kRoomInfoTextWidth = 166;
// The panel's top edge: below the small map while it is shown, else higher up.
inline constexpr int kPanelTopWithSmallMap = 342;
inline constexpr int kPanelTopWithoutSmallMap = 250;
// The panel and its lock box start this far right of the bar's left edge.
inline constexpr int kPanelLeft = 10;

struct TextMetrics {
    TextWidth width;
    int lineHeight = 0; // a line of the font, ascent and descent, in whole pixels
};

// Splits a text into lines at most maxWidth pixels wide (regular font), breaking at blanks. Existing line
// breaks (CR LF or LF) stay; a CR at a line's end is dropped. A word wider than the line is not broken and
// stands on a line of its own.
std::vector<std::string> WrapText(const std::string& text, int maxWidth, const TextWidth& width);

// A rectangle open on all sides, in bar-relative pixels: left < x < right and top < y < bottom.
struct OpenRegion {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
    bool operator==(const OpenRegion&) const = default;
};

struct RoomInfoLayout {
    RoomInfoPanel panel;
    std::vector<std::string> lines; // the wrapped body
    int lineHeight = 0;
    int top = kPanelTopWithoutSmallMap; // infoPanelTop
    int height = 0;                     // infoPanelHeight

    int Bottom() const { return top + height; }
    // The lock box's clickable strip and the rest of the panel, which closes it on a click.
    OpenRegion LockRegion() const;
    OpenRegion PanelRegion() const;
};

RoomInfoLayout LayoutRoomInfo(const RoomInfoPanel& panel, bool smallMap, const TextMetrics& metrics);

// What the panel draws for a bar at that slide offset; the lock box ticked when locked.
std::vector<OverlayItem> RoomInfoItems(const RoomInfoLayout& layout, int barOffset, bool locked);

// The highlight over the scene while a panel is shown: a faint white box over the room or construction
// site, and green boxes, fading outwards, over the cells within its amenity radius that a guest room could
// still use (ground, air, guest rooms, empty rooms). Play-field pixels of a field fieldHeight pixels high.
std::vector<OverlayItem> SelectionItems(const Game& game, const RoomInfoPanel& panel, int fieldHeight);

// Whether the panel's room is locked now (its top-left cell decides for a cinema or sports hall).
bool RoomLocked(const Game& game, const RoomInfoPanel& panel);
// The lock box's click: the whole room shown, a cinema's four cells or a sports hall's two alike, is
// locked when it was open and opened when it was locked. Nothing for a panel without a lock box.
void ToggleRoomLock(Game& game, const RoomInfoPanel& panel);

} // namespace velmora
