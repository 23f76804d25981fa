// The import dialog frmSavegameImport: after loading a savegame of an old version the player chooses what
// the file does not hold, the difficulty and the landscape. Modal over the main window; it shows what
// SavegameImportForm decides and forwards the player's choices.
#pragma once

#include "persistence/savegame_import_form.h"
#include "windows/game_dialog.h"

class QComboBox;
class QPushButton;

namespace velmora {

class DifficultyOptionsWidget;
class Game;

class FrmSavegameImport : public GameDialog {
    Q_OBJECT

public:
    FrmSavegameImport(Game& game, int version, QWidget* mainWindow);

    // Shows the dialog and returns once the player has gone on.
    void Run();

protected:
    // Escape and the window's close box go on with the choices shown, as "Weiter" does.
    void reject() override;

private:
    QWidget* BuildDifficultySection();
    QWidget* BuildLandscapeSection();
    void ShowView() override;

    SavegameImportForm form_;
    DifficultyOptionsWidget* optSchwierigkeit_ = nullptr;
    QComboBox* cmbGrafikset_ = nullptr;
    QPushButton* cmdWeiter_ = nullptr;
};

} // namespace velmora
