// What every window of the game shares beyond its form: the main window's icon, handlers that run with
// their errors trapped and logged for the window ("error in frmBestellen: ...") before the window shows its
// form's view again, F1 for the window's help page, and its place in the game's activation model: most
// windows close when the player turns to another window (a press or a key there, or a window the game opens
// for him); the window's own message boxes and child windows keep it open, and a window never goes while one
// of its handlers still runs.
#pragma once

#include <QDialog>
#include <string>
#include <utility>

#include "windows/window_activation_qt.h"
#include "windows/window_support_qt.h"

namespace velmora {

class Game;

class GameDialog : public QDialog {
    Q_OBJECT

public:
    // name: the window's name in logged errors and its object name ("frmBestellen").
    GameDialog(Game& game, std::string name, QWidget* mainWindow);
    ~GameDialog() override;

    void setVisible(bool visible) override;
    // The player turned to another window (or the game was lost): the window closes its own way, once its
    // running handler has returned.
    void LeftByPlayer();

protected:
    // Runs a handler of the window's form, then shows the view it left (once, after the outermost handler).
    template <class Handler> void Handle(Handler&& handler) {
        ++handlerDepth_;
        Trapped(game_, name_, std::forward<Handler>(handler));
        if (--handlerDepth_ == 0) AfterHandlers();
    }
    // Shows the form's view; called after every handler.
    virtual void ShowView() {}
    // The player turned to a window that is not this one's (windows that close when left). Most close.
    virtual void Deactivated() { close(); }
    // F1 opens this page of the help (none: F1 goes to the controls).
    void SetHelpPage(std::string page) { helpPage_ = std::move(page); }
    // How the window takes part when the player turns between windows (by default it closes only by its own
    // means); a window that closes when left runs Deactivated() then.
    void SetWindowRole(WindowRole role);
    // The window needs no hotel: it still opens after the game was lost (loading, the options, the credits).
    void OpensWithoutHotel();
    // Shows the window with the main window's icon, raised and active; a second call just raises it.
    void ShowWindow();

    void keyPressEvent(QKeyEvent* event) override;

    Game& game_;

private:
    void AfterHandlers();

    std::string name_;
    std::string helpPage_;
    QWidget* mainWindow_;
    WindowActivation::WindowId id_ = 0;
    PlayerInputWatch* watch_ = nullptr; // while the window closes when left
    int handlerDepth_ = 0;
    bool leftInHandler_ = false;
};

} // namespace velmora
