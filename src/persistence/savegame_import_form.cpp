#include "persistence/savegame_import_form.h"

#include <algorithm>

#include "core/documents.h"
#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {

SavegameImportForm::SavegameImportForm(Game& game, int version) : game_(game) {
    GameState& s = game.state;
    if (version < 8) {
        // The option buttons know only the three difficulties.
        s.difficulty = std::clamp(s.difficulty, 1, 3);
        view_.optSchwierigkeit = s.difficulty - 1;
        view_.picVersion8Visible = true;
    }
    if (version < 9) {
        view_.cmbGrafikset =
            ListLandscapeSets(game.folders.programFolder / "Data" / "Images" / "Rooms", s.landscapeSet);
        view_.picVersion9Visible = true;
        // Filling the list selects an entry without a click. When the kept landscape is not among
        // the sets, that entry becomes the landscape, and the play field must show it.
        const int selected = view_.cmbGrafikset.selected;
        if (selected >= 0) {
            const std::string& set = view_.cmbGrafikset.entries[selected].setName;
            if (set != s.landscapeSet) {
                s.landscapeSet = set;
                game.frontend.LoadLandscape(set);
                game.frontend.RenderScene(true);
            }
        }
    }
}

void SavegameImportForm::OptSchwierigkeitClick(int index) {
    if (index < 0 || index > 2) return;
    view_.optSchwierigkeit = index;
    game_.state.difficulty = index + 1;
}

void SavegameImportForm::CmbGrafiksetClick(int index) {
    LandscapeList& list = view_.cmbGrafikset;
    if (index < 0 || index >= static_cast<int>(list.entries.size())) return;
    list.selected = index;
    game_.state.landscapeSet = list.entries[index].setName;
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
    game_.frontend.LoadLandscape(game_.state.landscapeSet);
    game_.frontend.RenderScene(true);
}

void SavegameImportForm::LblUnterschiedeClick() {
    OpenHelpPage(game_, "schwierigkeit.htm");
}

void SavegameImportForm::CmdWeiterClick() {
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
    view_.unloaded = true;
}

} // namespace velmora
