// When the view moves, most of the play field shows what it showed before, only moved: the last frame's
// picture can be shifted and only the strips the move uncovered drawn anew. Decided here without OpenGL.
#pragma once

#include <optional>
#include <vector>

#include "graphics/scene_layout.h"

namespace velmora {

// Right and bottom are outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

bool Overlap(const PixelRect& a, const PixelRect& b);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

// The pictures' sizes in play-field pixels, by which an item's place on the field is known.
struct ScenePictureSizes {
    std::vector<PixelPoint> rooms; // by room texture
    PixelPoint landscape;
};

// The field's pixels an item draws into.
PixelRect ItemRect(const SceneItem& item, const ScenePictureSizes& sizes);

// What of the picture of the scene `before` (drawn with the hotel's fixed point at `originBefore`) can show
// the scene `now` on a field of width x height: the picture moved by `shift`, with `changed` drawn anew
// besides the strips the move uncovered. Every pixel outside those is covered by the same items at the same
// places in the hotel, in the same order, in both scenes.
struct KeptPicture {
    PixelPoint shift;
    std::vector<PixelRect> changed; // where the hotel changed under the moved picture
};
// Nothing when the two share no part of the field, or the hotel changed so much there (items added or
// removed, or many or large ones changed) that drawing the field whole costs no more.
std::optional<KeptPicture> KeepPicture(const std::vector<SceneItem>& before, PixelPoint originBefore,
                                       const std::vector<SceneItem>& now, PixelPoint originNow, int width, int height,
                                       const ScenePictureSizes& sizes);

// The part of a field of width x height that a picture moved by `shift` still covers.
PixelRect KeptPart(PixelPoint shift, int width, int height);
// The field outside the kept part: at most a strip beside it and one above or below it.
std::vector<PixelRect> UncoveredStrips(PixelPoint shift, int width, int height);

} // namespace velmora
