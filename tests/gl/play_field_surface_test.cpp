#include "graphics/play_field_surface_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "support/qt_test_support.h"

namespace velmora {
namespace {

TEST(PlayFieldSurface, ClearsToTheSkyAndPresentsOutsidePaintEvents) {
    if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
    auto* surface = new PlayFieldSurfaceWindow();
    QWidget holder;
    QWidget* container = QWidget::createWindowContainer(surface, &holder);
    container->setGeometry(0, 0, 240, 120);
    holder.resize(240, 120);
    std::string error;
    ASSERT_TRUE(surface->InitOpenGL(error)) << error;
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(surface));
    surface->Present(); // the main loop presents whenever it likes, not only when Qt paints

    const QImage frame = surface->Grab();
    ASSERT_EQ(frame.size(), QSize(240, 120) * surface->devicePixelRatio());
    for (const QPoint corner : {QPoint(0, 0), QPoint(239, 119), QPoint(120, 60)})
        EXPECT_EQ(frame.pixelColor(corner), QColor(kSkyRed, kSkyGreen, kSkyBlue)) << corner.x() << "," << corner.y();

    surface->Release();
    EXPECT_FALSE(surface->Ready());
    surface->Present(); // nothing to draw with any more, and no crash
}

} // namespace
} // namespace velmora
