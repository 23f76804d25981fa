// The administration window's summary of the hotel: chain, stars, money, the rooms text and the
// hotel's name. The window shows what RefreshAdministration composes.
#pragma once

#include <array>
#include <string>

namespace velmora {

class Game;

struct AdministrationView {
    int chainPicture = 0;            // picture of the main window's image list: hotelChain + 4
    std::array<bool, 5> fullStars{}; // star k + 1 is drawn full
    std::string moneyText;           // "$ 12.345"
    bool moneyNegative = false;      // shown in red
    std::string hotelName;           // without its padding
    std::string roomsText;           // the "Räume" frame
};

AdministrationView RefreshAdministration(const Game& game);

// The "Räume" text: rooms and their guests, the single/double ratio, parking, leisure rooms, the
// share of rooms no leisure room reaches, construction and the site limit. Every line ends with a
// line break.
std::string HotelInfosText(const Game& game);

// The name box changed: the hotel takes the typed name at once and the title follows.
void RenameHotel(Game& game, const std::string& typed);

} // namespace velmora
