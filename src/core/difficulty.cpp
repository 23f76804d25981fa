/*
 * Looks up a difficulty's name and scaling factors in a fixed three-row table, using the first row
 * for any value outside 1 to 3.
 */
#include "core/difficulty.h"

namespace velmora {

const Difficulty& DifficultyOf(int32_t difficulty) {
    static constexpr Difficulty kDifficulties[3] = {
        {"Leicht", 1.0, 1.0, 1.0f, 1.0, 1.0f, 1.0, 0.1f},
        {"Mittel", 1.25, 1.1, 0.9f, 1.75, 1.1f, 1.5, 0.075f},
        {"Schwer", 1.75, 1.25, 0.75f, 2.5, 1.25f, 2.0, 0.05f},
    };
    return kDifficulties[difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : 0];
}

} // namespace velmora
