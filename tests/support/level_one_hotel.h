// A hotel that earns its first star at difficulty 1: sixteen singles and sixteen doubles, all covered by
// five lounges, 25 of them occupied.
#pragma once

#include "core/room_types.h"
#include "support/test_game.h"

namespace velmora::testing {

inline void BuildLevelOneHotel(TestGame& t) {
    t.Found(2);
    t.Fill(kSingleRoom, 1, 2, 2, 9);
    t.Fill(kDoubleRoom, 3, 4, 2, 9);
    t.Fill(kLounge, 0, 0, 5, 9);
    int occupied = 0;
    for (int f = 1; f <= 4 && occupied < 25; ++f)
        for (int c = 2; c <= 9 && occupied < 25; ++c, ++occupied)
            t.game.grid.occupiedGrid(f, c) = 1;
}

} // namespace velmora::testing
