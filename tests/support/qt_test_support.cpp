/*
 * Helpers for the window tests: a platform check, a guard that points HOME and XDG_DATA_HOME at a
 * fresh folder under the system temp path, and two helpers that register a widget as the game's
 * main window and click into it. The variables point into that folder only while a TemporaryHome
 * lives. Its destructor restores both variables, then deletes the folder.
 */
#include "support/qt_test_support.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <random>

#include "windows/window_activation_qt.h"

namespace velmora::testing {

bool DisplayAvailable() {
    // Only the xcb platform counts. The test main switches to offscreen when DISPLAY is empty, so
    // this returns false then.
    return QGuiApplication::platformName() == "xcb";
}

namespace {
// A variable that existed before gets its old value back. One that didn't exist is removed again,
// so no variable the test created lingers.
void Restore(const char* name, bool had, const std::string& value) {
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}
} // namespace

TemporaryHome::TemporaryHome() {
    std::random_device device;
    root_ = std::filesystem::temp_directory_path() / ("velmora-home-" + std::to_string(device()));
    std::filesystem::create_directories(root_ / "data");
    // The old values are saved before being overwritten, so the destructor can tell an unset
    // variable from an empty one.
    if (const char* home = std::getenv("HOME")) hadHome_ = true, oldHome_ = home;
    if (const char* data = std::getenv("XDG_DATA_HOME")) hadDataHome_ = true, oldDataHome_ = data;
    setenv("HOME", root_.c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
}

TemporaryHome::~TemporaryHome() {
    Restore("HOME", hadHome_, oldHome_);
    Restore("XDG_DATA_HOME", hadDataHome_, oldDataHome_);
    std::error_code ignored;
    // Errors are swallowed so the destructor never throws.
    std::filesystem::remove_all(root_, ignored);
}

void ShowAsMainWindow(Game& game, QWidget& mainWindow, QSize size) {
    RegisterGameWindow(game, mainWindow, WindowRole::Main);
    mainWindow.resize(size);
    mainWindow.show();
}

void ClickInto(QWidget& window) {
    // The click lands 2 pixels in from the top left corner.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace velmora::testing
