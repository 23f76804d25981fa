// What every window of the game shares beyond its form: the main window's icon, handlers that run with
// their errors trapped and logged for the window ("error in frmBestellen: ...") before the window shows its
// form's view again, F1 for the window's help page, and closing itself when the player turns to a window
// that is not its own. Its own message boxes and child windows keep it open, and a window never goes while
// one of its handlers still runs: the handler's own message box can take the focus without pulling the
// window out from under it.
#pragma once

#include <QDialog>
#include <string>
#include <utility>

#include "mainwindow/window_support_qt.h"

namespace velmora {

class Game;

class GameDialog : public QDialog {
    Q_OBJECT

public:
    // name: the window's name in logged errors and its object name ("frmBestellen").
    GameDialog(Game& game, std::string name, QWidget* mainWindow);

    void setVisible(bool visible) override;

protected:
    // Runs a handler of the window's form, then shows the view it left (once, after the outermost handler).
    template <class Handler> void Handle(Handler&& handler) {
        ++handlerDepth_;
        Trapped(game_, name_, std::forward<Handler>(handler));
        if (--handlerDepth_ == 0) AfterHandlers();
    }
    // Shows the form's view; called after every handler.
    virtual void ShowView() {}
    // With SetWatchDeactivation: the player turned to a window that is not this one's. Most windows close.
    virtual void Deactivated() { close(); }
    // F1 opens this page of the help (none: F1 goes to the controls).
    void SetHelpPage(std::string page) { helpPage_ = std::move(page); }
    // Deactivated() runs whenever the player turns from this window to one that is not its own.
    void SetWatchDeactivation(bool on) { watchDeactivation_ = on; }
    // Shows the window with the main window's icon, raised and active; a second call just raises it.
    void ShowWindow();

    void keyPressEvent(QKeyEvent* event) override;

    Game& game_;

private:
    void AfterHandlers();
    void FocusWindowChanged();
    void CheckFocus();
    bool OwnsActiveWindow() const;

    std::string name_;
    std::string helpPage_;
    QWidget* mainWindow_;
    bool watchDeactivation_ = false;
    bool hadFocus_ = false; // losing the focus counts only after the window had it
    int handlerDepth_ = 0;
    bool focusLostInHandler_ = false;
};

} // namespace velmora
