#include "persistence/savegame_file_form.h"

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/session.h"
#include "core/sound_names.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_names.h"

namespace fs = std::filesystem;

namespace velmora {

namespace {

void PlayClick(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
}

void PlayMouseover(Game& game) {
    game.sound.PlaySound(kMouseOverSound, 0, kEffectSlot, true);
}

// The entry to select: the one spelled exactly like the name, else the first that matches
// ignoring case; -1 when none does.
int FindEntry(const std::vector<SavegameEntry>& entries, const std::string& name) {
    int caseless = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[i].name == name) return i;
        if (caseless < 0 && EqualsIgnoreCase(entries[i].name, name)) caseless = i;
    }
    return caseless;
}

} // namespace

SavegameActions StandardSavegameActions() {
    return {[](Game& game, const fs::path& file) { return SaveGame(game, file); },
            [](Game& game, const fs::path& file) { return LoadGame(game, file).ok; }};
}

SavegameFileForm::SavegameFileForm(Game& game, FileDialogMode mode, SavegameActions actions)
    : game_(game), mode_(mode), actions_(std::move(actions)) {
    const bool saving = mode == FileDialogMode::Save;
    view_.caption = saving ? "Speichern unter" : "Öffnen";
    view_.cmdOpenCaption = saving ? "&Speichern" : "&Öffnen";
    view_.imgSaveVisible = saving;
    view_.imgLoadVisible = !saving;
    view_.optionsEnabled = saving;
    view_.chkSaveLogfile = IsSet(game.state.saveLogWithGame);
    view_.chkSavePreview = game.settings.savePreview != 0;
    UpdateList();
}

void SavegameFileForm::Activate() {
    PauseForDialog(game_, false);
}

void SavegameFileForm::Deactivate() {
    ResumeFromDialog(game_, false);
}

void SavegameFileForm::UpdateList() {
    std::error_code error;
    view_.entries = ListSavegames(game_.folders.saveFolder, error);
    if (error) game_.startupLog.Write("error in frmFileDialog: " + FileErrorText(error));
    view_.selected = -1;

    // A proposal made from the hotel name stays a proposal: it is not written back as the last-used
    // savegame, so saving over an existing file of that name still asks.
    std::string& lastUsed = game_.settings.lastSavegameFile;
    lastUsed = CleanSavegameProposal(lastUsed);
    const std::string proposal = lastUsed.empty() ? CleanSavegameProposal(Trim(game_.state.hotelName)) : lastUsed;

    const int index = FindEntry(view_.entries, proposal);
    if (index >= 0) {
        view_.selected = index;
        ShowPreview(index);
    } else if (mode_ == FileDialogMode::Save) {
        view_.txtName = proposal;
    }
}

void SavegameFileForm::ShowPreview(int index) {
    const std::string& name = view_.entries[index].name;
    view_.txtName = name;
    const fs::path preview = PreviewPath(game_.folders, name);
    std::error_code error;
    view_.preview =
        fs::exists(preview, error) ? preview : game_.folders.programFolder / "Data" / "Images" / "nomap.png";
}

void SavegameFileForm::LstFilesClick(int index) {
    if (index < 0 || index >= static_cast<int>(view_.entries.size())) return;
    PlayClick(game_);
    LstFilesSelect(index);
}

void SavegameFileForm::LstFilesSelect(int index) {
    if (index < 0 || index >= static_cast<int>(view_.entries.size())) return;
    view_.selected = index;
    ShowPreview(index);
}

FileDialogOutcome SavegameFileForm::LstFilesDblClick(int index) {
    if (index < 0 || index >= static_cast<int>(view_.entries.size())) return FileDialogOutcome::Stay;
    PlayClick(game_);
    view_.selected = index;
    view_.txtName = view_.entries[index].name;
    return CmdOpenClick();
}

bool SavegameFileForm::MnuRenameClick() {
    PlayMouseover(game_);
    return view_.selected >= 0;
}

void SavegameFileForm::MnuDeleteClick() {
    PlayMouseover(game_);
    DeleteSelected();
}

void SavegameFileForm::DeleteSelected() {
    if (view_.selected < 0) return;
    DeleteSavegame(game_, view_.entries[view_.selected].name);
    UpdateList();
}

bool SavegameFileForm::LstFilesAfterLabelEdit(int index, const std::string& newText) {
    if (index < 0 || index >= static_cast<int>(view_.entries.size())) return false;
    const std::string newName = TidySavegameName(newText);
    // Enter on an untouched name is no rename, and the savegame does not already exist under it.
    if (newName == view_.entries[index].name) return true;
    if (!RenameSavegame(game_, view_.entries[index].name, newName)) return false;
    view_.txtName = newName;
    UpdateList();
    // The renamed savegame stays selected, wherever the alphabet put it.
    const int renamed = FindEntry(view_.entries, newName);
    if (renamed >= 0) {
        view_.selected = renamed;
        ShowPreview(renamed);
    }
    return true;
}

void SavegameFileForm::ChkSaveLogfileClick(bool ticked) {
    PlayMouseover(game_);
    view_.chkSaveLogfile = ticked;
    game_.state.saveLogWithGame = Flag(ticked);
}

void SavegameFileForm::ChkSavePreviewClick(bool ticked) {
    PlayMouseover(game_);
    view_.chkSavePreview = ticked;
    game_.settings.savePreview = ticked ? 1 : 0;
}

bool SavegameFileForm::OverwriteRefused(const std::string& name) {
    // Only the last-used savegame is replaced without a question. Compared exactly: on Linux "foo"
    // and "Foo" are two different savegames.
    if (name == game_.settings.lastSavegameFile) return false;
    std::error_code error;
    if (!fs::exists(SavegamePath(game_.folders, name), error)) return false;
    const int answer = game_.frontend.ShowMessage("Der Spielstand \"" + name + "\" existiert bereits." + kLineBreak +
                                                      "Soll er überschrieben werden?",
                                                  kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, kOverwriteTitle);
    return answer != kResultYes;
}

FileDialogOutcome SavegameFileForm::CmdOpenClick() {
    const std::string name = TidySavegameName(view_.txtName);
    if (name.empty()) {
        game_.frontend.Beep();
        return FileDialogOutcome::Beep;
    }
    // A save never writes a half-ticked game, a load never replaces one.
    if (TickInProgress(game_.session)) return FileDialogOutcome::WaitForTick;
    PlayClick(game_);
    const bool saving = mode_ == FileDialogMode::Save;
    if (!AcceptSavegameName(game_, name, saving ? SavegameNameUse::Create : SavegameNameUse::Existing))
        return FileDialogOutcome::Stay;
    if (saving && OverwriteRefused(name)) return FileDialogOutcome::Stay;

    chosenSavegamePath_ = SavegamePath(game_.folders, name);
    const bool done = saving ? actions_.save(game_, chosenSavegamePath_) : actions_.load(game_, chosenSavegamePath_);
    if (!done) {
        // The player may pick another name after the message; the list shows what is on disk now.
        UpdateList();
        view_.txtName = name;
        return FileDialogOutcome::Stay;
    }
    // A loaded game starts paused: closing the dialog must not bring back the speed it paused.
    if (!saving) game_.state.savedSpeed = -1;
    view_.unloaded = true;
    return FileDialogOutcome::Closed;
}

void SavegameFileForm::CmdAbbrechenClick() {
    PlayClick(game_);
    chosenSavegamePath_.clear();
    view_.unloaded = true;
}

} // namespace velmora
