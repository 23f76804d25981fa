// frmNewHotel: founding a hotel in two steps, first the chain, then the name, the difficulty and the
// landscape. The window shows what NewHotelDialog decides and hands it the player's clicks and typing.
#pragma once

#include <QDialog>
#include <array>

#include "hotel/new_hotel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class DifficultyOptionsWidget;
class Game;
class LinkLabelWidget;
class WindowOpener;

class FrmNewHotel : public QDialog {
    Q_OBJECT
public:
    // The dialog opens at the choice of chain; opening it pauses the game.
    FrmNewHotel(Game& game, WindowOpener& opener, QWidget* mainWindow);

    // Runs the dialog; true when a hotel was founded. After founding, the administration window opens.
    bool Run();
    bool Founded() const { return founded_; }

    // Every way the dialog closes: with the new hotel, Escape, or the window manager.
    void done(int result) override;

private:
    QWidget* CreateStep1();
    QWidget* CreateStep2();
    QWidget* CreateChainColumn(int index);
    void ChainClicked(int index);
    void ShowStep2();
    void FillLandscapes();
    void BuildHotelClicked();
    template <class Handler> void Handle(Handler&& handler);

    Game& game_;
    WindowOpener& opener_;
    NewHotelDialog dialog_;
    bool founded_ = false;

    QLabel* lblCaption_ = nullptr;
    QWidget* picStep1_ = nullptr;
    QWidget* picStep2_ = nullptr;
    std::array<QPushButton*, 3> picKette_{};
    LinkLabelWidget* lblUnterschiede_ = nullptr;
    QLineEdit* txtHotelname_ = nullptr;
    DifficultyOptionsWidget* optSchwierigkeit_ = nullptr;
    QComboBox* cmbGrafikset_ = nullptr;
    QPushButton* cmdBuildHotel_ = nullptr;
};

} // namespace velmora
