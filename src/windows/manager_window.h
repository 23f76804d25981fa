// frmManager: the manager character's frameless, shaped window below the main window, with his face,
// what he says, "Weiter", the button that ends the tutorial and a small hide button. It shows what
// ManagerForm decides and forwards the player's clicks to it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "core/frontend.h"
#include "guidance/manager_form.h"
#include "windows/shaped_window_qt.h"

class QLabel;
class QTextEdit;
class QPushButton;

namespace velmora {

class Game;
class MiniButtonWidget;

class FrmManager : public QWidget {
    Q_OBJECT
public:
    FrmManager(Game& game, QWidget* mainWindow);
    ~FrmManager() override;

    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit);
    void CloseManager();
    void SetTutorialHook(std::function<void()> tutorialUpdate);
    // Called whenever the window closes or hides (the main window refreshes its menus).
    std::function<void()> onClosed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void ApplyOutline();
    // Runs a handler under the window's error trap, then shows what the form holds.
    template <class Handler> void Handle(Handler&& handler);
    void ShowView();
    void ShowFace(const std::string& picture);
    void FitText();
    void PlaceBelowMainWindow();

    Game& game_;
    QWidget* mainWindow_;
    ManagerForm form_;
    QPixmap background_;
    QLabel* imgManager_ = nullptr;
    QTextEdit* txtInfotext_ = nullptr;
    QPushButton* cmdWeiter_ = nullptr;
    QPushButton* cmdTutExit_ = nullptr;
    MiniButtonWidget* cmdMini_ = nullptr;
    std::string shownFace_;
    int windowId_ = 0; // in the game's activation model
    WindowDrag drag_;
};

} // namespace velmora
