// Reading savegames of every version from 1 to 13 into a fresh state.
#include <algorithm>
#include <cmath>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/calendar.h"
#include "core/log_text.h"
#include "persistence/byte_io.h"
#include "persistence/savegame_format.h"

namespace velmora {

namespace {

const std::string kLoadError = "Ein Fehler trat beim Laden des Spielstands auf:";

// A refused file: the description and the error number the player sees.
struct Refusal {
    std::string description;
    int number;
};

std::string LoadErrorText(const Refusal& refusal) {
    return kLoadError + kLineBreak + refusal.description + " (Fehler " + std::to_string(refusal.number) + ")";
}

const Refusal kTruncated{"Die Datei ist unvollständig.", 62};
// Not a number or infinite: every money test ("Zu wenig Geld") would be false with it.
const Refusal kNotANumber{"Die Datei enthält einen ungültigen Geldbetrag.", 6};

// One stored cell: its room code (plus one), guests, nights and, from version 3 on, the lock.
void ReadCell(const uint8_t* record, bool withLock, int index, HotelGrid& grid, GameState& s) {
    int code = record[0] - 1;
    if (code >= 250 && code <= 253) code = 0;
    grid.roomGrid.Cells()[index] = code;
    grid.occupiedGrid.Cells()[index] = record[1];
    grid.nightsGrid.Cells()[index] = record[2];
    grid.lockedGrid.Cells()[index] = withLock ? Flag(record[3] != 0) : kFalse;
    grid.amenityGrid.Cells()[index].Clear();
    grid.siteGrid.Cells()[index] = 0;
    if (code == kCarPark) s.parkingCapacity += 100;
}

void ReadGrid(ByteReader& in, int version, HotelGrid& grid, GameState& s) {
    s.parkingCapacity = 0;
    // Versions without a note per cell store records of one size: the block is taken whole, floor by floor. A
    // short file fails the reader here as it would cell by cell.
    if (version <= 3 || version >= 13) {
        const std::size_t record = version >= 3 ? 4 : 3;
        const std::string_view block = in.Bytes(record * kFloorCount * kMaxColumn);
        if (block.empty()) return;
        const auto* next = reinterpret_cast<const uint8_t*>(block.data());
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            for (int column = 1; column <= kMaxColumn; ++column, next += record)
                ReadCell(next, record == 4, CellIndex(floor, column), grid, s);
        return;
    }
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            uint8_t cell[4] = {in.U8(), in.U8(), in.U8(), 0};
            if (version >= 3) cell[3] = in.U8();
            if (version >= 4 && version <= 10) in.Skip(in.U8());
            if (version >= 11 && version <= 12) {
                const int high = in.U8();
                in.Skip(static_cast<std::size_t>(high * 256 + in.U8()));
            }
            ReadCell(cell, version >= 3, CellIndex(floor, column), grid, s);
        }
    }
}

std::vector<std::string_view> SplitAtNul(std::string_view block) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == '\0') {
            parts.push_back(block.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(block.substr(start)); // the (usually empty) part after the last NUL
    return parts;
}

void ReadLog(std::string_view block, int version, std::vector<LogEntry>& log) {
    const std::vector<std::string_view> parts = SplitAtNul(block);
    if (version <= 4) {
        // Older games kept each entry as one plain line.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i + 1 == parts.size() && parts[i].empty()) break; // after the final NUL
            const ParsedLogLine line = ParseLogLine(Cp1252ToUtf8(parts[i]));
            log.push_back({line.timeStamp, line.text, line.icon, line.floor, line.column});
        }
        return;
    }
    for (std::size_t i = 0; i + 4 <= parts.size(); i += 4) {
        const std::string position = Cp1252ToUtf8(parts[i + 3]);
        int icon = parts[i + 2].empty() ? 0 : static_cast<uint8_t>(parts[i + 2][0]) - 1;
        if (icon < 0 || icon > kLogIconCount) icon = 0;
        log.push_back({Cp1252ToUtf8(parts[i]), Cp1252ToUtf8(parts[i + 1]), icon, ParsePositionText(position, true),
                       ParsePositionText(position, false)});
    }
}

// The largest column holding a room, for games that did not store the plot's width.
int16_t WidthFromRooms(const HotelGrid& grid) {
    int16_t width = 9;
    for (int column = 1; column <= kMaxColumn; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
            const int code = grid.roomGrid(floor, column);
            if (code >= 3 && code <= 240) width = std::max<int16_t>(width, static_cast<int16_t>(column));
        }
    return width;
}

// A landscape set name becomes part of a file path: only a plain name is taken.
bool IsPlainSetName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == ':'; });
}

