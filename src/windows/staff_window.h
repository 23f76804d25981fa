// The staff window frmPersonal, "Personal-Verwaltung (Noch nicht eingebaut!)": the hired staff (nobody
// yet), the five staff categories as tabs, the details and three buttons that say the function is not there
// yet. It goes when the player turns to another window.
#pragma once

#include "windows/game_dialog.h"

class QTabBar;
class QTreeWidget;

namespace velmora {

class FrmPersonal : public GameDialog {
    Q_OBJECT

public:
    FrmPersonal(Game& game, QWidget* mainWindow);
    // Lists the staff anew and shows the window; a second call raises it.
    void ShowStaff();

protected:
    void Deactivated() override { close(); }
    // Escape, the close box and another window all end here.
    void reject() override;
    // A click on the window itself, outside its controls, lists the staff anew.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FillList();

    QTreeWidget* lstPersonal_ = nullptr;
    QTabBar* tabStrip1_ = nullptr;
};

} // namespace velmora
