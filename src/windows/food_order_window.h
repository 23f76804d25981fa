// The food order window frmBestellen ("Nahrung bestellen"): one row per food kind with its picture, slider,
// amount box and stock, the store's state, the price, and the buttons that fill and send the order. It shows
// what FoodOrderForm decides, forwards what the player does, and closes as soon as the focus goes elsewhere.
#pragma once

#include <array>

#include "day/food_order.h"
#include "windows/game_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace velmora {

class Game;

class FrmBestellen : public GameDialog {
    Q_OBJECT

public:
    FrmBestellen(Game& game, QWidget* mainWindow);

    // Opens the window with the figures of this moment; while it is open it is just raised.
    void ShowFoodOrder();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's close box.
    void reject() override;

private:
    struct RowControls {
        QSlider* sldBestell = nullptr;
        QLineEdit* txtBestell = nullptr;
        QLabel* lblBesitz = nullptr;
    };

    QWidget* BuildOrderFrame();
    QWidget* BuildStockFrame();
    QPushButton* BuildButton(const char* name, const char* caption, const char* toolTip);
    void ConnectRow(int row);
    int RowOf(QObject* control) const;
    void ShowView() override;
    void ShowRow(const FoodOrderRow& view, RowControls& row);
    void Deactivated() override;

    FoodOrderForm form_;
    std::array<RowControls, FoodOrderForm::kRows> rows_{};
    QLabel* lblPlatz_ = nullptr;
    QLabel* lblKosten_ = nullptr;
    QPushButton* cmdBestell_ = nullptr;
    QPushButton* cmdMaxBestell_ = nullptr;
    QPushButton* cmdGeschicktBestell_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace velmora
