/*
 * Tests the staff window. The staff function reports itself as not yet built, and an empty hired
 * list gives no rows. Clicking the tab only plays a click, while the dialog pause stops the game
 * and closing the window restores the speed. Each hired member becomes one row, with its fields
 * formatted for display.
 */
#include "business/staff.h"

#include <gtest/gtest.h>

#include "business/speed.h"
#include "core/init_tables.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(Staff, NobodyIsHiredAndTheButtonsSaySo) {
    testing::TestGame t;
    InitTables(t.game);
    EXPECT_GT(t.game.tables.staffNames.size(), 1u); // the shipped names
    // The tables hold shipped names, but nobody is hired, so there are no rows.
    EXPECT_TRUE(StaffRows(t.game.tables.hiredStaff).empty());
    StaffFunctionNotAvailable(t.game);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Die Personal-Funktion ist leider noch nicht eingebaut");
    EXPECT_EQ(t.frontend.messages[0].title, "Funktion noch nicht verfügbar");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 64);
}

TEST(Staff, ATabOnlyClicksAndClosingLetsThePausedGameRunOn) {
    testing::TestGame t;
    t.Found(1);
    t.game.settings.pauseDialogs = -1;
    SetSpeed(t.game, 3);
    // With pauseDialogs at -1, this drops the speed level to 0, which the unload later restores to
    // 3.
    PauseForDialog(t.game, false);
    StaffTabClicked(t.game);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    EXPECT_EQ(t.game.state.speedLevel, 0);
    StaffWindowUnloaded(t.game);
    EXPECT_EQ(t.game.state.speedLevel, 3);
}

TEST(Staff, RowsShowNameFunctionSalaryAndDays) {
    // The trailing spaces on the name are trimmed in the row, and 2500 and 1200 get dots as
    // thousands separators.
    StaffMember cook{"Anna Berger" + std::string(21, ' '), 1, 80, 2500, 1200};
    const auto rows = StaffRows({cook});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "1P");
    EXPECT_EQ(rows[0].text, "Anna Berger, Koch");
    EXPECT_EQ(rows[0].salary, "$ 2.500");
    EXPECT_EQ(rows[0].remarks, "1.200 Tage, 80%");
}

} // namespace
} // namespace velmora
