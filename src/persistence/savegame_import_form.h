// The rules of frmSavegameImport: after loading a savegame of an old version, the player chooses
// what the file does not hold (the difficulty before version 8, the landscape before version 9).
// The window wires its controls to SavegameImportForm and shows what its view holds.
#pragma once

#include <string>

#include "hotel/new_hotel.h"

namespace velmora {

class Game;

// Savegames of these versions lack the difficulty or the landscape; loading them opens the form.
constexpr bool NeedsSavegameImport(int version) {
    return version < 9;
}

inline const std::string kImportCaption = "Spielstand importieren";
// The sections' words, which the dialog's description leaves to it.
inline const std::string kImportDifficultyText =
    "Dieser Spielstand wurde mit einer älteren Version gespeichert und enthält noch keinen Schwierigkeitsgrad. "
    "Mit welchem Schwierigkeitsgrad möchtest du weiterspielen?";
inline const std::string kImportLandscapeText =
    "Dieser Spielstand enthält noch kein Hintergrundset. Welche Landschaft soll dein Hotel umgeben?";
inline const std::string kImportDifferencesCaption = "Was sind die Unterschiede?";
inline const std::string kImportContinueCaption = "Weiter";

struct SavegameImportView {
    bool picVersion8Visible = false; // the difficulty section with the link lblUnterschiede
    int optSchwierigkeit = 0;        // the ticked option button, difficulty − 1
    bool picVersion9Visible = false; // the landscape section below it
    LandscapeList cmbGrafikset;
    // Set once the window has to close; the window closes itself then.
    bool unloaded = false;
};

class SavegameImportForm {
public:
    // ImportSave: the sections a savegame of this version needs, filled from the running game. The
    // game is already paused: LoadGame stops it before it opens the form.
    SavegameImportForm(Game& game, int version);

    const SavegameImportView& View() const { return view_; }

    void OptSchwierigkeitClick(int index);
    void CmbGrafiksetClick(int index);
    // lblUnterschiede: the help page on the difficulties in the default browser.
    void LblUnterschiedeClick();
    void CmdWeiterClick();

private:
    Game& game_;
    SavegameImportView view_;
};

} // namespace velmora
