#include "windows/game_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "core/documents.h"
#include "core/game.h"

namespace velmora {
namespace {
constexpr int kSettleMs = 150;
} // namespace

GameDialog::GameDialog(Game& game, std::string name, QWidget* mainWindow)
    : QDialog(mainWindow), game_(game), name_(std::move(name)), mainWindow_(mainWindow) {
    setObjectName(ToQt(name_));
    id_ = RegisterGameWindow(game_, *this, WindowRole::Persistent);
}

GameDialog::~GameDialog() {
    ForgetGameWindow(game_, *this);
}

void GameDialog::SetWindowRole(WindowRole role) {
    game_.windows.Register(id_, role);
    const bool closesWhenLeft = role == WindowRole::Transient || role == WindowRole::Television;
    if (closesWhenLeft && watch_ == nullptr) watch_ = new PlayerInputWatch(game_, this);
}

void GameDialog::OpensWithoutHotel() {
    game_.windows.AllowWhenLost(id_);
}

void GameDialog::ShowWindow() {
    setWindowIcon(mainWindow_ ? mainWindow_->windowIcon() : GameIcon(game_));
    show();
    if (!isVisible()) return; // the game is lost: no window opens any more
    raise();
    activateWindow();
    // A menu that closes as the window opens hands the keyboard back to the main window a moment later; the
    // window the player just opened takes it once more. Only the keyboard moves: what stays open is the
    // activation model's business.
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

void GameDialog::setVisible(bool visible) {
    if (visible && !isVisible()) {
        const WindowActivation::Opening opening = game_.windows.Opened(id_);
        if (!opening.shown) {
            // A question that waits for its answer must end, not wait for a window that never shows.
            if (isModal()) QTimer::singleShot(0, this, &QDialog::reject);
            if (!isModal()) return;
        }
        CloseLeftWindows(opening.closing);
    }
    // A window that goes while the player works in it hands the keys back to the game's window; without a
    // window manager nobody else would, and the game's keys would reach no window.
    const bool handBack = !visible && isVisible() && isActiveWindow();
    if (!visible) game_.windows.Closed(id_);
    QDialog::setVisible(visible);
    if (handBack && mainWindow_ && mainWindow_->isVisible()) {
        mainWindow_->activateWindow();
        // Without a window manager the X server may still hand the focus to nobody as the window goes; the
        // main window asks once more when things have settled, unless another window of the game has it.
        QTimer::singleShot(kSettleMs, mainWindow_, [main = mainWindow_] {
            if (main->isVisible() && QApplication::activeWindow() == nullptr) main->activateWindow();
        });
    }
}

void GameDialog::LeftByPlayer() {
    if (handlerDepth_ > 0) {
        leftInHandler_ = true; // carried out once the handler has returned
        return;
    }
    if (isVisible()) Handle([&] { Deactivated(); });
}

void GameDialog::AfterHandlers() {
    Trapped(game_, name_, [&] { ShowView(); });
    if (leftInHandler_) {
        leftInHandler_ = false;
        QTimer::singleShot(0, this, [this] { LeftByPlayer(); });
    }
}

} // namespace velmora
