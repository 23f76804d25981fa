/*
 * Fills the game's lookup tables once at start and scatters decorations over the landscape map.
 * InitTables resets the calendar to the clock's current month and year, fills a ramp, pairs of
 * random values and clock-hand offsets, then reads the staff names. ScatterDecorations draws from
 * the same generator as the random pairs, so calling it before or after InitTables changes both
 * results.
 */
#include "core/init_tables.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/cp1252.h"
#include "base/numeric.h"
#include "core/calendar.h"
#include "core/game.h"

namespace velmora {

namespace {

void ReadStaffNames(Game& game) {
    Tables& t = game.tables;
    // Slot 0 holds an empty name so that names read from the file start at index 1; hiredStaff is
    // emptied along with it.
    t.staffNames.assign(1, "");
    t.hiredStaff.clear();
    std::ifstream file(game.folders.DataFile("names.cfg"), std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Reading stops at the first empty line, checked after a trailing carriage return is
        // stripped, so lines after it are never read; a missing file leaves only slot 0.
        if (line.empty()) break;
        t.staffNames.push_back(Cp1252ToUtf8(line));
    }
}

} // namespace

void InitTables(Game& game) {
    const CalendarDate today = game.clock.Today();
    ResetCalendar(game.state, today.month, today.year);
    game.state.saveLogWithGame = kTrue;

    Tables& t = game.tables;
    // Entries 1..90 rise evenly from 1/180 to 0.5; for example k = 45 gives 45 / 90 / 2 = 0.25.
    for (int k = 1; k <= 90; ++k)
        t.rampTable[k] = k / 90.0 / 2;
    for (int i = 1; i <= 101; ++i)
        for (int j = 1; j <= 2; ++j)
            t.randomBits[i][j] = ToInt16(game.random.Next());
    // One hour-hand offset for every even minute, at index m/2 + 30h, so 23:58 lands at 29 + 690 =
    // 719.
    for (int h = 0; h <= 23; ++h) {
        for (int m = 0; m <= 58; m += 2) {
            // At 3:00 the angle is (0 + 15 - 15) / 9.55 = 0, giving the offset (8.5, 0); at 0:00
            // it is about -1.571, giving roughly (0, -8.5).
            const double angle = (m / 12.0 + 5.0 * h - 15) / 9.55;
            t.hourHandTable[m / 2 + 30 * h] = {Single(8.5 * std::cos(angle)), Single(8.5 * std::sin(angle))};
        }
    }
    for (int m = 0; m <= 58; m += 2) {
        // Minute 15 gives angle 0 and the offset (14, 0); minute 0 gives roughly (0, -14).
        const double angle = (m - 15) / 9.55;
        t.minuteHandTable[m / 2] = {Single(14 * std::cos(angle)), Single(14 * std::sin(angle))};
    }
    ReadStaffNames(game);
}

void ScatterDecorations(Game& game) {
    auto& map = game.tables.decorationMap;
    // A try is dropped if any cell within 6 rows and 5 columns of the drawn place already holds a
    // decoration; the search is clipped to columns 1..98 and to rows 0..100.
    for (int attempt = 0; attempt < 150; ++attempt) {
        const int x = ToInt32(99 * game.random.Next());
        const int y = ToInt32(93 * game.random.Next() + 7);
        bool crowded = false;
        for (int row = y - 6; row <= std::min(y + 6, 100) && !crowded; ++row) {
            for (int column = std::max(x - 5, 1); column <= std::min(x + 5, 98) && !crowded; ++column)
                crowded = row >= 0 && map[row][column] > 0;
        }
        if (crowded) continue;
        // The kind runs from 1 to 4, being the floor of 4 times a value in [0, 1), plus 1. It is
        // drawn only for a try that is not crowded, so such a try uses three draws and a crowded
        // one uses two.
        const auto kind = static_cast<int16_t>(std::floor(4 * game.random.Next()) + 1);
        // An attempt whose place lies outside the map does nothing.
        if (y >= 0 && y <= 100 && x >= 1 && x <= 98) map[y][x] = kind;
    }
}

} // namespace velmora
