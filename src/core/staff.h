// The staff window: only a frame so far. The names are read at start, nobody is ever hired.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Game;
struct Tables;

struct StaffMember {
    std::string name;     // 32 characters, blank-padded
    int32_t function = 1; // 1 "Koch", 2 "Putzfrau ", 3 "Ansprechpersonal"
    int16_t percentage = 0;
    double salary = 0;
    int16_t daysEmployed = 0;
};

struct StaffRow {
    std::string key;
    std::string text;
    std::string salary;
    std::string remarks;
};

inline const std::string kStaffWindowCaption = "Personal-Verwaltung (Noch nicht eingebaut!)";
std::string StaffFunctionName(int32_t function);
// The list rows for the hired staff.
std::vector<StaffRow> StaffRows(const std::vector<StaffMember>& hired);
// "Gehalt erhöhen", "Gehalt kürzen" and "Entlassen" all answer the same.
void StaffFunctionNotAvailable(Game& game);

} // namespace velmora
