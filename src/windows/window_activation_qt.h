// The windows' side of the activation model (WindowActivation): each game window carries its id, the
// player's mouse presses and keys are reported for the window they land in, and the windows the model says
// the player left are closed. Focus and activation events play no part in it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <vector>

#include "core/window_activation.h"

class QMouseEvent;
class QWidget;

namespace velmora {

class Game;

// Gives a top-level window of the game its id in the game's activation model.
WindowActivation::WindowId RegisterGameWindow(Game& game, QWidget& window, WindowRole role);
void ForgetGameWindow(Game& game, QWidget& window);
// The id a window was registered under.
std::optional<WindowActivation::WindowId> GameWindowId(const QWidget& window);
// The game window a press in this object counts for: its own top-level window when that is one of the
// game's, else the nearest game window that owns it (a message box, a menu, a child window).
std::optional<WindowActivation::WindowId> GameWindowOf(QObject* receiver);
// Closes the windows the player left, the way each of them closes when left.
void CloseLeftWindows(const std::vector<WindowActivation::WindowId>& windows);

// Reports every mouse press and key press of the application to the game's activation model and closes the
// windows the player left. A second click of a double click is no new turn. Several watches of one game
// may be installed: a press reported twice closes nothing more.
class PlayerInputWatch final : public QObject {
    Q_OBJECT

public:
    PlayerInputWatch(Game& game, QObject* parent);
    ~PlayerInputWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        quint64 timestamp = 0;
        QPoint at;
        Qt::MouseButton button = Qt::NoButton;
        WindowActivation::WindowId window = 0;
    };
    bool SecondClick(const QMouseEvent& press, WindowActivation::WindowId window);

    Game& game_;
    std::optional<Press> lastPress_;
};

} // namespace velmora
