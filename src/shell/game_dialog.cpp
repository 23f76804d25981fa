#include "shell/game_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "shell/documents.h"

namespace velmora {
namespace {
constexpr int kSettleMs = 150;
} // namespace

GameDialog::GameDialog(Game& game, std::string name, QWidget* mainWindow)
    : QDialog(mainWindow), game_(game), name_(std::move(name)), mainWindow_(mainWindow) {
    setObjectName(ToQt(name_));
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { FocusWindowChanged(); });
}

void GameDialog::ShowWindow() {
    setWindowIcon(mainWindow_ ? mainWindow_->windowIcon() : GameIcon(game_));
    if (!isVisible()) hadFocus_ = false;
    show();
    raise();
    activateWindow();
    // A menu that closes as the window opens hands the keyboard back to the main window a moment later; the
    // window the player just opened takes it once more.
    QTimer::singleShot(kSettleMs, this, [this] {
        if (isVisible() && !isActiveWindow() && mainWindow_ && QApplication::activeWindow() == mainWindow_)
            activateWindow();
    });
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && !helpPage_.empty()) {
        Handle([&] { OpenHelpPage(game_, helpPage_); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// A window that goes while the player works in it hands the keys back to the game's window; without a
// window manager nobody else would, and the game's keys would reach no window.
void GameDialog::setVisible(bool visible) {
    const bool handBack = !visible && isVisible() && isActiveWindow();
    QDialog::setVisible(visible);
    if (handBack && mainWindow_ && mainWindow_->isVisible()) mainWindow_->activateWindow();
}

void GameDialog::AfterHandlers() {
    Trapped(game_, name_, [&] { ShowView(); });
    if (focusLostInHandler_) {
        focusLostInHandler_ = false;
        QTimer::singleShot(0, this, [this] { CheckFocus(); });
    }
}

void GameDialog::FocusWindowChanged() {
    if (!watchDeactivation_ || !isVisible()) return;
    if (isActiveWindow()) {
        hadFocus_ = true;
        return;
    }
    // The window system may pass the focus through no window at all on its way to the next one: look once the
    // change has settled.
    if (hadFocus_) QTimer::singleShot(0, this, [this] { CheckFocus(); });
}

void GameDialog::CheckFocus() {
    if (!watchDeactivation_ || !isVisible() || isActiveWindow() || OwnsActiveWindow()) return;
    if (handlerDepth_ > 0) {
        focusLostInHandler_ = true; // looked at again once the handler has returned
        return;
    }
    Handle([&] { Deactivated(); });
}

// The window's own message boxes and child windows keep it open.
bool GameDialog::OwnsActiveWindow() const {
    for (QWidget* window :
         {QApplication::activeWindow(), QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
        for (QWidget* widget = window; widget != nullptr; widget = widget->parentWidget())
            if (widget == this) return true;
    }
    return false;
}

} // namespace velmora
