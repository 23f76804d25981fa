// The scene's frames: an unchanged hotel is copied from a picture of itself, which must be renewed whenever
// the hotel, the view, the night shade or the field's size changed; a driver that cannot draw into textures
// gets every frame drawn whole, never a crash or a stale picture.
#include "graphics/scene_renderer_gl.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QColor>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "graphics/graphics_set_gl.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/textures_gl.h"
#include "support/qt_test_support.h"

namespace velmora {
namespace {

constexpr uint32_t kRoomColour = 0xC08040;

SceneItem Box(int x, int y) {
    SceneItem item;
    item.kind = SceneItem::Kind::Box;
    item.x = x;
    item.y = y;
    item.rgb = kRoomColour;
    return item;
}

class SceneRendererTest : public ::testing::TestWithParam<bool> {
protected:
    QWindow window;
    QOpenGLContext context;
    GraphicsSet graphics;
    SceneRenderer renderer;

    void SetUp() override {
        if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(400, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&window));
    }
    void TearDown() override {
        if (context.isValid() && context.makeCurrent(&window)) renderer.Release(context.functions());
    }
    // One frame of a field of that size, read back; with the parameter false as on a driver that cannot
    // draw into textures.
    QImage Frame(int width, int height) { return FrameOf(renderer, width, height, 1, GetParam()); }
    // A frame of that renderer on a screen of `ratio` device pixels per field pixel; without framebuffers
    // the scene is drawn whole.
    QImage FrameOf(SceneRenderer& scene, int width, int height, int ratio, bool framebuffers) {
        SetUpGL(width, height, ratio);
        const bool blit = framebuffers && context.functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers) &&
                          context.format().majorVersion() >= 3;
        scene.DrawFrame({blit ? context.extraFunctions() : nullptr, context.defaultFramebufferObject(), width, height,
                         width * ratio, height * ratio});
        QImage image(width * ratio, height * ratio, QImage::Format_RGBX8888);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width * ratio, height * ratio, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        return image.mirrored();
    }
    static QColor Room(double brightness) {
        return QColor::fromRgbF(static_cast<float>(0xC0 / 255.0 * brightness),
                                static_cast<float>(0x80 / 255.0 * brightness),
                                static_cast<float>(0x40 / 255.0 * brightness));
    }
};

void ExpectNear(const QColor& actual, const QColor& expected, const char* what) {
    EXPECT_NEAR(actual.red(), expected.red(), 2) << what;
    EXPECT_NEAR(actual.green(), expected.green(), 2) << what;
    EXPECT_NEAR(actual.blue(), expected.blue(), 2) << what;
}

TEST_P(SceneRendererTest, EveryFrameShowsTheHotelAsItIsNow) {
    renderer.Compile(graphics, {Box(0, 0)}, 0, {});
    for (int n = 0; n < 3; ++n) // the first frame draws the rooms, the later ones may copy them
        ExpectNear(Frame(400, 200).pixelColor(60, 20), Room(1), "an unchanged hotel");

    renderer.Compile(graphics, {Box(0, 0)}, 0.5, {}); // dusk: only the shade changed
    for (int n = 0; n < 2; ++n)
        ExpectNear(Frame(400, 200).pixelColor(60, 20), Room(0.5), "the same hotel at night");

    renderer.Compile(graphics, {Box(200, 100)}, 0.5, {200, 100}); // the view moved
    for (int n = 0; n < 2; ++n) {
        const QImage frame = Frame(400, 200);
        ExpectNear(frame.pixelColor(260, 120), Room(0.5), "the room where the view shows it now");
        ExpectNear(frame.pixelColor(60, 20), QColor(kSkyRed / 2, kSkyGreen / 2, kSkyBlue / 2), "the sky where it was");
    }

    for (int n = 0; n < 2; ++n) { // the field grew: the picture of the smaller field must not be stretched
        const QImage frame = Frame(300, 150);
        ExpectNear(frame.pixelColor(260, 120), Room(0.5), "the room at the new size");
        ExpectNear(frame.pixelColor(150, 60), QColor(kSkyRed / 2, kSkyGreen / 2, kSkyBlue / 2), "the sky");
    }
}

