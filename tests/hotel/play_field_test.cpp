// A left click on the play field: which cells open the room information and what closes it.
#include "hotel/play_field.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace velmora {
namespace {

TEST(PlayFieldClick, RoomsTheSignAndTheFenceOpenTheRoomInformation) {
    testing::TestGame t;
    t.Found(1); // landWidth 9: the fence stands in column 10
    t.Fill(kKiosk, 3, 3, 9, 9);
    t.Fill(kKiosk, 3, 3, 10, 10); // beyond the plot (as an old savegame may hold)
    struct Case {
        Cell cell;
        bool opens;
    };
    const Case cases[] = {
        {{1, 2}, true},    // a guest room
        {{0, 2}, true},    // the entrance
        {{2, 2}, true},    // an empty room shell
        {{3, 9}, true},    // the plot's last column
        {{0, 1}, false},   // the fixed cell
        {{5, 5}, false},   // empty air
        {{-1, 5}, false},  // untouched ground
        {{3, 10}, false},  // beyond the plot
        {{0, 10}, true},   // the fence
        {{0, 101}, true},  // the sign
        {{1, 101}, false}, // above the sign
        {{-5, 2}, false},  // below the grid: clipped to floor -2, untouched ground
        {{101, 3}, false}, // above the grid
        {{0, 0}, false},   // left of the plot
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickShowsRoomInfo(t.game, c.cell), c.opens) << c.cell.floor << "/" << c.cell.column;
}

TEST(PlayFieldClick, AClickOnNothingClosesTheRoomInformation) {
    testing::TestGame t;
    t.Found(1);
    const auto shown = ClickPlayFieldCell(t.game, {1, 2});
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Normales Einzelzimmer");
    EXPECT_FALSE(t.game.infoSubject.empty());
    t.sound.slotCalls.clear();
    EXPECT_FALSE(ClickPlayFieldCell(t.game, {5, 5}).has_value());
    EXPECT_TRUE(t.game.infoSubject.empty());
    EXPECT_EQ(t.sound.slotCalls, (std::vector<std::string>{"fade:7:200"}));
    EXPECT_EQ(t.sound.played.back(), "Klick.wav");
}

} // namespace
} // namespace velmora
