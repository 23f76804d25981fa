// The automatic savegame "autosave.sav" in the save folder.
#pragma once

namespace velmora {

class Game;

// Writes the automatic savegame after the month-end inspection; false when nothing was written.
bool SaveAutomaticGame(Game& game);

} // namespace velmora