// The largest difference of a colour channel between the two pictures of one size. The software renderer
// rounds a blended or shaded colour by one either way depending on where on its tiles a room falls, so a
// room moved with the view may differ by that much from the room drawn there; a wrong picture differs by far
// more.
int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A made-up hotel of boxes in many colours, some see-through, some two cells wide, as a layout gives it: only
// the boxes near the view, placed on the field by the hotel's fixed point.
std::vector<SceneItem> HotelAt(PixelPoint origin, int width, int height, uint32_t changedBox = 0) {
    std::vector<SceneItem> items;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 30; ++column) {
            const uint32_t n = static_cast<uint32_t>(row * 30 + column);
            if (n % 7 == 3) continue; // sky
            SceneItem item = Box(column * 120 + origin.x, row * 40 + origin.y);
            item.rgb = (n * 0x2F1B37u + (n == changedBox ? 0x404040u : 0u)) & 0xFFFFFF;
            item.alpha = n % 5 == 1 ? 0.5f : 1.0f;
            item.width = n % 9 == 4 ? 240 : 120;
            item.y += n % 11 == 6 ? 13 : 0; // off the rows, so that it straddles them
            if (item.x + item.width >= -240 && item.x < width + 240 && item.y + item.height >= -80 &&
                item.y < height + 80)
                items.push_back(item);
        }
    return items;
}

// Scrolling shifts the last picture and draws only what came into view: every frame must look as the scene
// drawn whole, however far and whichever way the view moved, when the hotel changed under it, and
// on a screen of twice the pixels.
TEST_P(SceneRendererTest, AMovedViewLooksAsTheSceneDrawnWhole) {
    struct Step {
        PixelPoint origin;
        uint32_t changedBox; // 0: none
        double shade;
    };
    const std::vector<Step> steps = {
        {{-1200, -400}, 0, 0},     {{-1320, -400}, 0, 0},     {{-1200, -400}, 0, 0},  // a column right and back
        {{-1200, -440}, 0, 0},     {{-1080, -360}, 0, 0},                             // a floor; across
        {{-1087, -353}, 0, 0},     {{-1087, -353}, 0, 0.5},   {{-967, -353}, 0, 0.5}, // pixels; dusk; moved at dusk
        {{-847, -353}, 99, 0.5},   {{-847, -353}, 99, 0.5},                           // a box changed out of view
        {{-727, -353}, 307, 0.5},  {{-727, -353}, 307, 0.5},                          // moved, one changed in view
        {{-727, -353}, 337, 0.5},  {{-607, -353}, 307, 0.5},                          // changed in place; and back
        {{-2000, -800}, 307, 0.5}, {{-1990, -800}, 307, 0.5},                         // far away
    };
    for (const int ratio : {1, 2}) {
        const int width = 400 / ratio, height = 200 / ratio;
        SceneRenderer whole;
        for (std::size_t n = 0; n < steps.size(); ++n) {
            const Step& step = steps[n];
            renderer.Compile(graphics, HotelAt(step.origin, width, height, step.changedBox), step.shade, step.origin);
            whole.Compile(graphics, HotelAt(step.origin, width, height, step.changedBox), step.shade, step.origin);
            const QImage frame = FrameOf(renderer, width, height, ratio, GetParam());
            const QImage expected = FrameOf(whole, width, height, ratio, false);
            EXPECT_LE(LargestDifference(frame, expected), 2)
                << "step " << n << " at " << ratio << " device pixels a pixel";
        }
        whole.Release(context.functions());
        renderer.Release(context.functions());
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFramebuffers, SceneRendererTest, ::testing::Bool());

} // namespace
} // namespace velmora
