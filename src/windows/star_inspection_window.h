// The month-end star inspection, frmSternePrüfer: the inspectors' text, five stars and the one button
// "Weiter". Modal and without a close button: the player leaves it only through its stages. It shows what
// StarInspection decides and forwards the button.
#pragma once

#include <array>

#include "day/star_inspection.h"
#include "windows/game_dialog.h"

class QLabel;
class QPushButton;

namespace velmora {
class StarRowWidget;
}

namespace velmora {

class FrmSternePruefer : public GameDialog {
    Q_OBJECT

public:
    FrmSternePruefer(Game& game, QWidget* mainWindow);

    // Opens the window, lets the inspectors do their half hour and waits until the player has clicked
    // through to the end.
    void Run();

protected:
    void ShowView() override;
    // Neither Escape nor the window manager closes it.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    StarInspection form_;
    QLabel* lblInfoText_ = nullptr;
    StarRowWidget* imgStern_ = nullptr;
    QPushButton* cmdWeiter_ = nullptr;
};

} // namespace velmora
