/*
 * Decides, without OpenGL, how much of the last picture of the scene can still be shown after the
 * view moved or the hotel changed. KeepPicture takes the shift between the two origins and the
 * part of the field the moved picture still covers (KeptPart). It then compares the two scenes
 * item by item inside that part, the old items moved by the shift, and gathers the rectangles
 * where they differ. UncoveredStrips gives the rest of the field, which must be drawn anew. All
 * rectangles leave their right and bottom edges out.
 */
#include "graphics/scene_shift.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// The items that draw into the part, in drawing order, each moved by the shift.
std::vector<SceneItem> ItemsIn(const std::vector<SceneItem>& items, PixelPoint shift, const PixelRect& part,
                               const ScenePictureSizes& sizes) {
    std::vector<SceneItem> inside;
    // The item is a copy, so moving it leaves the caller's list as it was.
    for (SceneItem item : items) {
        item.x += shift.x;
        item.y += shift.y;
        if (Overlap(ItemRect(item, sizes), part)) inside.push_back(item);
    }
    return inside;
}

// Beyond this many changed places the field is drawn whole: each place goes through every item.
constexpr std::size_t kMostChangedParts = 32;

} // namespace

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

PixelRect ItemRect(const SceneItem& item, const ScenePictureSizes& sizes) {
    PixelPoint size{item.width, item.height};
    if (item.kind == SceneItem::Kind::Landscape) size = sizes.landscape;
    if (item.kind == SceneItem::Kind::Room) {
        const auto index = static_cast<std::size_t>(item.texture);
        // An unknown texture index gives a zero size, so the rectangle is empty and overlaps
        // nothing.
        size = index < sizes.rooms.size() ? sizes.rooms[index] : PixelPoint{};
    }
    return {item.x, item.y, item.x + size.x, item.y + size.y};
}

std::optional<KeptPicture> KeepPicture(const std::vector<SceneItem>& before, PixelPoint originBefore,
                                       const std::vector<SceneItem>& now, PixelPoint originNow, int width, int height,
                                       const ScenePictureSizes& sizes) {
    // Example: origin before (10,20), now (4,20) gives shift (-6,0), so the old picture's content
    // moves 6 pixels left.
    const PixelPoint shift{originNow.x - originBefore.x, originNow.y - originBefore.y};
    const PixelRect kept = KeptPart(shift, width, height);
    // A move as wide or as high as the field keeps nothing.
    if (kept.Empty()) return std::nullopt;
    const std::vector<SceneItem> was = ItemsIn(before, shift, kept, sizes), is = ItemsIn(now, {}, kept, sizes);
    // Item by item: a pixel that no changed item covers, before or now, has the same items over it.
    if (was.size() != is.size()) return std::nullopt;
    KeptPicture picture{shift, {}};
    long long changedArea = 0;
    for (std::size_t i = 0; i < is.size(); ++i) {
        // Where the items differ, both the old and the new rectangle are marked: the old one's
        // pixels must be drawn over, the new one's drawn.
        if (was[i] == is[i]) continue;
        for (const PixelRect& rect : {ItemRect(was[i], sizes), ItemRect(is[i], sizes)}) {
            const PixelRect part = Intersection(rect, kept);
            if (part.Empty()) continue;
            picture.changed.push_back(part);
            changedArea += static_cast<long long>(part.right - part.left) * (part.bottom - part.top);
        }
        // Checked after each item so the scan stops early. Overlapping rectangles count twice. On
        // a kept part of 100x100, more than 5000 changed pixels gives up.
        if (picture.changed.size() > kMostChangedParts ||
            2 * changedArea > static_cast<long long>(kept.right - kept.left) * (kept.bottom - kept.top))
            return std::nullopt;
    }
    return picture;
}

PixelRect KeptPart(PixelPoint shift, int width, int height) {
    // Example: shift (3,-2) on a 10x8 field keeps {3,0,10,6}.
    if (std::abs(shift.x) >= width || std::abs(shift.y) >= height) return {};
    return {std::max(0, shift.x), std::max(0, shift.y), std::min(width, width + shift.x),
            std::min(height, height + shift.y)};
}

std::vector<PixelRect> UncoveredStrips(PixelPoint shift, int width, int height) {
    const PixelRect kept = KeptPart(shift, width, height);
    if (kept.Empty()) return {{0, 0, width, height}};
    std::vector<PixelRect> strips;
    // Above or below the kept part, the field's whole width; beside it, only the kept part's rows.
    if (kept.top > 0) strips.push_back({0, 0, width, kept.top});
    // For that example the strips are {0,6,10,8} below and {0,0,3,6} on the left.
    if (kept.bottom < height) strips.push_back({0, kept.bottom, width, height});
    if (kept.left > 0) strips.push_back({0, kept.top, kept.left, kept.bottom});
    if (kept.right < width) strips.push_back({kept.right, kept.top, width, kept.bottom});
    return strips;
}

} // namespace velmora
