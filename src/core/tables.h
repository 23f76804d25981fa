// Tables filled once at start: the night-shading ramp, random bits for the renderer, the clock
// hands, the landscape decorations and the staff names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A member of the staff as the staff window lists it; nobody is ever hired yet.
struct StaffMember {
    std::string name;     // 32 characters, blank-padded
    int32_t function = 1; // 1 "Koch", 2 "Putzfrau ", 3 "Ansprechpersonal"
    int16_t percentage = 0;
    double salary = 0;
    int16_t daysEmployed = 0;
};

struct HandPosition {
    float x = 0;
    float y = 0;
};

struct Tables {
    std::array<double, 101> rampTable{};                      // elements 1..100
    std::array<std::array<int16_t, 3>, 102> randomBits{};     // (1..101, 1..2)
    std::array<HandPosition, 720> hourHandTable{};            // by minute / 2 + 30 * hour
    std::array<HandPosition, 30> minuteHandTable{};           // by minute / 2
    std::array<std::array<int16_t, 99>, 101> decorationMap{}; // (row 0..100, column 1..98)
    bool decorationsReady = false;
    std::vector<std::string> staffNames{""}; // element 0 is empty
    std::vector<StaffMember> hiredStaff;     // nobody is ever hired yet
};

} // namespace velmora
