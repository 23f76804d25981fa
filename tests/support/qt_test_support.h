// Helpers of the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

namespace velmora {
class Game;
}

namespace velmora::testing {

// True when the tests run on an X server (scripts/test starts Xvfb), where OpenGL works.
bool DisplayAvailable();

// A fresh, empty per-user data home for one test: XDG_DATA_HOME and HOME point into a temporary
// folder (removed afterwards), so nothing a test writes reaches the real home folder.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    const std::filesystem::path& path() const { return root_; }
    // $XDG_DATA_HOME/Velmora, the game's data folder.
    std::filesystem::path DataFolder() const { return root_ / "data" / "Velmora"; }

private:
    std::filesystem::path root_;
    std::string oldHome_, oldDataHome_;
    bool hadHome_ = false, hadDataHome_ = false;
};

// A window's control by its object name; a missing one fails the test that looked for it.
template <class Widget> Widget* FindChild(const QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// A plain widget standing in for the game's main window: shown, and known to the game as its main window.
void ShowAsMainWindow(Game& game, QWidget& mainWindow, QSize size = QSize(640, 480));
// The player turns to this window: a click into its top left corner, where no control lies.
void ClickInto(QWidget& window);

} // namespace velmora::testing
