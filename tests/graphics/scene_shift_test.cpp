#include "graphics/scene_shift.h"

#include <gtest/gtest.h>

#include "core/room_types.h"
#include "support/test_game.h"

namespace velmora {
namespace {

int Area(const PixelRect& r) {
    return r.Empty() ? 0 : (r.right - r.left) * (r.bottom - r.top);
}

TEST(SceneShiftTest, TheKeptPartAndTheStripsCoverTheFieldOnce) {
    struct Case {
        PixelPoint shift;
        PixelRect kept;
        std::size_t strips;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0, 400, 200}, 0},    {{-120, 0}, {0, 0, 280, 200}, 1},  {{120, 40}, {120, 40, 400, 200}, 2},
        {{-7, -13}, {0, 0, 393, 187}, 2}, {{0, 199}, {0, 199, 400, 200}, 1}, {{400, 0}, {}, 1},
        {{-1000, -5000}, {}, 1},
    };
    for (const Case& c : cases) {
        const PixelRect kept = KeptPart(c.shift, 400, 200);
        EXPECT_EQ(kept, c.kept) << c.shift.x << "," << c.shift.y;
        const std::vector<PixelRect> strips = UncoveredStrips(c.shift, 400, 200);
        EXPECT_EQ(strips.size(), c.strips) << c.shift.x << "," << c.shift.y;
        int area = Area(kept);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            area += Area(strips[i]);
            EXPECT_FALSE(Overlap(strips[i], kept));
            for (std::size_t j = i + 1; j < strips.size(); ++j)
                EXPECT_FALSE(Overlap(strips[i], strips[j]));
        }
        EXPECT_EQ(area, 400 * 200) << c.shift.x << "," << c.shift.y;
    }
}

// The game's own layout: a move of the view moves every item by the same amount, so the last picture can be
// kept unless the hotel changed in the part both show.
class SceneShiftLayoutTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    SceneSettings settings{60, 5, true};
    ScenePictureSizes sizes{std::vector<PixelPoint>(60, {kCellWidth, kCellHeight}), {2000, 300}};

    void SetUp() override { t.Found(); }
    struct Scene {
        std::vector<SceneItem> items;
        PixelPoint origin;
    };
    Scene At(int16_t floor, int16_t column) {
        game.viewFloor = floor;
        game.viewColumn = column;
        const SceneView view = ClampSceneView(game, 960, 400);
        return {ComposeScene(game, view, settings), FieldOrigin(game)};
    }
    std::optional<PixelPoint> Shift(const Scene& before, const Scene& now) {
        return PictureShift(before.items, before.origin, now.items, now.origin, 960, 400, sizes);
    }
};

TEST_F(SceneShiftLayoutTest, AMovedViewKeepsThePictureMoved) {
    const Scene start = At(0, 5);
    EXPECT_EQ(Shift(start, At(0, 5)), (PixelPoint{0, 0}));
    EXPECT_EQ(Shift(start, At(0, 6)), (PixelPoint{-kCellWidth, 0}));
    EXPECT_EQ(Shift(start, At(1, 4)), (PixelPoint{kCellWidth, kCellHeight}));
    EXPECT_EQ(Shift(start, At(-2, 1)), (PixelPoint{4 * kCellWidth, -2 * kCellHeight}));
    EXPECT_EQ(Shift(start, At(0, 50)), std::nullopt); // nothing in common
}

TEST_F(SceneShiftLayoutTest, AHotelChangedWhereBothShowItIsDrawnAnew) {
    const Scene start = At(0, 5);
    game.grid.roomGrid(3, 7) = kSingleRoom; // on the field both before and after the move
    EXPECT_EQ(Shift(start, At(0, 6)), std::nullopt);
    game.grid.roomGrid(3, 7) = kEmptyAir;
    const Scene moved = At(0, 6);
    game.grid.roomGrid(3, 14) = kSingleRoom; // only in the column the move uncovers
    EXPECT_EQ(Shift(moved, At(0, 7)), (PixelPoint{-kCellWidth, 0}));
}

} // namespace
} // namespace velmora
