#include "core/game_state.h"

#include "shell/cp1252.h"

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

std::string TrimSpaces(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const auto last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1);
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