// Values that index tables or bound loops are brought into range.
void RepairState(SavegameContent& c) {
    GameState& s = c.state;
    s.stars = std::clamp<int16_t>(s.stars, 0, 5);
    s.landWidth = std::clamp<int16_t>(s.landWidth, 9, 100);
    s.gameMonth = std::clamp<int16_t>(s.gameMonth, 1, 12);
    s.gameDay = std::clamp<int16_t>(s.gameDay, 1, DaysInMonth(s));
    s.gameHour = std::clamp<int16_t>(s.gameHour, 0, 23);
    s.gameMinute = static_cast<int16_t>(std::clamp<int16_t>(s.gameMinute, 0, 58) & ~1);
    s.hotelChain = std::clamp<int16_t>(s.hotelChain, 1, 3);
    c.viewFloor = std::clamp<int16_t>(c.viewFloor, kMinFloor, kMaxFloor);
    c.viewColumn = std::clamp<int16_t>(c.viewColumn, kMinColumn, kMaxColumn);
    if (s.difficulty < 1 || s.difficulty > 3) s.difficulty = 2;
    if (!IsPlainSetName(s.landscapeSet)) s.landscapeSet = "standard";
    // Counters that can only run one way stay in their range: a negative stock would overflow the
    // cold store's cut, a negative countdown or cooldown would never end.
    for (int32_t& units : s.foodStock)
        units = std::max(units, 0);
    for (int32_t& units : s.foodOrdered)
        units = std::max(units, 0);
    s.deliveryCountdown = std::max<int16_t>(s.deliveryCountdown, 0);
    s.billboardCooldown = std::max<int16_t>(s.billboardCooldown, 0);
    s.mishapCount = std::max<int16_t>(s.mishapCount, 0);
    s.money = std::clamp<double>(s.money, -kMoneyCap, kMoneyCap);
    // The guests are where the grid says they are. The cars are counted as stored: a demolished car
    // park legitimately leaves fewer cars than guests who came by car, but never more.
    s.guestCount.fill(0);
    int32_t byCar = 0;
    for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            const int code = c.grid.roomGrid(floor, column);
            const int16_t occupied = c.grid.occupiedGrid(floor, column);
            if (!IsGuestRoomCode(code) || occupied == 0) continue;
            ++s.guestCount[code - kSingleRoom];
            if (occupied == 2) ++byCar;
        }
    }
    s.carsParked = std::clamp(s.carsParked, 0, byCar);
}

// A site's time left lies between nothing and its whole time, and its price is what a room can cost:
// a site with minutes far below zero would otherwise refund a fortune when demolished.
void RepairSite(ConstructionSite& site) {
    site.minutesTotal = std::max(site.minutesTotal, 0);
    site.minutesLeft = std::clamp(site.minutesLeft, 0, site.minutesTotal);
    site.price = std::clamp(site.price, 0.0, kMoneyCap);
}

bool AllFinite(const GameState& s, const HotelGrid& grid) {
    auto finite = [](const auto& values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    if (!std::isfinite(s.money)) return false;
    if (!finite(s.dailyIncome) || !finite(s.dailyExpenses) || !finite(s.monthlyIncome) || !finite(s.monthlyExpenses))
        return false;
    return std::all_of(grid.constructionSites.begin(), grid.constructionSites.end(),
                       [](const ConstructionSite& site) { return std::isfinite(site.price); });
}

std::optional<Refusal> ReadSites(ByteReader& in, int version, HotelGrid& grid) {
    grid.constructionSites.assign(1, ConstructionSite{});
    if (version < 10) return std::nullopt;
    const int16_t count = in.I16();
    if (count < 0) return Refusal{"Die Liste der Baustellen ist beschädigt.", 9};
    for (int k = 1; k <= count && !in.Failed(); ++k) {
        ConstructionSite site;
        site.roomCode = in.I32();
        site.minutesLeft = in.I32();
        site.minutesTotal = in.I32();
        site.price = in.F64();
        site.width = in.I16();
        site.height = in.I16();
        site.topFloor = in.I16();
        site.leftColumn = in.I16();
        const int bottom = site.topFloor - site.height + 1;
        const int right = site.leftColumn + site.width - 1;
        const bool inside = site.width >= 1 && site.height >= 1 && bottom >= kMinFloor && site.topFloor <= kMaxFloor &&
                            site.leftColumn >= 1 && right <= kMaxColumn;
        const bool aRoom = site.roomCode >= 2 && site.roomCode <= 240;
        if (!in.Failed() && (!inside || !aRoom))
            return Refusal{"Die Baustelle " + std::to_string(k) + " liegt nicht im Hotel.", 9};
        if (std::isfinite(site.price)) RepairSite(site); // a non-finite price refuses the whole file
        grid.constructionSites.push_back(site);
    }
    for (int k = 1; k <= grid.SiteCount(); ++k) {
        const ConstructionSite& site = grid.constructionSites[k];
        for (int f = site.topFloor; f > site.topFloor - site.height; --f)
            for (int col = site.leftColumn; col < site.leftColumn + site.width; ++col)
                grid.siteGrid(f, col) = static_cast<int16_t>(k);
    }
    return std::nullopt;
}

} // namespace

