/*
 * Builds the staff window's texts and answers its buttons. StaffRows numbers each hired member
 * from 1 with a "P" suffix and joins name, function, salary, days employed and percentage. The
 * window's actions only play the click sound, show the not-available message, or let a paused game
 * run on.
 */
#include "business/staff.h"

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/text.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/sound_names.h"

namespace velmora {

std::string StaffFunctionName(int32_t function) {
    switch (function) {
    case 1:
        return "Koch";
    case 2:
        return "Putzfrau ";
    case 3:
        return "Ansprechpersonal";
    // Function codes other than 1 to 3 give an empty name, so that row's text ends in a comma and
    // a space.
    default:
        return "";
    }
}

std::vector<StaffRow> StaffRows(const std::vector<StaffMember>& hired) {
    std::vector<StaffRow> rows;
    for (std::size_t i = 0; i < hired.size(); ++i) {
        const StaffMember& m = hired[i];
        rows.push_back({std::to_string(i + 1) + "P", Trim(m.name) + ", " + StaffFunctionName(m.function),
                        "$ " + FormatThousands(m.salary),
                        FormatThousands(m.daysEmployed) + " Tage, " + std::to_string(m.percentage) + "%"});
    }
    return rows;
}

void StaffFunctionNotAvailable(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    game.frontend.ShowMessage("Die Personal-Funktion ist leider noch nicht eingebaut", kStyleInformation,
                              "Funktion noch nicht verfügbar");
}

void StaffTabClicked(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

void StaffWindowUnloaded(Game& game) {
    ResumeFromDialog(game, false);
}

} // namespace velmora
