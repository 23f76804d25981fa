// A faster way to the room the daily check-in would find by scanning the grid for every guest.
// Thousands of guests arrive at a big hotel; each plain search looks at up to 10100 cells. The
// index keeps, per guest-room code, the cells of that code in scan order, and per (code, wishes)
// a cursor before which no cell fits. During the check-in cells only ever stop fitting (a guest
// moves in), so the first fitting cell after the cursor is the one the plain scan would take.
// Anything that can make a cell fit again or change its room raises the grid's revision, which
// rebuilds the index; a listed cell is also checked for its room, whatever happened meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/guests.h"

namespace velmora {

class Game;

class CheckInIndex {
public:
    // Same effects and result as TryCheckIn.
    CheckInResult TryCheckIn(Game& game, int32_t code, double price, int16_t nights, int32_t& counter,
                             const std::string& wishes);

private:
    void Rebuild(const Game& game);

    bool built_ = false;
    uint32_t revision_ = 0;
    std::array<std::vector<int>, 5> cells_; // cell indices of codes 4..8, floors 0..100, columns 1..100
    std::map<std::pair<int32_t, std::string>, std::size_t> cursors_;
};

} // namespace velmora
