// The variables of the running game: calendar, the hotel's identity and economy, the counters the
// simulation keeps, the food store, the finance history and the flags. One hotel at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/guarded_amount.h"
#include "core/room_types.h"

namespace velmora {

// money holds this while no hotel is loaded; nothing else marks that state.
constexpr double kNoGameMoney = -989898901.0;
constexpr double kMoneyCap = 999999999999999.0;
constexpr int kHotelNameLength = 60;
inline const std::string kNoHotelName = "Kein Hotel geladen";

struct GameState {
    // Calendar.
    int16_t gameMinute = 0;
    int16_t gameHour = 9;
    int16_t gameDay = 1;
    int16_t gameMonth = 1;
    int16_t gameYear = 2025;
    int16_t sunriseHour = 7;
    int16_t sunsetHour = 16;

    // Hotel identity and economy.
    std::string hotelName = kNoHotelName; // always padded to 60 characters while a hotel is loaded
    int16_t hotelChain = 3;
    int32_t difficulty = 1;
    int16_t stars = 0;
    int16_t mishapCount = 0;
    GuardedAmount money{kNoGameMoney}; // checked by every pass of the main loop (MoneyIntact)
    int16_t landWidth = 9;
    std::string landscapeSet = "standard";
    int16_t cheatStartFlag = 0;

    // Counters kept by the simulation.
    std::array<int32_t, 13> roomCount{};
    std::array<int32_t, 5> guestCount{}; // element 0 = code 4
    int32_t parkingCapacity = 0;
    int32_t carsParked = 0;

    // Food store, slots 1..5 (element 0 unused).
    std::array<int32_t, 6> foodStock{};
    std::array<int32_t, 6> foodOrdered{};
    int16_t deliveryCountdown = 0;

    // Finance history: daily 1..31 (31 = today), monthly 1..12 (12 = this month); element 0 unused.
    std::array<double, 32> dailyIncome{};
    std::array<double, 32> dailyExpenses{};
    std::array<double, 13> monthlyIncome{};
    std::array<double, 13> monthlyExpenses{};

    // Flags and timers of the running game.
    int16_t firstMishapHintPending = -1;
    int16_t roomBalanceWarned = 0;
    int16_t billboardCooldown = 0;
    int16_t saveLogWithGame = -1;

    // Run-time values, never stored in a savegame.
    int32_t speedLevel = 0;
    int32_t savedSpeed = -1;
    int32_t toggledSpeed = -1; // what TogglePause paused, to resume it
    int16_t suppressCatchUp = 0;
    int16_t quitRequested = 0;
    bool gameLost = false; // set by the game-over path
};

// True while no hotel is loaded.
inline bool NoGameLoaded(const GameState& s) {
    return s.money == kNoGameMoney;
}

// Pads or cuts a hotel name to exactly 60 characters.
std::string PadHotelName(const std::string& name);

} // namespace velmora
