// The minimap window frmMinimap ("Mini-Map"): the hotel four times enlarged with the visible area, the
// selection and the plot's edge, the legend, and the tabs for locking rooms and for the attractiveness
// overlays. It shows what MinimapForm decides and hands the player's mouse on the picture to it in the
// picture's pixels; it closes as soon as the player turns to another window.
#pragma once

#include <array>

#include "hotel/minimap_form.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace velmora {

class Game;
class MinimapPreviewWidget;

inline const std::string kMinimapWindowName = "frmMinimap";

class FrmMinimap : public GameDialog {
    Q_OBJECT

public:
    FrmMinimap(Game& game, QWidget* mainWindow);

    // Opens the window (pausing the game); a second call while it is open just raises it.
    void ShowMinimap();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Escape and the window's title bar close it like "Schließen", without its sound.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowView() override;
    void Deactivated() override;
    PlayFieldSize CurrentPlayField() const;

    MinimapForm form_;
    MinimapPreviewWidget* preview_ = nullptr;
    QTabWidget* tsTabs_ = nullptr;
    QRadioButton* optSperren_ = nullptr;
    QRadioButton* optEntsperren_ = nullptr;
    QCheckBox* chkUnattraktiv_ = nullptr;
    std::array<QCheckBox*, 6> chkAnzeige_{};
    QLabel* lblAttrak_ = nullptr;
    QLabel* lblSperrInfo_ = nullptr;
    QLabel* lblHilfe_ = nullptr;
};

} // namespace velmora
