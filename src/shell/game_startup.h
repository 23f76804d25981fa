// The start-up steps that every run of the game takes, the game window's and the simulator's alike.
#pragma once

#include "core/folders.h"
#include "shell/settings_store.h"

namespace velmora {

class Game;

// With the folders chosen: the settings (reset for "reset" on the command line, else loaded from the
// data folder; without a data folder they keep their defaults), the linux mode, the tables, the empty
// grid with its decorations and the view at its bottom-left corner, and no hotel loaded. Each step writes
// its status line to the start-up log.
SettingsLoadResult PrepareGame(Game& game, const CommandLineWords& words, double processorMhz);
SettingsLoadResult PrepareGame(Game& game, const CommandLineWords& words);
// The two halves of PrepareGame, for the game window, which checks for updates between them.
SettingsLoadResult LoadStartupSettings(Game& game, const CommandLineWords& words, double processorMhz);
void PrepareTablesAndGrid(Game& game, const CommandLineWords& words);

// The hotel the game starts with: the automatic savegame while AutoSave is on (an empty one is deleted);
// otherwise, or when it could not be loaded, a hidden default hotel that only gives every variable a
// valid value, marked as no game loaded with the game's commands switched off. True when a hotel was
// restored.
bool RestoreLastHotel(Game& game);

} // namespace velmora
