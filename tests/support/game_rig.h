// A fresh game on the ports the tests use: recording sound and shell, a virtual clock at noon of 1 March 2024
// and the game's generator with a fixed seed, beside a frontend of the test's own kind; the game's hooks are
// installed as in every game the player plays.
#pragma once

#include "core/game.h"
#include "guidance/game_hooks.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"

namespace velmora::testing {

template <class FrontendT = RecordingFrontend> struct GamePorts {
    FrontendT frontend;
    RecordingSound sound;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{42};
    RecordingShellOpen shell;
};

template <class FrontendT = RecordingFrontend> struct GameRig : GamePorts<FrontendT> {
    Game game{Ports{this->frontend, this->sound, this->clock, this->random, this->shell}};

    GameRig() { InstallGameHooks(game); }
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;
};

} // namespace velmora::testing
