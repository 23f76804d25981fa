#include "windows/window_activation_qt.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/game.h"
#include "windows/game_dialog.h"

namespace velmora {
namespace {

constexpr const char* kIdProperty = "velmoraWindowId";

// The widget a window of the window system belongs to: the top-level widget around it (the play field's
// drawing surface lies inside the main window).
QWidget* WidgetOfWindow(QWindow* window) {
    while (window != nullptr && window->parent() != nullptr)
        window = window->parent();
    if (window == nullptr) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

} // namespace

WindowActivation::WindowId RegisterGameWindow(Game& game, QWidget& window, WindowRole role) {
    const WindowActivation::WindowId id = game.windows.Add(role);
    window.setProperty(kIdProperty, id);
    return id;
}

void ForgetGameWindow(Game& game, QWidget& window) {
    if (const auto id = GameWindowId(window)) game.windows.Forget(*id);
    window.setProperty(kIdProperty, QVariant());
}

std::optional<WindowActivation::WindowId> GameWindowId(const QWidget& window) {
    const QVariant id = window.property(kIdProperty);
    if (!id.isValid()) return std::nullopt;
    return id.toInt();
}

std::optional<WindowActivation::WindowId> GameWindowOf(QObject* receiver) {
    QWidget* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) widget = WidgetOfWindow(qobject_cast<QWindow*>(receiver));
    for (QWidget* window = widget ? widget->window() : nullptr; window != nullptr;) {
        if (const auto id = GameWindowId(*window)) return id;
        QWidget* owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return std::nullopt;
}

void CloseLeftWindows(const std::vector<WindowActivation::WindowId>& windows) {
    if (windows.empty()) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto id = GameWindowId(*widget);
        if (!id || std::find(windows.begin(), windows.end(), *id) == windows.end()) continue;
        if (auto* dialog = qobject_cast<GameDialog*>(widget))
            dialog->LeftByPlayer();
        else
            widget->close();
    }
}

PlayerInputWatch::PlayerInputWatch(Game& game, QObject* parent) : QObject(parent), game_(game) {
    qApp->installEventFilter(this);
}

PlayerInputWatch::~PlayerInputWatch() {
    if (qApp) qApp->removeEventFilter(this);
}

// A press within the double-click time and distance of the last one, in the same window, is the second
// click of a double click (a toolbar button clicked twice): the first click already counted, and the window
// it opened must not go again. The same press seen once more on its way to the widget counts the same.
bool PlayerInputWatch::SecondClick(const QMouseEvent& press, WindowActivation::WindowId window) {
    const bool second =
        lastPress_ && lastPress_->window == window && lastPress_->button == press.button() &&
        press.timestamp() - lastPress_->timestamp <= static_cast<quint64>(qApp->doubleClickInterval()) &&
        (press.globalPosition().toPoint() - lastPress_->at).manhattanLength() <= qApp->startDragDistance();
    lastPress_ = Press{press.timestamp(), press.globalPosition().toPoint(), press.button(), window};
    return second;
}

bool PlayerInputWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto window = GameWindowOf(watched);
    if (!window) return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        if (SecondClick(*static_cast<QMouseEvent*>(event), *window)) return QObject::eventFilter(watched, event);
    } else if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        return QObject::eventFilter(watched, event);
    }
    CloseLeftWindows(game_.windows.PlayerTurnedTo(*window));
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
