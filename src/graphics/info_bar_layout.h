// What the info bar at the play field's left edge draws, in drawing order: the background strip, the
// tutorial and pause buttons, the clock with its hands, the date, day or night, the money, the stars, the
// mishaps, the small map or the minimap button, the slide arrow and the room information panel. Every
// position follows the bar's slide offset, so the whole bar moves with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "graphics/overlay_item.h"
#include "graphics/room_info_layout.h"

namespace velmora {

class Game;
struct GameState;
struct Tables;
struct HandPosition;

// The bar's three buttons; their hover states are 0 normal, 1 mouse over it, 2 pressed.
enum class BarButton { Arrow = 1, MinimapButton = 2, Pause = 3 };
inline constexpr int32_t kHoverNormal = 0;
inline constexpr int32_t kHoverOver = 1;
inline constexpr int32_t kHoverPressed = 2;

// What the bar keeps beside the game: the buttons' hover states (indices 1 to 3, element 0 unused),
// whether the room information slid the bar in, and the panel it shows.
struct InfoBarState {
    std::array<int32_t, 4> hoverStates{};
    bool autoShown = false;
    std::optional<RoomInfoLayout> panel;

    int32_t Hover(BarButton button) const { return hoverStates[static_cast<int>(button)]; }
};

// The play field the bar lies over, in pixels.
struct InfoBarField {
    int width = 0;
    int height = 0;
    int VisibleColumns() const;
    int VisibleFloors() const;
};

// The hands' ends relative to the clock's centre for any hour and minute: a time beyond the day (the
// console can set 25:98) is carried over into the next one, so no table is read outside its ends.
HandPosition HourHandAt(const Tables& tables, int hour, int minute);
HandPosition MinuteHandAt(const Tables& tables, int hour, int minute);

// "05.03.2004": day and month with two digits, the year as it is.
std::string BarDateText(const GameState& state);
// "Tag" from 8:00 to 20:59, else "Nacht".
std::string DayTimeText(int16_t hour);
// "$ 1.234", "$ 0" while no game is loaded.
std::string BarMoneyText(double money);
// "Keine Pannen", "1 Panne", "3 Pannen".
std::string MishapText(int16_t mishapCount);

// Everything the bar draws now; textWidth measures the money in the regular font.
std::vector<OverlayItem> LayoutInfoBar(const Game& game, const InfoBarState& bar, const InfoBarField& field,
                                       const TextWidth& textWidth);

} // namespace velmora
