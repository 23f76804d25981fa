/*
 * Turns the room catalogue into the build menu. The keys r1, p1, s1 and so on are read in numbered
 * order until a name is missing, and each room becomes a caption with its price plus a tag that
 * joins price, stars, graphic, floors, size and build minutes with "|". Price and build time are
 * scaled by the difficulty, and rooms that need more stars than the hotel has are hidden.
 * ValidateMenu rereads the file on each call and then notifies the frontend.
 */
#include "core/room_catalogue.h"

#include <algorithm>

#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "core/difficulty.h"
#include "core/game.h"

namespace velmora {

namespace {

constexpr std::string_view kSection = "Velmora";
// The catalogue's values are read through a 1280-character buffer.
constexpr std::size_t kValueLimit = 1279;
// A room is at least one cell and at most as wide or high as the grid's plot: anything bigger would
// overflow the placement arithmetic.
constexpr double kLargestRoomSide = 100;

// A missing key yields the fallback, and every value is cut to 1279 bytes.
std::string Read(const IniDocument& ini, const std::string& key, const char* fallback) {
    auto value = ini.Get(kSection, key);
    std::string text = value ? *value : fallback;
    if (text.size() > kValueLimit) text.resize(kValueLimit);
    return text;
}

// "width|height", each kept within 1 .. 100.
std::string RoomSize(const std::string& text) {
    // Without "|", the whole text is the width and the height reads from nothing, so "3" gives
    // "3|1" after clamping, and "0|250" gives "1|100".
    const auto bar = text.find('|');
    auto side = [](std::string_view value) {
        return ToInt32(std::clamp(ParseNumericValue(value), 1.0, kLargestRoomSide));
    };
    const std::string_view all(text);
    const std::string_view width = all.substr(0, bar), height = bar == std::string::npos ? "" : all.substr(bar + 1);
    return std::to_string(side(width)) + "|" + std::to_string(side(height));
}

} // namespace

std::vector<BuildMenuEntry> ReadBuildMenu(const std::filesystem::path& catalogue, int32_t difficulty, int16_t stars) {
    std::vector<BuildMenuEntry> menu(1); // the placeholder entry 0, hidden once rooms follow
    const IniDocument ini = IniDocument::Load(catalogue);
    // The numbering must have no gaps: an empty or missing rN ends the list, and later rooms are
    // never read.
    for (int n = 1;; ++n) {
        const std::string number = std::to_string(n);
        const std::string name = Read(ini, "r" + number, "");
        if (name.empty()) break;
        // A catalogue price of 1000 with a buildPrice of 1.5 becomes 1500, rounded half to even.
        const double price =
            RoundHalfEven(ParseNumericValue(Read(ini, "p" + number, "0")) * DifficultyOf(difficulty).buildPrice);
        const std::string starsText = Read(ini, "s" + number, "0");
        const std::string graphic = Read(ini, "g" + number, "0|0");
        const std::string floors = Read(ini, "l" + number, "-2|100");
        const std::string size = RoomSize(Read(ini, "z" + number, "1|1"));
        const double days = ParseNumericValue(Read(ini, "t" + number, "0"));
        // Days become minutes, so 0.5 days with a buildTime of 1 gives 720; a result of 0 becomes
        // 2, so a room set to no time still takes 2 minutes.
        double minutes = RoundHalfEven(days * 1440 * DifficultyOf(difficulty).buildTime);
        if (minutes == 0) minutes = 2;

        BuildMenuEntry entry;
        // A room without a price shows its name alone.
        entry.caption = price > 0 ? name + " ($ " + FormatThousands(price) + ")" : name;
        char priceText[64], minutesText[64];
        std::snprintf(priceText, sizeof priceText, "%.0f", price);
        std::snprintf(minutesText, sizeof minutesText, "%.0f", minutes);
        entry.tag =
            std::string(priceText) + "|" + starsText + "|" + graphic + "|" + floors + "|" + size + "|" + minutesText;
        // A room is shown only when the stars it needs do not exceed the hotel's, so "2" hides it
        // from a 1-star hotel.
        entry.visible = ParseNumericValue(starsText) <= stars;
        menu.push_back(std::move(entry));
    }
    // The separator closes the list, and the placeholder entry 0 is hidden only after all rooms
    // have been read.
    menu.push_back({"-", "", true});
    menu[0].visible = false;
    return menu;
}

void ValidateMenu(Game& game) {
    game.buildMenu = ReadBuildMenu(game.folders.DataFile("rooms.cfg"), game.state.difficulty, game.state.stars);
    game.frontend.BuildMenuChanged();
}

} // namespace velmora
