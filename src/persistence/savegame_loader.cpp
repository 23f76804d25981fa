// LoadGame: the file is read completely into a fresh state first; only a file that was read
// without error replaces the running hotel.

#include "base/file_bytes.h"
#include "base/message_style.h"
#include "business/guests.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "hotel/amenities.h"
#include "hotel/landscape_sets.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"

namespace velmora {

namespace {

// Shows the text as a critical message and also returns it as the failed result's message, so a
// caller gets both the dialog and the reason.
LoadResult Refuse(Game& game, const std::string& text, const std::string& title) {
    game.frontend.ShowMessage(text, kStyleCritical, title);
    return {false, text};
}

void Install(Game& game, SavegameContent&& content) {
    GameState& s = game.state;
    // The run-time values belong to the running program, not to the hotel.
    const GameState running = s;
    // The whole running state is copied first, because this move overwrites every field; only the
    // listed run-time fields are then taken back from the copy.
    s = std::move(content.state);
    s.speedLevel = running.speedLevel;
    s.savedSpeed = running.savedSpeed;
    s.suppressCatchUp = running.suppressCatchUp;
    s.quitRequested = running.quitRequested;
    s.cheatStartFlag = running.cheatStartFlag;
    // A loaded hotel always starts as not lost, whatever the running game was.
    s.gameLost = false;
    // The revision keeps rising, so nothing that indexed the old grid takes the new one for it.
    const uint32_t revision = game.grid.revision;
    game.grid = std::move(content.grid);
    // The file's own revision is ignored: with a running grid at revision 7, the loaded grid
    // becomes revision 8.
    game.grid.revision = revision + 1;
    game.viewFloor = content.viewFloor;
    game.viewColumn = content.viewColumn;
    // The log is rebuilt entry by entry with the stored time stamps, not the current game time.
    game.eventLog.Clear();
    for (LogEntry& entry : content.log)
        AddLogEntryStamped(game, entry.text, entry.timeStamp, entry.icon, entry.floor, entry.column);
    ExitBuildModes(game);
}

} // namespace

LoadResult LoadGame(Game& game, const std::filesystem::path& file) {
    // An empty path fails quietly, with no message and an empty reason.
    if (file.empty()) return {false, ""};
    std::error_code error;
    // The error_code overload turns a missing file, a folder or an access error into the "does not
    // exist" message instead of an exception.
    if (!std::filesystem::is_regular_file(file, error))
        return Refuse(game, "Der angegebene Spielstand existiert nicht!", "Dateifehler");
    const auto bytes = ReadWholeFile(file);
    if (!bytes)
        return Refuse(game,
                      "Ein Fehler trat beim Laden des Spielstands auf:" + kLineBreak +
                          "Die Datei kann nicht gelesen werden. (Fehler 75)",
                      "Fehler");
    return LoadGameFromBytes(game, *bytes, file);
}

LoadResult LoadGameFromBytes(Game& game, std::string_view bytes, const std::filesystem::path& file) {
    game.frontend.SetSaveProgress(0, 102);
    game.sound.SetAmbiencePattern(1);
    // The running state is handed in as the base, so fields an old version does not store keep
    // their current values.
    DecodeResult decoded = DecodeSavegame(bytes, game.state);
    // The progress display is reset right after decoding, on success and on failure alike.
    game.frontend.SetSaveProgress(-1, 0);
    if (!decoded.content) {
        // Reader errors about a damaged file begin with "Ein Fehler" and get the plain title.
        // Every other refusal, such as a missing "SAV" mark or an unsupported version, counts as
        // incompatible.
        const bool incompatible = decoded.message.rfind("Ein Fehler", 0) != 0;
        return Refuse(game, decoded.message, incompatible ? "Spielstand nicht kompatibel." : "Fehler");
    }

    // Both values are read before Install moves the content away.
    const int version = decoded.content->version;
    const bool askImport = decoded.content->lacksDifficultyOrLandscape;
    Install(game, std::move(*decoded.content));
    FallBackToAnExistingLandscape(game);
    game.frontend.LoadLandscape(game.state.landscapeSet);
    RebuildAmenities(game);
    if (version < kSavegameVersion)
        AddLogEntry(game, "Der Version " + std::to_string(version) + "-Spielstand wurde importiert.", kLogSavegame);
    CountRooms(game);
    game.frontend.EventLogChanged();
    game.frontend.FoodFiguresChanged();
    // A loaded hotel ends a running tutorial; the manager goes with it, whatever he was saying.
    if (game.tutorialStep != 0)
        game.hooks.tutorial->End(game);
    else
        game.frontend.CloseManager();
    UpdateDaylight(game.state);
    // The loaded hotel always starts paused.
    SetSpeed(game, 0);
    game.frontend.SetGameCommandsEnabled(true);
    game.infoSubject.clear();
    game.frontend.UpdateTitle();
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
    // The import dialog opens only after the scene shows the loaded hotel.
    if (askImport) game.frontend.ShowSavegameImportDialog(version);
    ValidateMenu(game);
    // The automatic savegame is never remembered as the last savegame and never opens the food
    // order window.
    if (!IsAutomaticSavegame(game.folders, file)) {
        if (!game.folders.linuxMode) game.settings.lastSavegameFile = file.stem().string();
        if (game.settings.autoOrder != 0) game.frontend.ShowFoodOrderWindow();
    }
    return {true, ""};
}

} // namespace velmora
