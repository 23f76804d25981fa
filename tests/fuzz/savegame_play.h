// A decoded savegame installed in a fresh game, a build and a demolition on it, then six hours of play: faults
// that only show once a loaded hotel runs (overflowing counters, refunds, free rooms) trap here. Which of the
// day's events (meals, check-out, check-in, the month's end) fall into those hours is decided by the clock
// stored in the file, which the fuzzer changes like any other field; a shorter play lets it try far more
// hotels in the same time. The build and the demolition cover a few cells above and below ground, whatever
// rooms the file puts there.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "business/speed.h"
#include "core/game.h"
#include "day/tick.h"
#include "hotel/build_mode.h"
#include "hotel/drag.h"
#include "persistence/savegame_format.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

namespace velmora::fuzz {

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The hotel's figures stay sound whatever the file held.
inline void CheckSound(const Game& game) {
    const GameState& s = game.state;
    Check(std::isfinite(s.money) && s.money <= kMoneyCap);
    for (int slot = 1; slot <= 5; ++slot)
        Check(s.foodStock[slot] >= 0 && s.foodOrdered[slot] >= 0);
    Check(s.carsParked >= 0 && s.carsParked <= s.parkingCapacity);
    for (int32_t guests : s.guestCount)
        Check(guests >= 0);
    for (double value : s.dailyIncome)
        Check(std::isfinite(value));
    const HotelGrid& grid = game.grid;
    for (int k = 1; k <= grid.SiteCount(); ++k) {
        const ConstructionSite& site = grid.constructionSites[k];
        Check(InGrid(site.topFloor, site.leftColumn) &&
              InGrid(site.topFloor - site.height + 1, site.leftColumn + site.width - 1));
        Check(site.minutesLeft <= site.minutesTotal && site.price >= 0);
    }
}

inline void PlayLoadedHotel(std::string_view bytes) {
    RecordingFrontend frontend;
    RecordingSound sound;
    VirtualClock clock({2025, 6, 1}, 9 * 3600.0);
    SeededRandom random(7);
    RecordingShellOpen shell;
    Game game(Ports{frontend, sound, clock, random, shell});
    game.settings.autoSave = 0;
    frontend.ClickThroughInspections(game);
    if (!LoadGameFromBytes(game, bytes, {}).ok) return;
    CheckSound(game);

    const double money = game.state.money;
    SetSpeed(game, 2);
    BuildDescription room;
    room.code = kSingleRoom;
    room.price = 500;
    room.minutes = 60;
    room.lowest = 0;
    room.highest = 100;
    BuildRoom(game, room);
    ApplyDrag(game, {1, 2}, {2, 5});
    ExitBuildModes(game);
    // Nothing is built for free.
    Check(game.state.money <= money || NoGameLoaded(game.state));
    EnterDemolishMode(game);
    ApplyDrag(game, {-2, 1}, {1, 3});
    ExitBuildModes(game);
    // A tick is two game minutes.
    for (int tick = 0; tick < 6 * 30 && !NoGameLoaded(game.state); ++tick) {
        if (game.state.speedLevel == 0) SetSpeed(game, 2);
        SimulationTick(game, false);
    }
    if (!NoGameLoaded(game.state)) CheckSound(game);
}

} // namespace velmora::fuzz
