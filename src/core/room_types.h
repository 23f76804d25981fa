// Every fact the rules know about a room type code, in one table: its name, whether guests sleep
// and eat there, its fixed footprint, the leisure coverage and what guests spend there, parking,
// taxes, the inspectors' points, its colour on the minimap and how the room information shows and
// sounds it. Rules read the table instead of asking the code in a switch of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/minimap_palette.h"
#include "core/sound_port.h"

namespace velmora {

// Room type codes.
enum RoomCode : int32_t {
    kUntouchedGround = -1,
    kEmptyAir = 0,
    kFixedCell = 1,
    kEntrance = 2,
    kKitchen = 3,
    kSingleRoom = 4,
    kDoubleRoom = 5,
    kLuxurySingle = 6,
    kLuxuryDouble = 7,
    kSuite = 8,
    kLounge = 9,
    kCasino = 10,
    kCarPark = 11,
    kKiosk = 12,
    kPool = 13,
    kColdStore = 14,
    kEmptyRoom = 15,
    kCinema = 20,
    kSportsHall = 21,
    kElevatorA = 22,
    kElevatorB = 23,
    kElevatorC = 24,
    kConstructionSite = 100,
    kFencePseudo = 249,
    kBillboardPseudo = 255,
};

// What one guest who wishes for a leisure room spends there: (stars + 1)^exponent × perNight per
// night, times a random factor between low and high. The room information shows the estimate
// without the random factor.
struct LeisureSpending {
    double exponent = 0;
    double perNight = 0;
    double low = 1;
    double high = 1;
};

// Units of the monthly taxes (electricity "Strom", water "Wasser", land "Grundsteuer").
struct TaxUnits {
    double electricity = 0;
    double water = 0;
    double land = 0;
};

// The picture of codes without one of their own (room information); the play field draws nothing for them.
inline constexpr int kUnknownRoomPicture = 32;

struct RoomType {
    int32_t code = 0;
    const char* name = "Unbekannt";
    // Position in roomCount (codes 4, 5, 6, 7, 8, 11, 13, 9, 12, 10, 14, 20, 21); -1 when not counted.
    int censusIndex = -1;
    bool guestRoom = false;
    // The room mix of the inspectors: a suite counts as a single and as a double room.
    int singles = 0;
    int doubles = 0;
    int eaters = 0; // guests who eat: one in single rooms and the suite, two in double rooms
    // The fixed footprint: a cinema covers 2 × 2 cells, a sports hall 2 × 1, every other room one cell.
    int width = 1;
    int height = 1;
    // Leisure rooms: the radius shown and removed, and the one the coverage is built with.
    int amenityRadius = 0;
    int amenityBuildRadius = 0;
    // The sports hall's coverage is built from both of its cells, a cinema's from its bottom-left cell.
    bool marksFromEveryCell = false;
    int amenitySlot = -1;     // leisure rooms: their place 0 .. 5 among the amenity marks of a cell
    double demandPerRoom = 0; // extra candidates a day per open room
    LeisureSpending spending;
    // Guest rooms: the price of a night, times (stars + 1). Suites are let for half a year at a time instead.
    int32_t nightlyPrice = 0;
    int parkingPlaces = 0;
    // The cinema's seats, and what a visitor pays: the cinema's ticket, the car park's price per night.
    int32_t seats = 0;
    double fee = 0;
    TaxUnits taxes;
    int roomPoints = 0;    // the inspectors' room points
    int leisurePoints = 0; // and leisure points
    MinimapClass minimapClass = kClassOther;
    // The room information: its sound (none for nullptr), slot, picture, picture while a guest stays,
    // and whether it can be locked.
    const char* sound = nullptr;
    int soundSlot = 0;
    int picture = kUnknownRoomPicture;
    int occupiedPicture = kUnknownRoomPicture;
    bool lockable = false;

