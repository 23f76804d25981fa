// The savegame dialog frmFileDialog, "Speichern unter" or "Öffnen": the savegames as a list of icons with
// the preview of the chosen one, the name box, the two options, renaming in place and deleting. It shows
// what SavegameFileForm decides and forwards what the player does. It is made for one use: it goes once
// the game is saved or loaded, or on "Abbrechen".
#pragma once

#include <filesystem>
#include <vector>

#include "persistence/savegame_file_form.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace velmora {

class Game;

class FrmFileDialog : public GameDialog {
    Q_OBJECT

public:
    FrmFileDialog(Game& game, FileDialogMode mode, QWidget* mainWindow,
                  SavegameActions actions = StandardSavegameActions());

    // Shows the dialog without waiting for it.
    void ShowDialog();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window's close box are "Abbrechen".
    void reject() override;

private:
    void BuildControls();
    QWidget* BuildOptions();
    void ConnectList();
    void ShowView() override;
    void ShowEntries(const FileDialogView& view);
    void ShowPreview(const std::filesystem::path& picture);
    void Deactivated() override;
    // What the action button's outcome asks of the window.
    void Act(FileDialogOutcome outcome);
    void StartRename();
    void Unload();

    SavegameFileForm form_;
    QLabel* imgSave_ = nullptr;
    QLabel* imgLoad_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    QListWidget* lstFiles_ = nullptr;
    QLabel* imgPreview_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QCheckBox* chkSaveLogfile_ = nullptr;
    QCheckBox* chkSavePreview_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdAbbrechen_ = nullptr;
    QMenu* mnuList_ = nullptr;
    std::vector<SavegameEntry> shownEntries_;
    std::filesystem::path shownPreview_;
    bool unloading_ = false;
};

} // namespace velmora
