/*
 * These tests check InitTables and ScatterDecorations on a fresh TestGame each time. InitTables
 * sets the game calendar from the test clock and fills lookup tables: a ramp, clock-hand offsets
 * and random bits. It also reads staff names from Data/names.cfg under the program folder.
 * ScatterDecorations must place decoration kinds 1-4 on the decoration map with a fixed minimum
 * spacing.
 */
#include "core/init_tables.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(InitTables, CalendarRampAndClockHands) {
    testing::TestGame t;
    InitTables(t.game);
    const GameState& s = t.game.state;
    EXPECT_EQ(s.gameDay, 1);
    EXPECT_EQ(s.gameMonth, 3); // the test clock's date
    EXPECT_EQ(s.gameYear, 2024);
    EXPECT_EQ(s.gameHour, 9);
    const Tables& tables = t.game.tables;
    // The ramp rises as index/180, so 45 gives 0.25 and 90 gives 0.5. It is 0 from 91 on.
    EXPECT_DOUBLE_EQ(tables.rampTable[90], 0.5);
    EXPECT_DOUBLE_EQ(tables.rampTable[45], 0.25);
    EXPECT_EQ(tables.rampTable[91], 0);
    // 12:00 points straight up (negative y on screen), 15:00 to the right.
    EXPECT_NEAR(tables.hourHandTable[30 * 12].y, 8.5 * std::sin(45 / 9.55), 1e-5);
    // The hour table takes 30 entries per hour, so 15:00 reads entry 450; its hand length is 8.5.
    // The minute table's index 15/2 is integer division, so entry 7 is read, with length 14.
    EXPECT_NEAR(tables.hourHandTable[30 * 15].x, 8.5 * std::cos(60 / 9.55), 1e-5);
    EXPECT_NEAR(tables.minuteHandTable[15 / 2].x, 14 * std::cos(-1 / 9.55), 1e-5);
    // Rows 1-101 and columns 1-2 of randomBits must each hold only 0 or 1.
    for (int i = 1; i <= 101; ++i)
        for (int j = 1; j <= 2; ++j)
            ASSERT_TRUE(tables.randomBits[i][j] == 0 || tables.randomBits[i][j] == 1);
}

// The file is CP-1252 with CR LF line ends, so byte 0xFC must come back as UTF-8 "Jürgen". Index 0
// of staffNames stays empty, and the blank line ends reading, so "Not read" never appears.
TEST(InitTables, StaffNamesStopAtTheFirstEmptyLine) {
    testing::TestGame t;
    const testing::ScratchFolder scratch("velmora-names-test-");
    const auto& folder = scratch.path();
    std::filesystem::create_directories(folder / "Data");
    std::ofstream(folder / "Data" / "names.cfg", std::ios::binary) << "Anna\r\nJ\xfcrgen\r\n\r\nNot read\r\n";
    t.game.folders.programFolder = folder;
    InitTables(t.game);
    EXPECT_EQ(t.game.tables.staffNames, (std::vector<std::string>{"", "Anna", "Jürgen"}));
    EXPECT_TRUE(t.game.tables.hiredStaff.empty());
}

TEST(InitTables, DecorationsKeepTheirDistance) {
    testing::TestGame t;
    ScatterDecorations(t.game);
    const auto& map = t.game.tables.decorationMap;
    int placed = 0;
    // Every nonzero cell must be a kind from 1 to 4. No other nonzero cell may lie within 6 rows
    // and 5 columns of it, with the check clipped to rows 0-100 and columns 1-98.
    for (int row = 0; row <= 100; ++row) {
        for (int column = 1; column <= 98; ++column) {
            if (map[row][column] == 0) continue;
            ++placed;
            EXPECT_GE(map[row][column], 1);
            EXPECT_LE(map[row][column], 4);
            for (int r = row - 6; r <= row + 6; ++r)
                for (int c = column - 5; c <= column + 5; ++c)
                    if (r >= 0 && r <= 100 && c >= 1 && c <= 98 && (r != row || c != column)) {
                        EXPECT_EQ(map[r][c], 0) << row << "," << column;
                    }
        }
    }
    // At least 11 placements are required, so a map left empty cannot pass the spacing check.
    EXPECT_GT(placed, 10);
}

} // namespace
} // namespace velmora
