// Writing the savegame, version 13.
#include <cmath>

#include "base/file_error.h"

#include "base/atomic_file.h"
#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/game.h"
#include "persistence/byte_io.h"
#include "persistence/savegame_format.h"
#include "persistence/savegame_paths.h"

namespace velmora {

namespace {

// Each entry becomes four NUL-terminated fields: time stamp, text, icon plus one and position, all
// in CP1252. ReadLog takes the parts four at a time, so icon 0 is written as byte 1, and the block
// is prefixed by its length in bytes.
void WriteLog(ByteWriter& out, const std::deque<LogEntry>& entries) {
    ByteWriter block;
    for (const LogEntry& e : entries) {
        block.Bytes(Utf8ToCp1252(e.timeStamp));
        block.U8(0);
        block.Bytes(Utf8ToCp1252(e.text));
        block.U8(0);
        block.U8(static_cast<uint8_t>(e.icon + 1));
        block.U8(0);
        block.Bytes(Utf8ToCp1252(e.PositionText()));
        block.U8(0);
    }
    out.I32(static_cast<int32_t>(block.Size()));
    out.Bytes(block.Data());
}

// Every cell takes four bytes. A room code from -1 to 254 is stored as 0 to 255, and nights and
// lock are stored as absolute values. One cell out of range stops the whole encoding with the
// error text, before anything reaches the disk.
bool WriteGrid(ByteWriter& out, const HotelGrid& grid, std::string& error) {
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            const int code = grid.roomGrid(floor, column);
            const int nights = std::abs(grid.nightsGrid(floor, column));
            const int locked = std::abs(grid.lockedGrid(floor, column));
            if (code < -1 || code > 254 || nights > 255 || locked > 255) {
                error = "Ein Feld des Hotels passt nicht in den Spielstand.";
                return false;
            }
            out.U8(static_cast<uint8_t>(code + 1));
            // The occupant value is stored as its absolute value modulo 256, so it always fits the
            // byte.
            out.U8(static_cast<uint8_t>(std::abs(grid.occupiedGrid(floor, column)) % 256));
            out.U8(static_cast<uint8_t>(nights));
            out.U8(static_cast<uint8_t>(locked));
        }
    }
    return true;
}

} // namespace

// The fields are written in the order DecodeSavegame reads a version 13 file; moving or resizing
// one here shifts every later field for the reader.
std::optional<std::string> EncodeSavegame(const Game& game, std::string& error) {
    const GameState& s = game.state;
    ByteWriter out;
    out.Bytes("SAV");
    out.U8(kSavegameVersion);
    out.I16(s.stars);
    out.I16(s.mishapCount);
    out.F64(s.money);
    out.I16(s.hotelChain);
    std::string name = Utf8ToCp1252(PadHotelName(s.hotelName));
    // The name is padded or cut to a fixed length after the CP1252 conversion, so the reader can
    // take a fixed number of bytes.
    name.resize(kHotelNameLength, ' ');
    out.Bytes(name);
    for (int slot = 1; slot <= 5; ++slot)
        out.I32(s.foodStock[slot]);
    // Minute, hour, day, month, year: the order the reader expects.
    for (int16_t value : {s.gameMinute, s.gameHour, s.gameDay, s.gameMonth, s.gameYear})
        out.I16(value);
    if (!WriteGrid(out, game.grid, error)) return std::nullopt;
    out.I16(game.viewFloor);
    out.I16(game.viewColumn);
    for (int32_t count : s.roomCount)
        out.I32(count);
    for (int32_t count : s.guestCount)
        out.I32(count);
    out.I32(s.carsParked);
    out.I16(s.deliveryCountdown);
    for (int slot = 1; slot <= 5; ++slot)
        out.I32(s.foodOrdered[slot]);
    // Any nonzero setting is written as kTrue, and the log follows only in that case, as the
    // reader expects.
    out.I16(s.saveLogWithGame != 0 ? kTrue : kFalse);
    if (s.saveLogWithGame != 0) WriteLog(out, game.eventLog.Entries());
    out.I16(s.billboardCooldown);
    for (int day = 1; day <= 31; ++day) {
        out.F64(s.dailyIncome[day]);
        out.F64(s.dailyExpenses[day]);
    }
    for (int month = 1; month <= 12; ++month) {
        out.F64(s.monthlyIncome[month]);
        out.F64(s.monthlyExpenses[month]);
    }
    out.I16(s.landWidth);
    out.I32(s.difficulty);
    const std::string landscape = Utf8ToCp1252(s.landscapeSet);
    // The length goes into a single byte, so a longer name after conversion is refused rather than
    // cut.
    if (landscape.size() > 255) {
        error = "Der Name des Grafiksets ist zu lang.";
        return std::nullopt;
    }
    out.U8(static_cast<uint8_t>(landscape.size()));
    out.Bytes(landscape);
    // Sites are numbered from 1, matching the reader, which keeps an empty entry at index 0.
    const int sites = game.grid.SiteCount();
    out.I16(static_cast<int16_t>(sites));
    for (int k = 1; k <= sites; ++k) {
        const ConstructionSite& site = game.grid.constructionSites[k];
        out.I32(site.roomCode);
        out.I32(site.minutesLeft);
        out.I32(site.minutesTotal);
        out.F64(site.price);
        out.I16(site.width);
        out.I16(site.height);
        out.I16(site.topFloor);
        out.I16(site.leftColumn);
    }
    out.I16(s.firstMishapHintPending);
    out.I16(s.roomBalanceWarned);
    return out.Data();
}

