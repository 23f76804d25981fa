/*
 * Rates the hotel's mix of single and double units summed over every grid cell and tells how far
 * it strays from one to one, allowing the difficulty's deviation.
 */
#include "business/room_balance.h"

#include "core/difficulty.h"
#include "core/game.h"

namespace velmora {

void AddToRoomMix(RoomMix& mix, int code) {
    const RoomType& type = RoomTypeOf(code);
    mix.singles += type.singles;
    mix.doubles += type.doubles;
}

RoomMix CountRoomMix(const HotelGrid& grid) {
    RoomMix mix;
    for (int floor = kMaxFloor; floor >= kMinFloor; --floor) {
        for (int column = 1; column <= kMaxColumn; ++column) {
            AddToRoomMix(mix, grid.roomGrid(floor, column));
        }
    }
    return mix;
}

// Maps the mix to 0..2 with 1 at balance: 3 singles to 6 doubles give 0.5, 6 to 3 give 1.5; none
// of either gives 0.
float BalanceRatio(const RoomMix& mix) {
    if (mix.singles <= mix.doubles) {
        if (mix.doubles == 0) return 0.0f;
        return static_cast<float>(static_cast<double>(mix.singles) / mix.doubles);
    }
    return static_cast<float>(2.0 - static_cast<double>(mix.doubles) / mix.singles);
}

int32_t RoomBalance(const Game& game) {
    const float r = BalanceRatio(CountRoomMix(game.grid));
    const float t = DifficultyOf(game.state.difficulty).allowedDeviation;
    const float lower = 1.0f - t;
    const float upper = 1.0f + t;
    // Outside the allowed band: -1 or 1, and -2 or 2 once outside 0.75..1.25.
    if (r < lower) return r < 0.75f ? -2 : -1;
    if (r > upper) return r > 1.25f ? 2 : 1;
    return 0;
}

} // namespace velmora
