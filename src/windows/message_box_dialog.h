// frmMyMsgBox: the game's own message box. Every question and notice of the game goes through it, so
// that it looks like the game, clicks like the game and sits over the game's window. It is built anew
// for every message and answers with the standard results of base/message_style.h. A text too tall for
// the screen scrolls (wheel, Page Up/Down, or Tab to it and the arrow keys); the buttons stay in view.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/message_style.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;

namespace velmora {

class Game;

class FrmMyMsgBox : public QDialog {
    Q_OBJECT
public:
    // owner: the main window, the start-up window during start-up, or nullptr (then the screen).
    FrmMyMsgBox(Game& game, QWidget* owner, const std::string& prompt, int style, const std::string& title);

    // The button's result once one was pressed, the closed answer after Escape or a close by the window
    // manager, kResultNone while the box is open.
    int Answer() const { return answer_; }

    // Escape and the window manager's close.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowIcon();
    void ShowPrompt(const std::string& prompt);
    void CreateButtons();
    void LayOut();
    void PlaceOver(QWidget* owner);
    void Press(int result);

    Game& game_;
    MessageBoxFace face_;
    QLabel* imgBoxIcon_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QScrollArea* scrMessage_ = nullptr; // only for a text too tall for the screen
    std::vector<QPushButton*> cmdButtons_;
    int answer_ = kResultNone;
};

// Shows the box modally and returns the player's answer; kResultNone when the box could not be shown
// (the error is logged for "frmMyMsgBox").
int ShowGameMessageBox(Game& game, QWidget* owner, const std::string& prompt, int style, const std::string& title);

} // namespace velmora
