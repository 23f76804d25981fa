/*
 * Checks how a drawn scene can be reused after the view moves. KeptPart and UncoveredStrips split
 * a 400 × 200 field into the shifted old picture and the strips left to draw. KeepPicture compares
 * the items and field origins of two composed scenes: it returns a shift plus the rectangles that
 * changed, or nothing when the picture must be drawn whole. The fixture composes real scenes
 * through ClampSceneView and ComposeScene.
 */
#include "graphics/scene_shift.h"

#include <gtest/gtest.h>

#include "core/room_types.h"
#include "support/test_game.h"

namespace velmora {
namespace {

int Area(const PixelRect& r) {
    return r.Empty() ? 0 : (r.right - r.left) * (r.bottom - r.top);
}

// Kept part and strips must tile the field with no overlap and a total area of 400 × 200. A shift
// of (120, 40) keeps {120, 40, 400, 200} and needs two strips. A shift as large as the field or
// larger keeps nothing and leaves one strip covering everything.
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
    // Sets and clamps the view, then returns the composed items together with the field origin
    // KeepPicture compares against.
    Scene At(int16_t floor, int16_t column) {
        game.viewFloor = floor;
        game.viewColumn = column;
        const SceneView view = ClampSceneView(game, 960, 400);
        return {ComposeScene(game, view, settings), FieldOrigin(game)};
    }
    // Returns the shift only when the picture is kept, and expects no changed rectangles, so it
    // suits only moves where the shared part is unchanged.
    std::optional<PixelPoint> Shift(const Scene& before, const Scene& now) {
        const auto kept = KeepPicture(before.items, before.origin, now.items, now.origin, 960, 400, sizes);
        if (!kept) return std::nullopt;
        EXPECT_TRUE(kept->changed.empty());
        return kept->shift;
    }
};

// Moving the view one column right shifts the old picture one cell width left. The view at floor
// −2, column 1 shifts it four cells right and two cell heights down. Column 50 shares nothing with
// column 5, so nothing is kept.
TEST_F(SceneShiftLayoutTest, AMovedViewKeepsThePictureMoved) {
    const Scene start = At(0, 5);
    EXPECT_EQ(Shift(start, At(0, 5)), (PixelPoint{0, 0}));
    EXPECT_EQ(Shift(start, At(0, 6)), (PixelPoint{-kCellWidth, 0}));
    EXPECT_EQ(Shift(start, At(1, 4)), (PixelPoint{kCellWidth, kCellHeight}));
    EXPECT_EQ(Shift(start, At(-2, 1)), (PixelPoint{4 * kCellWidth, -2 * kCellHeight}));
    EXPECT_EQ(Shift(start, At(0, 50)), std::nullopt); // nothing in common
}

// A room added inside the shared area forces a full redraw. A room only in column 14, which the
// move to column 7 uncovers, still lets the picture be kept.
TEST_F(SceneShiftLayoutTest, WhereTheHotelChangedUnderTheMovedPictureItIsDrawnAnew) {
    const Scene start = At(0, 5);
    game.grid.roomGrid(3, 7) = kSingleRoom; // a room more where both show the hotel: drawn whole
    EXPECT_EQ(Shift(start, At(0, 6)), std::nullopt);

    const Scene built = At(0, 6);
    game.grid.roomGrid(3, 14) = kSingleRoom; // only in the column the move uncovers
    EXPECT_EQ(Shift(built, At(0, 7)), (PixelPoint{-kCellWidth, 0}));

    game.grid.roomGrid(3, 9) = kSingleRoom;
    const Scene moved = At(0, 7);
    game.grid.occupiedGrid(3, 9) = 1; // a guest moves in: only that room changes
    const Scene taken = At(0, 8);
    const auto kept = KeepPicture(moved.items, moved.origin, taken.items, taken.origin, 960, 400, sizes);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->shift, (PixelPoint{-kCellWidth, 0}));
    // Room (3, 9) in the view starting at column 8 lands one cell from the left and four cell
    // heights above the bottom of the 400-pixel field.
    const int x = (9 - 8) * kCellWidth, y = 400 - (3 - 0 + 1) * kCellHeight;
    ASSERT_FALSE(kept->changed.empty());
    for (const PixelRect& part : kept->changed) // the room where it is now
        EXPECT_EQ(part, (PixelRect{x, y, x + kCellWidth, y + kCellHeight}));

    // With every cell changing, keeping the picture no longer pays off, so KeepPicture must
    // decline even though the view did not move.
    for (int column = 1; column <= 100; ++column) // guests everywhere: cheaper to draw the field whole
        for (int floor = 0; floor <= 9; ++floor)
            game.grid.roomGrid(floor, column) = kSingleRoom;
    const Scene full = At(0, 8);
    for (int column = 1; column <= 100; ++column)
        for (int floor = 0; floor <= 9; ++floor)
            game.grid.occupiedGrid(floor, column) = 1;
    EXPECT_FALSE(KeepPicture(full.items, full.origin, At(0, 8).items, full.origin, 960, 400, sizes));
}

} // namespace
} // namespace velmora
