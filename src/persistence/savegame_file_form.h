// The rules of the savegame dialog frmFileDialog, one window for "Speichern unter" and "Öffnen": the
// list with its icons and previews, the action button with the overwrite question, rename, delete and
// the two options. The window wires its controls to SavegameFileForm and shows what its view holds.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/savegame_files.h"

namespace velmora {

class Game;

// How the form saves and loads a chosen file; tests replace them. Both report their failures
// themselves and return false.
struct SavegameActions {
    std::function<bool(Game&, const std::filesystem::path&)> save;
    std::function<bool(Game&, const std::filesystem::path&)> load;
};
// SaveGame and LoadGame of the savegame format.
SavegameActions StandardSavegameActions();

enum class FileDialogMode { Save, Open };

inline const std::string kOverwriteTitle = "Spielstand existiert bereits";
inline const std::string kOlderVersionInfo =
    "Ein roter Pfeil im Spielstand-Icon bedeutet, dass dieser Spielstand mit einer älteren Spielversion "
    "gespeichert wurde. Dies stellt im Normalfall kein Problem dar.";

// The window's own words, which the dialog's description leaves to it.
inline const std::string kSaveLogfileCaption = "&Ereignisliste mitspeichern";
inline const std::string kSavePreviewCaption = "&Vorschaubild mitspeichern";
inline const std::string kNameCaption = "&Name:";
inline const std::string kCancelCaption = "Abbrechen";
inline const std::string kRenameCaption = "&Umbenennen";
inline const std::string kDeleteCaption = "&Löschen";

// Everything the window shows.
struct FileDialogView {
    std::string caption;
    std::string cmdOpenCaption;
    bool imgSaveVisible = false;
    bool imgLoadVisible = false;
    bool optionsEnabled = false; // chkSaveLogfile and chkSavePreview
    bool chkSaveLogfile = false;
    bool chkSavePreview = false;
    std::string lblInfo = kOlderVersionInfo;
    std::vector<SavegameEntry> entries; // lstFiles
    int selected = -1;
    std::string txtName;
    std::filesystem::path preview; // imgPreview; empty shows nothing
    // Set once the window has to close; the window closes itself then.
    bool unloaded = false;
};

// What the window does after the action button.
enum class FileDialogOutcome {
    Beep,        // empty name: the system beep, nothing else
    Stay,        // a question answered No, a refused name or a failed save or load
    WaitForTick, // a tick is still running: the window gives the same click again once it has returned
    Closed       // the savegame was saved or loaded; the view is unloaded
};

class SavegameFileForm {
public:
    // ShowSaveDialog / ShowOpenDialog: a fresh form with the filled list.
    SavegameFileForm(Game& game, FileDialogMode mode, SavegameActions actions = StandardSavegameActions());

    const FileDialogView& View() const { return view_; }
    // The full path the dialog last acted on; empty after Cancel.
    const std::filesystem::path& ChosenSavegamePath() const { return chosenSavegamePath_; }

    // The window became active / lost the activation to another window of the game: the game pauses
    // while dialogs pause it. The dialog's own message boxes are no change of activation.
    void Activate();
    void Deactivate();

    // UpdateFileDialogList: refills the list and selects the last-used savegame.
    void UpdateList();

    void TxtNameChange(const std::string& text) { view_.txtName = text; }
    void LstFilesClick(int index);
    // The list's selection moved without a click (arrow keys, a right click): no sound.
    void LstFilesSelect(int index);
    // Copies the entry into the name box and performs the action button.
    FileDialogOutcome LstFilesDblClick(int index);
    // The pop-up menu's entries; the window starts the in-place edit when MnuRenameClick is true.
    bool MnuRenameClick();
    void MnuDeleteClick();
    // The Delete key; F2 starts the in-place edit like MnuRenameClick, without its sound.
    void LstFilesKeyDelete() { DeleteSelected(); }
    bool LstFilesKeyF2() const { return view_.selected >= 0; }
    // The in-place edit ended with this text; false cancels the edit.
    bool LstFilesAfterLabelEdit(int index, const std::string& newText);
    // The option boxes were released with this state.
    void ChkSaveLogfileClick(bool ticked);
    void ChkSavePreviewClick(bool ticked);

    FileDialogOutcome CmdOpenClick();
    void CmdAbbrechenClick();

private:
    void ShowPreview(int index);
    void DeleteSelected();
    bool OverwriteRefused(const std::string& name);

    Game& game_;
    FileDialogMode mode_;
    SavegameActions actions_;
    FileDialogView view_;
    std::filesystem::path chosenSavegamePath_;
};

} // namespace velmora
