// The finances window frmFinanzen: the chart of income and expenses in four views, the summary of what it
// shows and the cash balance. It lives only while it is the active window, and pauses the game meanwhile.
#pragma once

#include <array>

#include "guidance/finances.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace velmora {

class FinanceChartWidget;

class FrmFinanzen : public GameDialog {
    Q_OBJECT

public:
    FrmFinanzen(Game& game, QWidget* mainWindow);
    // Opens the window on its first view; while it is open it is raised.
    void ShowFinances();
    // Money or the history changed: the chart follows while the window is the active one.
    void FinancesChanged();

protected:
    void ShowView() override;
    void changeEvent(QEvent* event) override;
    // Escape, the close box, "Schließen" and another window all end here: the pause ends with the window.
    void reject() override;

private:
    QWidget* BuildViewFrame();

    FinancesForm form_;
    FinanceChartWidget* chtTabelle_ = nullptr;
    std::array<QRadioButton*, kFinanceModeCount> viewMode_{};
    QCheckBox* chkOnlyPeak_ = nullptr;
    QPlainTextEdit* txtSummary_ = nullptr;
    QLabel* lblGeld_ = nullptr;
};

} // namespace velmora