    bool IsLeisure() const { return amenityRadius > 0; }
    bool IsMultiCell() const { return width > 1 || height > 1; }
};

namespace room_types_detail {

constexpr RoomType kKnown[] = {
    {.code = kUntouchedGround, .minimapClass = kClassGround},
    {.code = kEmptyAir, .minimapClass = kClassBackground},
    {.code = kFixedCell, .minimapClass = kClassStartBuilding},
    {.code = kEntrance,
     .name = "Eingang",
     .minimapClass = kClassStartBuilding,
     .sound = "Treff.ogg",
     .soundSlot = kRoomLoopSlot,
     .picture = 3,
     .occupiedPicture = 3},
    {.code = kKitchen, .name = "Küche", .minimapClass = kClassStartBuilding, .picture = 4, .occupiedPicture = 4},
    {.code = kSingleRoom,
     .name = "Normales Einzelzimmer",
     .censusIndex = 0,
     .guestRoom = true,
     .singles = 1,
     .eaters = 1,
     .nightlyPrice = 60,
     .taxes = {1, 1.5, 1},
     .roomPoints = 1,
     .minimapClass = kClassFreeRoom,
     .sound = "DoorOpen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 11,
     .occupiedPicture = 12,
     .lockable = true},
    {.code = kDoubleRoom,
     .name = "Normales Doppelzimmer",
     .censusIndex = 1,
     .guestRoom = true,
     .doubles = 1,
     .eaters = 2,
     .nightlyPrice = 100,
     .taxes = {2, 3, 1.5},
     .roomPoints = 2,
     .minimapClass = kClassFreeRoom,
     .sound = "DoorOpen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 13,
     .occupiedPicture = 14,
     .lockable = true},
    {.code = kLuxurySingle,
     .name = "Luxus-Einzelzimmer",
     .censusIndex = 2,
     .guestRoom = true,
     .singles = 1,
     .eaters = 1,
     .nightlyPrice = 300,
     .taxes = {2, 3, 1.5},
     .roomPoints = 8,
     .minimapClass = kClassFreeRoom,
     .sound = "DoorOpen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 15,
     .occupiedPicture = 16,
     .lockable = true},
    {.code = kLuxuryDouble,
     .name = "Luxus-Doppelzimmer",
     .censusIndex = 3,
     .guestRoom = true,
     .doubles = 1,
     .eaters = 2,
     .nightlyPrice = 450,
     .taxes = {4, 6, 3},
     .roomPoints = 9,
     .minimapClass = kClassFreeRoom,
     .sound = "DoorOpen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 17,
     .occupiedPicture = 18,
     .lockable = true},
    {.code = kSuite,
     .name = "Suite",
     .censusIndex = 4,
     .guestRoom = true,
     .singles = 1,
     .doubles = 1,
     .eaters = 1,
     .taxes = {8, 12, 6},
     .roomPoints = 15,
     .minimapClass = kClassFreeRoom,
     .sound = "DoorOpen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 9,
     .occupiedPicture = 10,
     .lockable = true},
    {.code = kLounge,
     .name = "Gesellschaftsraum",
     .censusIndex = 7,
     .amenityRadius = 6,
     .amenityBuildRadius = 6,
     .amenitySlot = 0,
     .demandPerRoom = 1.5,
     .spending = {1.3, 15, 0.9, 1.1},
     .taxes = {4, 1.5, 3},
     .leisurePoints = 5,
     .minimapClass = kClassLeisure,
     .sound = "Treff.ogg",
     .soundSlot = kRoomLoopSlot,
     .picture = 8,
     .occupiedPicture = 8,
     .lockable = true},
    {.code = kCasino,
     .name = "Casino",
     .censusIndex = 9,
     .amenityRadius = 12,
     .amenityBuildRadius = 12,
     .amenitySlot = 1,
     .demandPerRoom = 3,
     .spending = {1.5, 60, 0.5, 1.5},
     .taxes = {8, 1.5, 6},
     .leisurePoints = 10,
     .minimapClass = kClassLeisure,
     .sound = "casino.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 7,
     .occupiedPicture = 7,
     .lockable = true},
    {.code = kCarPark,
     .name = "Tiefgarage",
     .censusIndex = 5,
     .demandPerRoom = 2,
     .parkingPlaces = 100,
     .fee = 15,
     .taxes = {8, 0, 6},
     .leisurePoints = 15,
     .minimapClass = kClassOther,
     .sound = "engine.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 6,
     .occupiedPicture = 6,
     .lockable = true},
    {.code = kKiosk,
     .name = "Kiosk",
     .censusIndex = 8,
     .amenityRadius = 3,
     .amenityBuildRadius = 3,
     .amenitySlot = 2,
     .demandPerRoom = 1,
     .spending = {1.2, 7, 0.8, 1.2},
     .taxes = {2, 0.75, 1},
     .leisurePoints = 3,
     .minimapClass = kClassLeisure,
     .sound = "kiosk.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 5,
     .occupiedPicture = 5,
     .lockable = true},
    {.code = kPool,
     .name = "Schwimmbad",
     .censusIndex = 6,
     .amenityRadius = 15,
     .amenityBuildRadius = 15,
     .amenitySlot = 3,
     .demandPerRoom = 8,
     .spending = {2, 40, 0.9, 1.1},
     .taxes = {16, 24, 10},
     .leisurePoints = 20,
     .minimapClass = kClassLeisure,
     .sound = "Wellen.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 23,
     .occupiedPicture = 23,
     .lockable = true},
    {.code = kColdStore,
     .name = "Kühlraum",
     .censusIndex = 10,
     .taxes = {24, 4, 6},
     .minimapClass = kClassColdStore,
     .sound = "Kühlraum.ogg",
     .soundSlot = kRoomLoopSlot,
     .picture = 24,
     .occupiedPicture = 24,
     .lockable = true},
    {.code = kEmptyRoom, .name = "Leerer Raum", .minimapClass = kClassEmptyRoom, .picture = 25, .occupiedPicture = 25},
    {.code = kCinema,
     .name = "Kino",
     .censusIndex = 11,
     .width = 2,
     .height = 2,
     .amenityRadius = 20,
     .amenityBuildRadius = 20,
     .amenitySlot = 4,
     .demandPerRoom = 10,
     .seats = 150,
     .fee = 15,
     .taxes = {24, 1.5, 18},
     .leisurePoints = 40,
     .minimapClass = kClassLeisure,
     .sound = "kino.ogg",
     .soundSlot = kRoomLoopSlot,
     .picture = 26,
     .occupiedPicture = 26,
     .lockable = true},
    {.code = kSportsHall,
     .name = "Sporthalle",
     .censusIndex = 12,
     .width = 2,
     .amenityRadius = 18,
     .amenityBuildRadius = 21,
     .marksFromEveryCell = true,
     .amenitySlot = 5,
     .demandPerRoom = 6,
     .spending = {1.8, 25, 0.8, 1.2},
     .taxes = {12, 1.5, 16},
     .leisurePoints = 15,
     .minimapClass = kClassLeisure,
     .sound = "sportmix.ogg",
     .soundSlot = kRoomSoundSlot,
     .picture = 43,
     .occupiedPicture = 43,
     .lockable = true},
    {.code = kElevatorA, .name = "Aufzug", .picture = 20, .occupiedPicture = 20, .lockable = true},
    {.code = kElevatorB, .name = "Aufzug", .picture = 21, .occupiedPicture = 21, .lockable = true},
    {.code = kElevatorC, .name = "Aufzug", .picture = 22, .occupiedPicture = 22, .lockable = true},
    {.code = kConstructionSite, .name = "Baustelle", .picture = 48, .occupiedPicture = 48},
    {.code = kFencePseudo, .name = "Grenze", .picture = 34, .occupiedPicture = 34},
    // The sign's sound depends on whether it pays (room information).
    {.code = kBillboardPseudo, .name = "Quorvex Werbung"},
};

constexpr int kLowestCode = -1;
constexpr int kHighestCode = 255;

constexpr std::array<RoomType, kHighestCode - kLowestCode + 1> BuildTable() {
    std::array<RoomType, kHighestCode - kLowestCode + 1> table{};
    for (int code = kLowestCode; code <= kHighestCode; ++code)
        table[code - kLowestCode].code = code;
    for (const RoomType& type : kKnown)
        table[type.code - kLowestCode] = type;
    return table;
}

inline constexpr auto kTable = BuildTable();
inline constexpr RoomType kOutside{.code = -99};

} // namespace room_types_detail

// The facts of a code; codes no room has (outside -1 .. 255 too) are "Unbekannt" and count for nothing.
constexpr const RoomType& RoomTypeOf(int code) {
    using namespace room_types_detail;
    return code >= kLowestCode && code <= kHighestCode ? kTable[code - kLowestCode] : kOutside;
}

// The codes counted in roomCount, in its order.
inline constexpr std::array<int, 13> kRoomCountCodes = {4, 5, 6, 7, 8, 11, 13, 9, 12, 10, 14, 20, 21};

namespace room_types_detail {
// kRoomCountCodes and the table's census positions tell the same.
constexpr bool CensusMatchesTable() {
    int counted = 0;
    for (const RoomType& type : kTable)
        counted += type.censusIndex >= 0 ? 1 : 0;
    if (counted != static_cast<int>(kRoomCountCodes.size())) return false;
    for (std::size_t i = 0; i < kRoomCountCodes.size(); ++i)
        if (RoomTypeOf(kRoomCountCodes[i]).censusIndex != static_cast<int>(i)) return false;
    return true;
}
static_assert(CensusMatchesTable(), "kRoomCountCodes differs from the census positions of the room types");
} // namespace room_types_detail

// Position of a room code in roomCount, or -1.
constexpr int RoomCountIndex(int code) {
    return RoomTypeOf(code).censusIndex;
}
constexpr bool IsGuestRoomCode(int code) {
    return RoomTypeOf(code).guestRoom;
}

} // namespace velmora
