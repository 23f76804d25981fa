// The balance of single and double rooms that the inspectors look at.
#pragma once

#include <cstdint>

namespace velmora {

class Game;
struct HotelGrid;

struct RoomMix {
    int32_t singles = 0;
    int32_t doubles = 0;
};
// Counts one cell: singles are codes 4, 6 and 8, doubles 5, 7 and 8 (a suite counts as both).
void AddToRoomMix(RoomMix& mix, int code);
RoomMix CountRoomMix(const HotelGrid& grid);
// 1 means as many singles as doubles; below 1 singles are short, above 1 doubles.
float BalanceRatio(const RoomMix& mix);
// -2 / -1: too few single rooms (severely / slightly), 2 / 1: too few double rooms, 0 balanced.
int32_t RoomBalance(const Game& game);

} // namespace velmora
