// The three difficulties and everything each one scales, in one table. Values other than 1 .. 3
// count as "Leicht".
#pragma once

#include <cstdint>

namespace velmora {

struct Difficulty {
    const char* name;
    double buildPrice;      // rooms and demolition fees
    double buildTime;       // minutes of building
    float guestArrivals;    // the day's candidates (single precision, as the check-in computes)
    double foodPrice;       // food orders
    float taxes;            // the monthly taxes
    double inspection;      // the star inspection's thresholds
    float allowedDeviation; // of the single/double room ratio from 1
};

const Difficulty& DifficultyOf(int32_t difficulty);

// "Leicht", "Mittel", "Schwer".
inline const char* DifficultyName(int32_t difficulty) {
    return DifficultyOf(difficulty).name;
}

} // namespace velmora
