// The staff window: only a frame so far. The names are read at start, nobody is ever hired.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables.h"

namespace velmora {

class Game;
struct Tables;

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
// A staff tab only clicks: there is nobody to show under it.
void StaffTabClicked(Game& game);
// The staff window went: a game the dialog paused runs on.
void StaffWindowUnloaded(Game& game);

// The staff categories of the window's tabs: caption and key; tab n shows picture n.
struct StaffTab {
    const char* caption;
    const char* key;
};
inline constexpr StaffTab kStaffTabs[] = {{"Köche", "COOK"},
                                          {"Putzkolonne", "CLEAN"},
                                          {"Ansprechpersonal", "SPEAK"},
                                          {"Sicherheit", "SECURE"},
                                          {"Bombensuchdienst", "BOMB"}};

} // namespace velmora
