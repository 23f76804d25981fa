// The scene's frames: an unchanged hotel is copied from a picture of itself, which must be renewed whenever
// the hotel, the view, the night shade or the field's size changed; a driver that cannot draw into textures
// gets every frame drawn whole, never a crash or a stale picture.
#include "graphics/scene_renderer_gl.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QColor>
#include <QImage>
#include <QOpenGLContext>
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
    QImage Frame(int width, int height) {
        SetUpGL(width, height);
        const bool framebuffers = GetParam() && context.functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers);
        renderer.DrawFrame({framebuffers ? context.functions() : nullptr, context.defaultFramebufferObject(), width,
                            height, width, height});
        QImage image(width, height, QImage::Format_RGBX8888);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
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
    renderer.Compile(graphics, {Box(0, 0)}, 0);
    for (int n = 0; n < 3; ++n) // the first frame draws the rooms, the later ones may copy them
        ExpectNear(Frame(400, 200).pixelColor(60, 20), Room(1), "an unchanged hotel");

    renderer.Compile(graphics, {Box(0, 0)}, 0.5); // dusk: only the shade changed
    for (int n = 0; n < 2; ++n)
        ExpectNear(Frame(400, 200).pixelColor(60, 20), Room(0.5), "the same hotel at night");

    renderer.Compile(graphics, {Box(200, 100)}, 0.5); // the view moved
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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFramebuffers, SceneRendererTest, ::testing::Bool());

} // namespace
} // namespace velmora
