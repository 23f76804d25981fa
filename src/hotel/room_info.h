// The room information: what a left click on a room, the fence or the advertising sign shows (title,
// picture, texts, lock box), the sound it plays, and the subject that other parts of the game read
// to refresh or act on the panel. Drawing the panel is the graphics' business.
#pragma once

#include <cstdint>
#include <string>

#include "core/room_types.h"

namespace velmora {

class Game;

// The room sounds' slots (kRoomSoundSlot, kRoomLoopSlot) come with the room types.

// The sign pays again after this many game minutes (the largest 16-bit value, about 22 days).
constexpr int16_t kBillboardCooldown = 32767;
// Where the sign stands: right of the last column, on the ground floor.
constexpr int kBillboardFloor = 0;
constexpr int kBillboardColumn = 101;

enum class RoomInfoAction {
    kShowPanel,     // draw the panel described by the rest of RoomInfoPanel
    kOpenFoodOrder, // the kitchen: the food order window opened instead of a panel
};

struct RoomInfoPanel {
    RoomInfoAction action = RoomInfoAction::kShowPanel;
    // Kitchen only: a panel was open and must be taken down (loop faded, info bar slid back).
    // The subject is already empty.
    bool closePanel = false;
    int code = 0;  // what the panel describes: the cell's code, 249 for the fence, 255 for the sign
    int floor = 0; // the subject cell: a cinema's or sports hall's anchor, else the clicked cell
    int column = 0;
    int width = 1;
    int height = 1;
    std::string title;
    std::string description;
    std::string secondText;
    int picture = 32; // index into the room textures
    bool lockable = false;
    bool locked = false; // the "Raum ist gesperrt" box is ticked
    bool guestRoom = false;

    // The description and, when there is one, the second text on a new line; not yet wrapped.
    std::string Body() const;
};

// Composes the room information for a cell, sets infoSubject and plays the room's sound. The sign
// pays out here when its cooldown is over; the kitchen opens the food order window instead. Any floor and column are
// safe: cells outside the grid that are neither the sign nor the fence are described as unknown rooms.
RoomInfoPanel ShowRoomInfo(Game& game, int floor, int column);

// Ends the room information: its looping sound fades out within 200 ms and the subject is cleared. False
// when none was shown. Drawing the panel away is the info bar's.
bool CloseRoomInfo(Game& game);

// Second text of a guest room by its remaining nights.
std::string OccupancyText(int16_t nights);
// Second text of a construction site: remaining time and progress.
std::string SiteProgressText(int32_t minutesLeft, int32_t minutesTotal);
// What one visit to the sign pays at the given stars; never above the money cap.
double AdvertisingPayout(int16_t stars);

} // namespace velmora
