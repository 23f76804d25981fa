// The administration window frmHotelInfos, "Hotel-Informationen und Verwaltung": the hotel's chain, stars
// and money, its name to change as one types, the rooms, the land with its purchase, and the way to four
// other windows. It lives only while it is the active window, and pauses the game meanwhile.
#pragma once

#include <array>

#include "hotel/land.h"
#include "windows/game_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class StarRowWidget;
class WindowOpener;

class FrmHotelInfos : public GameDialog {
    Q_OBJECT

public:
    FrmHotelInfos(Game& game, WindowOpener& opener, QWidget* mainWindow);
    // Shows the window with the figures of this moment; while it is open it is raised.
    void ShowAdministration();

protected:
    void ShowView() override;
    void Deactivated() override { close(); }
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape, the close box, "Schließen" and another window all end here: a pause made for it is undone.
    void reject() override;

private:
    QWidget* BuildRoomsFrame();
    QWidget* BuildLandFrame();
    void OpenOther(int action);
    void Buy();

    WindowOpener& opener_;
    LandPurchase land_;
    QLabel* picKette_ = nullptr;
    StarRowWidget* imgStern_ = nullptr;
    QLabel* lblGeld_ = nullptr;
    QLineEdit* txtHotelname_ = nullptr;
    QPlainTextEdit* txtHotelInfos_ = nullptr;
    QPlainTextEdit* txtLand_ = nullptr;
    QLineEdit* txtKauf_ = nullptr;
    QLabel* lblKaufpreis_ = nullptr;
    QPushButton* cmdLandkaufen_ = nullptr;
    std::array<QPushButton*, 4> cmdActions_{};
};

} // namespace velmora
