// The main of the window tests: GoogleTest inside a QApplication on the platform the tests were built
// for (offscreen, or the X server of scripts/test for OpenGL). Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "base/leak_check.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Without an X server the OpenGL tests skip; the application still needs a platform.
    const char* display = std::getenv("DISPLAY");
    if (std::strcmp(VELMORA_QT_PLATFORM, "xcb") == 0 && (display == nullptr || *display == '\0'))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else
        setenv("QT_QPA_PLATFORM", VELMORA_QT_PLATFORM, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int result = 0;
    {
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    velmora::CheckLeaksBeforeExit();
    return result;
}
