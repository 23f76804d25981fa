/*
 * Cuts with Utf8Left and pads with spaces up to 60 by Utf8Length's count; a 10-character name
 * gains 50 spaces.
 */
#include "core/game_state.h"

#include "base/cp1252.h"

namespace velmora {

std::string PadHotelName(const std::string& name) {
    std::string result = Utf8Left(name, kHotelNameLength);
    const std::size_t length = Utf8Length(result);
    if (length < kHotelNameLength) result.append(kHotelNameLength - length, ' ');
    return result;
}

} // namespace velmora
