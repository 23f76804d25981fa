// The developer console frmControlConsole: boxes for the date, the time, the money and the mishaps, the
// stars slider and the difficulty list. Only digits reach the boxes; a box hands its value to the game when
// it loses the focus, and Enter, Escape or closing hands them all over once more.
#pragma once

#include <array>

#include "day/control_console.h"
#include "windows/game_dialog.h"

class QComboBox;
class QLineEdit;
class QSlider;

namespace velmora {

class FrmControlConsole : public GameDialog {
    Q_OBJECT

public:
    FrmControlConsole(Game& game, QWidget* mainWindow);
    // Fills the fields from the game and shows the console; a second call raises it.
    void ShowConsole();

protected:
    void ShowView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter and Escape close the console from any of its controls (the slider, the difficulty list, ...).
    void keyPressEvent(QKeyEvent* event) override;
    // Escape on the console itself and its close box.
    void reject() override;

private:
    QLineEdit* AddBox(const char* name, int width);
    // The form's handler for the player's typing in a box, and for the box losing the focus.
    void BoxEdited(QLineEdit* box, const QString& text);
    void BoxLeft(QLineEdit* box);

    ControlConsoleForm form_;
    std::array<QLineEdit*, 3> txtDate_{};
    std::array<QLineEdit*, 2> txtTime_{};
    QLineEdit* txtMoney_ = nullptr;
    QLineEdit* txtPannen_ = nullptr;
    QSlider* sldSterne_ = nullptr;
    QComboBox* cmbSchwierigkeit_ = nullptr;
};

} // namespace velmora
