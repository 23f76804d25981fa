/*
 * Prepares a game at start. Settings are either reset or loaded, tables and the play grid are
 * built next, and then the automatic savegame is restored or a fresh default hotel is made.
 * PrepareGame runs LoadStartupSettings before PrepareTablesAndGrid and returns the result of the
 * first. One overload reads the processor speed itself; the other lets the caller pass it in.
 */
#include "shell/game_startup.h"

#include <system_error>

#include "base/numeric.h"
#include "core/game.h"
#include "core/init_tables.h"
#include "hotel/new_hotel.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"

namespace velmora {

SettingsLoadResult PrepareGame(Game& game, const CommandLineWords& words) {
    return PrepareGame(game, words, ReadProcessorMhz());
}

SettingsLoadResult PrepareGame(Game& game, const CommandLineWords& words, double processorMhz) {
    const SettingsLoadResult settings = LoadStartupSettings(game, words, processorMhz);
    PrepareTablesAndGrid(game, words);
    return settings;
}

SettingsLoadResult LoadStartupSettings(Game& game, const CommandLineWords& words, double processorMhz) {
    SettingsLoadResult settings;
    if (words.reset) {
        game.startupLog.Write("Alle Einstellungen werden zurückgesetzt.");
        ResetSettings(game, processorMhz);
    } else {
        game.startupLog.Write("Einstellungen laden...");
        // With an empty data folder nothing is loaded and a default-constructed result is
        // returned.
        if (!game.folders.dataFolder.empty()) settings = LoadSettings(game, processorMhz);
    }
    return settings;
}

void PrepareTablesAndGrid(Game& game, const CommandLineWords& words) {
    if (words.linuxCompat) {
        game.folders.linuxMode = true;
        game.folders.portableMode = true;
        game.startupLog.Write("Linux-Kompatibilitätsmodus aktiviert.");
    }

    GameState& s = game.state;
    s.money = kNoGameMoney;
    s.quitRequested = kFalse;
    // decorationsReady stays false while InitTables runs and becomes true only just before
    // ScatterDecorations.
    game.tables.decorationsReady = false;
    game.startupLog.Write("Deklariere Spielvariablen...");
    InitTables(game);

    game.startupLog.Write("Initialisiere Spielfeld...");
    // Leaves exactly one default construction site.
    game.grid.constructionSites.assign(1, ConstructionSite{});
    game.tables.decorationsReady = true;
    ScatterDecorations(game);
    game.grid.Reset();
    game.viewFloor = kMinFloor;
    game.viewColumn = kMinColumn;
}

bool RestoreLastHotel(Game& game) {
    GameState& s = game.state;
    s.hotelName = kNoHotelName;
    bool restored = false;
    if (game.settings.autoSave != 0) {
        game.startupLog.Write("Letzten Spielstand wiederherstellen...");
        const auto file = AutomaticSavegamePath(game.folders);
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        // A zero-length or unreadable autosave is deleted instead of loaded, and any error from
        // the removal is ignored.
        if (!error && size > 0)
            restored = LoadGame(game, file).ok;
        else
            std::filesystem::remove(file, error);
    }
    // A failed load falls through to the same fresh hotel as having no autosave at all.
    if (restored) return true;
    s.landscapeSet = "standard";
    s.hotelChain = 3;
    s.difficulty = 1;
    NewHotel(game);
    s.money = kNoGameMoney;
    // Money is reset after the new hotel is made and game commands are disabled; false tells the
    // caller that nothing was restored.
    game.frontend.SetGameCommandsEnabled(false);
    return false;
}

} // namespace velmora
