#include "core/game_state.h"

#include "base/cp1252.h"

namespace velmora {

int RoomCountIndex(int code) {
    for (std::size_t i = 0; i < kRoomCountCodes.size(); ++i)
        if (kRoomCountCodes[i] == code) return static_cast<int>(i);
    return -1;
}

std::string PadHotelName(const std::string& name) {
    std::string result = Utf8Left(name, kHotelNameLength);
    const std::size_t length = Utf8Length(result);
    if (length < kHotelNameLength) result.append(kHotelNameLength - length, ' ');
    return result;
}

const char* DifficultyName(int32_t difficulty) {
    switch (difficulty) {
    case 2:
        return "Mittel";
    case 3:
        return "Schwer";
    default:
        return "Leicht";
    }
}

} // namespace velmora
