// A fresh game with recording ports, a fixed clock and seed, and the shipped Data/ folder.
#pragma once

#include <memory>

#include "support/game_rig.h"

namespace velmora::testing {

struct TestGame : GameRig<> {
    TestGame();
    // Founds a hotel of the chain and difficulty without the dialog; the game runs at normal speed.
    void Found(int chain = 1, int difficulty = 1, const std::string& name = "Testhotel");
    // Sets the clock to the given moment of the current date.
    void SetTime(int hour, int minute);
    // Fills a rectangle of cells with a code (no construction).
    void Fill(int code, int floorFrom, int floorTo, int columnFrom, int columnTo);
    // Enters build mode with a room as its build-menu entry would hand it over: floors lowest .. 100, a day to build.
    void EnterBuildMode(int code, int width, int lowest, double price, int graphic = 0);
    // Checks one guest in as the day's arrivals do (the game's check-in index, then the payment).
    CheckInResult CheckInOne(int32_t code, double price, int16_t nights, int32_t& counter, AmenityMarks::Mask wishes);
};

} // namespace velmora::testing
