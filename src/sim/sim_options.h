// The simulator's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "sim/sim_frontend.h"

namespace velmora::sim {

struct Options {
    int chain = 0;
    int difficulty = 0;
    std::string hotelName;
    std::filesystem::path load; // instead of founding a hotel
    std::filesystem::path save; // written at the end
    CalendarDate start{2025, 1, 1};
    std::optional<uint64_t> seed;
    std::filesystem::path script;
    int days = 0;
    std::filesystem::path dataDir; // program folder holding Data/; default: beside the simulator
    std::filesystem::path userDir; // per-user folder; default: none, nothing is written
    bool log = false;
    bool timing = false;
    AutoOrder autoOrder = AutoOrder::kNone;
};

// Throws std::runtime_error with a message for the user on a bad command line.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

} // namespace velmora::sim