DecodeResult DecodeSavegame(std::string_view bytes, const GameState& before) {
    DecodeResult result;
    if (bytes.size() < 3 || bytes.substr(0, 3) != "SAV") {
        result.message = "Dies ist kein gültiger Spielstand!";
        return result;
    }
    ByteReader in(bytes.substr(3));
    const int v = in.U8();
    if (in.Failed() || v < 1 || v > 13) {
        result.message = "Dies ist ein Spielstand der Version " + std::to_string(v) +
                         ", welche in dieser Version des Velmoras nicht unterstützt wird.";
        return result;
    }

    SavegameContent c;
    c.version = v;
    c.grid.Reset(); // the columns left of the plot are not stored: they are those of a new hotel
    c.state = before;
    GameState& s = c.state;
    s.stars = in.I16();
    s.mishapCount = in.I16();
    s.money = in.F64();
    s.hotelChain = in.I16();
    if (v == 1) {
        std::string name = Cp1252ToUtf8(in.Bytes(33));
        for (std::size_t at; (at = name.find('^')) != std::string::npos;)
            name.replace(at, 1, "€");
        s.hotelName = PadHotelName(name);
    } else {
        s.hotelName = PadHotelName(Cp1252ToUtf8(in.Bytes(60)));
    }
    for (int slot = 1; slot <= 5; ++slot)
        s.foodStock[slot] = in.I32();
    s.gameMinute = in.I16();
    s.gameHour = in.I16();
    s.gameDay = in.I16();
    s.gameMonth = in.I16();
    s.gameYear = in.I16();
    // A game saved during the inspectors' half hour resumes after it.
    if (s.gameDay == DaysInMonth(s) && s.gameHour == 15 && s.gameMinute >= 0 && s.gameMinute <= 29) s.gameMinute = 30;
    ReadGrid(in, v, c.grid, s);
    c.viewFloor = static_cast<int16_t>(in.I16() - (v == 1 ? 20 : 0));
    c.viewColumn = static_cast<int16_t>(in.I16() - (v <= 12 ? 2 : 0));
    if (v <= 4) in.Skip(9);
    if (v == 5) in.Skip(1);
    s.roomCount.fill(0);
    for (int i = 0; i < (v == 1 ? 11 : 13); ++i)
        s.roomCount[i] = in.I32();
    for (int32_t& count : s.guestCount)
        count = in.I32();
    if (v <= 12) in.Skip(4);
    s.carsParked = in.I32();
    if (v <= 5) in.Skip(1);

    if (v == 1) {
        s.deliveryCountdown = 0;
        s.foodOrdered.fill(0);
        s.saveLogWithGame = kTrue;
        s.billboardCooldown = 0;
        s.dailyIncome.fill(0), s.dailyExpenses.fill(0), s.monthlyIncome.fill(0), s.monthlyExpenses.fill(0);
        if (s.hotelChain == 1) s.money += 5000;
    } else {
        s.deliveryCountdown = in.I16();
        for (int slot = 1; slot <= 5; ++slot)
            s.foodOrdered[slot] = in.I32();
        s.saveLogWithGame = in.I16();
        if (s.saveLogWithGame != 0) {
            const int32_t length = in.I32();
            if (length < 0 || static_cast<std::size_t>(length) > in.Remaining()) {
                result.message = LoadErrorText(kTruncated);
                return result;
            }
            ReadLog(in.Bytes(static_cast<std::size_t>(length)), v, c.log);
        }
        s.billboardCooldown = in.I16();
        for (int day = 1; day <= 31; ++day) {
            s.dailyIncome[day] = in.F64();
            s.dailyExpenses[day] = in.F64();
        }
        for (int month = 1; month <= 12; ++month) {
            s.monthlyIncome[month] = in.F64();
            s.monthlyExpenses[month] = in.F64();
        }
    }
    s.landWidth = v >= 7 ? in.I16() : WidthFromRooms(c.grid);
    if (v >= 8) s.difficulty = in.I32();
    if (v >= 9) s.landscapeSet = Trim(Cp1252ToUtf8(in.Bytes(in.U8())));
    c.lacksDifficultyOrLandscape = v < 9;
    if (const auto refusal = ReadSites(in, v, c.grid)) {
        result.message = LoadErrorText(*refusal);
        return result;
    }
    if (v >= 12) {
        s.firstMishapHintPending = in.I16();
        s.roomBalanceWarned = in.I16();
    } else {
        s.firstMishapHintPending = -1;
        s.roomBalanceWarned = 0;
    }
    if (in.Failed()) {
        result.message = LoadErrorText(kTruncated);
        return result;
    }
    if (!AllFinite(s, c.grid)) {
        result.message = LoadErrorText(kNotANumber);
        return result;
    }
    RepairState(c);
    result.content = std::move(c);
    return result;
}

} // namespace velmora
