// The administration window's summary: the rooms text line by line, the single/double ratio, the
// unattractive share, construction, money and the hotel's name.
#include "hotel/hotel_infos.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "business/guests.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// The starting hotel has three singles and one double, and the two guests in singles show as 2
// occupied. Lines end in \r\n, and two empty lines stand where the parking and leisure lists would
// be. No leisure room reaches any room, so the share is 100%.
TEST(HotelInfos, StartingHotelListsItsRoomsAndTheirShortcomings) {
    TestGame t;
    t.Found(1, 1);
    t.game.state.guestCount[0] = 2;
    EXPECT_EQ(HotelInfosText(t.game), "Normale Einzelzimmer: 3 (2 belegt)\r\n"
                                      "Normale Doppelzimmer: 1 (0 belegt)\r\n"
                                      "Verhältnis Einzel- / Doppelzimmer: 1,67\r\n"
                                      "\r\n"
                                      "\r\n"
                                      "100% deiner Zimmer sind unattraktiv.\r\n"
                                      "Zurzeit werden keine Räume gebaut.\r\n"
                                      "Maximale zugelassene Baustellen: 20\r\n");
}

TEST(HotelInfos, LeisureRoomsParkingAndSitesAreListed) {
    TestGame t;
    t.Found(2, 1); // starts with a lounge that reaches every room
    t.Fill(kCarPark, -1, -1, 2, 3);
    t.Fill(kKiosk, 3, 3, 2, 2);
    t.Fill(kCinema, 4, 5, 2, 3);
    t.game.state.carsParked = 7;
    t.game.state.stars = 2;
    // Sites are numbered from 1, so three entries mean two sites.
    t.game.grid.constructionSites.resize(3); // two sites
    const std::string text = HotelInfosText(t.game);
    // The car park's two cells give 200 places. With two stars the site limit reads 180, against
    // 20 in the starting hotel.
    EXPECT_NE(text.find("Verhältnis Einzel- / Doppelzimmer: 1,67\r\n\r\n"
                        "Tiefgaragen-Stellplätze: 200 (7 belegt)\r\n"
                        "Kiosks: 1\r\nGesellschaftsräume: 1\r\nKinos: 1\r\n\r\n"
                        "Zurzeit werden 2 Räume gebaut.\r\n"
                        "Maximale zugelassene Baustellen: 180\r\n"),
              std::string::npos)
        << text;

    // A single site switches the line to its singular wording.
    t.game.grid.constructionSites.resize(2);
    EXPECT_NE(HotelInfosText(t.game).find("Zurzeit wird ein Raum gebaut.\r\n"), std::string::npos);
}

TEST(HotelInfos, RatioComparesSinglesWithDoubles) {
    struct Case {
        int singles;
        int doubles;
        int suites; // count as both
        const char* ratio;
    };
    const Case cases[] = {
        {4, 2, 0, "1,50"}, {2, 4, 0, "0,50"}, {3, 0, 0, "2,00"}, {0, 3, 0, "0,00"}, {1, 1, 2, "1,00"},
    };
    // Each case empties floor 1 and writes rooms on floor 3 directly, so only these rooms are
    // counted. The ratio shows two decimals after a comma, and with no doubles it still prints a
    // number, 2,00.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        TestGame t;
        t.Found(1, 1);
        t.Fill(kEmptyRoom, 1, 1, 2, 5); // clear the starting rooms
        int column = 2;
        for (int i = 0; i < c.singles; ++i)
            t.game.grid.roomGrid(3, column++) = kSingleRoom;
        for (int i = 0; i < c.doubles; ++i)
            t.game.grid.roomGrid(3, column++) = kDoubleRoom;
        for (int i = 0; i < c.suites; ++i)
            t.game.grid.roomGrid(3, column++) = kSuite;
        ++t.game.grid.revision; // written directly: the census counts anew
        CountRooms(t.game);
        EXPECT_NE(HotelInfosText(t.game).find(std::string("Doppelzimmer: ") + c.ratio + "\r\n"), std::string::npos);
    }
}

TEST(HotelInfos, UnattractiveShareIsAWholePercentOfTheGuestRooms) {
    struct Case {
        int rooms;
        int reached; // rooms a leisure room reaches
        std::string line;
    };
    // 1 of 3 unattractive gives 33%, the fraction dropped, and with every room reached the line is
    // left out.
    const Case cases[] = {
        // 21 of 50 reached leaves 29 unattractive: 58%, not the 57% of 29 / 50 × 100 in floating point.
        {50, 21, "58% deiner Zimmer sind unattraktiv.\r\n"},
        {3, 2, "33% deiner Zimmer sind unattraktiv.\r\n"},
        {4, 4, ""},
        {0, 0, "Du besitzt keine bewohnbaren Zimmer.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        TestGame t;
        t.Found(1, 1);
        t.Fill(kEmptyRoom, 1, 1, 2, 5);
        for (int i = 0; i < c.rooms; ++i)
            t.game.grid.roomGrid(10 + i / 10, 2 + i % 10) = kSingleRoom;
        for (int i = 0; i < c.reached; ++i)
            t.game.grid.amenityGrid(10 + i / 10, 2 + i % 10).Add(kKiosk);
        ++t.game.grid.revision; // written directly: the census counts anew
        CountRooms(t.game);
        // The line stands between the empty line that closes the room lists and the construction lines.
        const std::string tail =
            c.line + "Zurzeit werden keine Räume gebaut.\r\nMaximale zugelassene Baustellen: 20\r\n";
        const std::string text = HotelInfosText(t.game);
        // With no rooms, the room lists and the share line give way to the no-rooms sentence,
        // followed directly by the construction lines.
        if (c.rooms == 0) {
            EXPECT_EQ(text, tail);
        } else {
            EXPECT_TRUE(text.ends_with("\r\n\r\n" + tail)) << text;
        }
    }
}

TEST(HotelInfos, AdministrationShowsChainStarsMoneyAndName) {
    TestGame t;
    t.Found(3, 1, "Haus am See");
    t.game.state.money = -1234;
    const AdministrationView view = RefreshAdministration(t.game);
    // Money is written with a dot between thousands and the sign after "$ ".
    EXPECT_EQ(view.chainPicture, 7);
    EXPECT_EQ(view.fullStars, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(view.moneyText, "$ -1.234");
    EXPECT_TRUE(view.moneyNegative);
    EXPECT_EQ(view.hotelName, "Haus am See");

    // kNoGameMoney shows as $ 0 and is not flagged negative.
    t.game.state.money = kNoGameMoney;
    EXPECT_EQ(RefreshAdministration(t.game).moneyText, "$ 0");
    EXPECT_FALSE(RefreshAdministration(t.game).moneyNegative);
}

TEST(HotelInfos, RenamingKeepsTheFixedLengthField) {
    TestGame t;
    t.Found(1, 1);
    RenameHotel(t.game, "Zur Post");
    // The name is stored padded to a fixed 60 characters; an empty name pads to blanks only, so
    // Trim gives "".
    EXPECT_EQ(t.game.state.hotelName, PadHotelName("Zur Post"));
    EXPECT_EQ(t.game.state.hotelName.size(), 60u);
    RenameHotel(t.game, "");
    EXPECT_EQ(Trim(t.game.state.hotelName), "");
}

} // namespace
} // namespace velmora