namespace {

const std::string kSaveError = "Ein Fehler trat beim Speichern des Spielstands auf:";
// A value that does not fit its field is an overflow.
constexpr int kOverflowNumber = 6;

void ShowSaveError(Game& game, const std::string& reason, int number) {
    game.frontend.ShowMessage(kSaveError + kLineBreak + reason + " (Fehler " + std::to_string(number) + ")",
                              kStyleCritical, "Fehler");
}

} // namespace

bool SaveGame(Game& game, const std::filesystem::path& file) {
    if (file.empty()) return false;
    // The speed is kept so every return after the pause restores it.
    const int32_t speed = game.state.speedLevel;
    SetSpeed(game, 0);
    GameState& s = game.state;
    const bool automatic = IsAutomaticSavegame(game.folders, file);
    // The automatic savegame never holds 11:00, so loading it cannot repeat the day's check-in.
    if (automatic && IsCheckInMoment(s)) s.gameMinute = 2;

    std::string encodeError;
    // Encoding happens while paused and before any progress is shown, so an encoding error never
    // touches the file.
    const auto bytes = EncodeSavegame(game, encodeError);
    game.frontend.SetSaveProgress(0, 103 + static_cast<int>(game.eventLog.Count()));
    game.sound.SetAmbiencePattern(1);
    std::error_code ignored;
    // Errors here are ignored; a missing folder then shows up as a failed write.
    std::filesystem::create_directories(game.folders.saveFolder, ignored);
    // The automatic savegame is kept read-only between saves; the rename replaces it all the same.
    const AtomicWriteResult written =
        bytes ? WriteFileAtomically(file, *bytes, {.temporary = game.folders.saveFolder / "savegame.tmp"})
              : AtomicWriteResult{};
    game.frontend.SetSaveProgress(-1, 0);
    // There are three failure messages: an encoding error with the overflow number, a temporary
    // file that could not be created, and any later write error with its own text and number.
    if (!bytes || !written) {
        if (!bytes)
            ShowSaveError(game, encodeError, kOverflowNumber);
        else if (!written.temporaryCreated)
            game.frontend.ShowMessage("Dies ist kein gültiger Dateiname oder das Verzeichnis ist schreibgeschützt.",
                                      kStyleCritical, "Fehler");
        else
            ShowSaveError(game, FileErrorText(written.error), FileErrorNumber(written.error));
        SetSpeed(game, speed);
        return false;
    }
    // The automatic savegame is made read-only after each save. It gets no log entry, is not
    // remembered as the last savegame and gets no preview.
    if (automatic) {
        std::filesystem::permissions(file,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read,
                                     ignored);
    } else {
        // Only now the save has happened; the file holds the log as it was before this entry, so
        // loading and saving it again gives the same file.
        AddLogEntry(game, "Der Spielstand wurde gesichert.", kLogSavegame);
        if (!game.folders.linuxMode) game.settings.lastSavegameFile = file.stem().string();
        // The preview is written only after a successful save and only when the setting asks for
        // it.
        if (game.settings.savePreview != 0) WritePreviewFor(game, file);
    }
    SetSpeed(game, speed);
    return true;
}

} // namespace velmora
