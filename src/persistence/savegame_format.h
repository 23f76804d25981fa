// The savegame: one binary file with the whole running hotel. Writing always produces the current
// version 13; reading understands every version from 1 to 13.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_log.h"
#include "core/game_state.h"
#include "core/hotel_grid.h"

namespace velmora {

class Game;

constexpr uint8_t kSavegameVersion = 13;

struct LoadResult {
    bool ok = false;
    std::string message; // the German text shown when the load failed
};

// Writes the running game; reports a failure itself by message box and returns false.
bool SaveGame(Game& game, const std::filesystem::path& file);
// Replaces the running game by the file's hotel. On failure the message has been shown and the
// running game is exactly as it was.
LoadResult LoadGame(Game& game, const std::filesystem::path& file);
// LoadGame for bytes already read from `file`.
LoadResult LoadGameFromBytes(Game& game, std::string_view bytes, const std::filesystem::path& file);

// The bytes of a version-13 savegame of the game, or nothing with a description when a value
// does not fit its field.
std::optional<std::string> EncodeSavegame(const Game& game, std::string& error);

// Everything a savegame holds, read into a fresh state.
struct SavegameContent {
    int version = 0;
    GameState state;
    HotelGrid grid;
    std::vector<LogEntry> log;
    int16_t viewFloor = 0;
    int16_t viewColumn = 0;
    bool lacksDifficultyOrLandscape = false; // versions before 9: the import dialog asks
};

struct DecodeResult {
    std::optional<SavegameContent> content;
    std::string message; // the load error's German text
};

// Reads savegame bytes. `before` supplies what old versions do not store (difficulty, landscape)
// and the run-time values. Values out of range are repaired where the repair is obvious (clamped
// or recounted) and refused otherwise; nothing in the result can index outside the grid.
DecodeResult DecodeSavegame(std::string_view bytes, const GameState& before);

} // namespace velmora
