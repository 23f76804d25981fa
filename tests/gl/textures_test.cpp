#include "graphics/textures_gl.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <random>
#include <string>

#include "graphics/graphics_set_gl.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/texture_layout.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A shown play field surface with its context current and the 2-D projection set up.
class TexturesTest : public ::testing::Test {
protected:
    PlayFieldSurfaceWindow* surface = nullptr;
    QWidget holder;
    fs::path folder = fs::temp_directory_path() / ("velmora_textures_" + std::to_string(std::random_device{}()));

    void SetUp() override {
        if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
        surface = new PlayFieldSurfaceWindow();
        QWidget* container = QWidget::createWindowContainer(surface, &holder);
        container->setGeometry(0, 0, 256, 128);
        holder.resize(256, 128);
        std::string error;
        ASSERT_TRUE(surface->InitOpenGL(error)) << error;
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(surface));
        ASSERT_TRUE(surface->MakeCurrentForLoading());
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (surface) surface->Release();
        fs::remove_all(folder);
    }
    // The frame drawn so far, read from the back buffer (y downwards like the play field).
    QColor PixelAt(int x, int y) {
        uint8_t rgba[4] = {};
        glReadPixels(x, surface->height() * surface->devicePixelRatio() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return QColor(rgba[0], rgba[1], rgba[2]);
    }
    void StartFrame() {
        SetUpGL(surface->width() * surface->devicePixelRatio(), surface->height() * surface->devicePixelRatio());
        glClearColor(0, 0, 0, 0);
        ClearScene();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glLoadIdentity();
    }
};

TEST_F(TexturesTest, APictureIsDrawnUprightWithItsColourKeyedOut) {
    // 100 x 50: red on top, blue at the bottom, a magenta square at the top-left corner.
    QImage picture(100, 50, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 25; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, QColor(255, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "p.png").string())));

    TextureInfo texture;
    ASSERT_TRUE(LoadTexture(texture, folder / "p.png", false, false, kMagentaKey));
    EXPECT_EQ(texture.width, 100);
    EXPECT_EQ(texture.height, 50);
    EXPECT_EQ(texture.texWidth, 128);
    ASSERT_TRUE(MakeQuadList(texture));

    StartFrame();
    glColor3d(1, 1, 1);
    glCallList(texture.listId);
    EXPECT_EQ(PixelAt(50, 5), QColor(255, 0, 0));  // the top half
    EXPECT_EQ(PixelAt(50, 45), QColor(0, 0, 255)); // the bottom half
    EXPECT_EQ(PixelAt(5, 5), QColor(0, 0, 0));     // keyed out: the cleared frame shows through
    EXPECT_EQ(PixelAt(110, 20), QColor(0, 0, 0));  // beyond the picture, nothing of the enlarged texture
    DeleteTexture(texture);
    EXPECT_EQ(texture.texId, 0u);
    EXPECT_EQ(texture.listId, 0u);
}

TEST_F(TexturesTest, APictureWithoutPixelsOrFileGivesNoTexture) {
    TextureInfo texture;
    EXPECT_FALSE(LoadTexture(texture, folder / "missing.png", false, false, std::nullopt));
    EXPECT_EQ(texture.texId, 0u);
    DrawTextureRotated(texture, 10, 10, 0, 1, 0, 1); // draws nothing, and does not fail
}

// Only a picture that hides everything below it may be drawn without blending: every pixel fully opaque, and
// not smoothed, as a smoothed picture mixes its edges with the transparent rest of its texture.
TEST_F(TexturesTest, APictureCoversWhatLiesBelowOnlyWhenEveryPixelIsOpaqueAndItIsNotSmoothed) {
    struct Case {
        uint8_t lastAlpha;
        bool smooth;
        bool opaque;
    };
    for (const Case c :
         {Case{0xFF, false, true}, Case{0xFE, false, false}, Case{0x00, false, false}, Case{0xFF, true, false}}) {
        std::vector<uint8_t> pixels(3 * 2 * 4, 0xFF);
        pixels.back() = c.lastAlpha;
        TextureInfo texture;
        ASSERT_TRUE(UploadTexture(texture, pixels, 3, 2, false, c.smooth));
        EXPECT_EQ(texture.opaque, c.opaque) << int{c.lastAlpha} << (c.smooth ? " smooth" : "");
        DeleteTexture(texture);
    }
}

TEST_F(TexturesTest, TheShippedPicturesAllLoad) {
    testing::TestGame t;
    std::vector<std::string> lines;
    t.game.startupLog.SetWindowSink([&](const std::string& line) { lines.push_back(line); });
    GraphicsSet set;
    ASSERT_TRUE(LoadGraphics(t.game, set));
    ASSERT_FALSE(set.roomTextures.empty());
    for (const TextureInfo& room : set.roomTextures) {
        EXPECT_NE(room.texId, 0u);
        EXPECT_NE(room.listId, 0u);
    }
    EXPECT_NE(set.clockTexture.texId, 0u);
    EXPECT_EQ(lines.back(), "Alle Grafiken wurden geladen.");
    EXPECT_TRUE(t.frontend.messages.empty());

    LoadBackgroundSet(t.game, set, "ufer");
    EXPECT_NE(set.backgroundTexture.listId, 0u);
    const uint32_t strip = set.backgroundTexture.listId;
    LoadBackgroundSet(t.game, set, "ufer"); // the same set again: nothing happens
    EXPECT_EQ(set.backgroundTexture.listId, strip);
    ReleaseGraphics(set);
    EXPECT_TRUE(set.roomTextures.empty());
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST_F(TexturesTest, TextIsDrawnAtItsBaselineInTheColourAsked) {
    testing::TestGame t;
    GraphicsSet set;
    ASSERT_TRUE(LoadGraphics(t.game, set));
    ASSERT_NE(set.fontBase.base, 0u);
    EXPECT_GT(MeasureText(set.fontBase, "$ 1.000.000"), MeasureText(set.fontBase, "$ 1"));
    EXPECT_GE(MeasureText(set.fontBoldBase, "Übersee"), MeasureText(set.fontBase, "Übersee"));
    EXPECT_GT(set.fontBase.advance[static_cast<unsigned char>('\xDC')], 0); // "Ü" in Windows-1252

    StartFrame();
    DrawText(set.fontBoldBase, "HHHH", 10, 40, 0, 1, 1, 0, 1);
    int yellow = 0, aboveBaseline = 0, belowBaseline = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 10 + MeasureText(set.fontBoldBase, "HHHH"); ++x)
            if (PixelAt(x, y) == QColor(255, 255, 0)) {
                ++yellow;
                (y < 40 ? aboveBaseline : belowBaseline) += 1;
            }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(belowBaseline, 0); // capitals stand on the baseline
    EXPECT_GT(aboveBaseline, 0);
    ReleaseGraphics(set);
    EXPECT_EQ(set.fontBase.base, 0u);
}

} // namespace
} // namespace velmora
