/*
 * Tests the savegame encoder and decoder and the SaveGame and LoadGame functions built on them.
 * Round trips of a small and a large hotel must give back the same file byte for byte. Other tests
 * pin the version 13 layout, check that bad or out-of-range values are refused or clamped, load
 * versions 1 to 12, and check that failed saves and loads leave the game and its files as they
 * were. EncodeSavegame turns a Game into bytes, and DecodeSavegame turns bytes into a
 * SavegameContent, with a GameState supplying values that old versions lack. LoadGame changes the
 * running game only after decoding has succeeded. SaveGame writes through a temporary file and
 * adds its log entry only once the file is in place.
 */
#include "persistence/savegame_format.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "base/numeric.h"
#include "base/text.h"
#include "business/guests.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "day/tick.h"
#include "hotel/amenities.h"
#include "hotel/build_mode.h"
#include "hotel/construction.h"
#include "hotel/demolition.h"
#include "persistence/byte_io.h"
#include "persistence/savegame_paths.h"
#include "support/old_savegame.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Any leftover folder of the same name is removed first, so each test starts with an empty Save
// folder.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-save-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Save");
    return folder;
}

struct SavegameTest : ::testing::Test {
    testing::TestGame t;
    std::filesystem::path folder;
    void SetUp() override {
        // The folder is named after the current test, so tests never share files.
        folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        t.game.folders.dataFolder = folder;
        t.game.folders.saveFolder = folder / "Save";
        // The hotel is founded with chain 2 and difficulty 3, which the round trip expects back.
        t.Found(2, 3, "Haus Übersee");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

TEST_F(SavegameTest, RoundTripKeepsTheWholeHotel) {
    GameState& s = t.game.state;
    // Comma expressions set several cells in one statement.
    t.game.grid.occupiedGrid(1, 2) = 2, t.game.grid.nightsGrid(1, 2) = 6, t.game.grid.lockedGrid(1, 4) = -1;
    s.guestCount[0] = 1, s.carsParked = 1;
    // The car park filled here is what gives the loaded game its parking capacity of 200.
    t.Fill(kCarPark, -1, -1, 2, 3);
    s.dailyIncome[31] = 1234, s.monthlyExpenses[3] = 99.5, s.foodStock[2] = 777, s.foodOrdered[5] = 12;
    s.deliveryCountdown = 40, s.billboardCooldown = 8, s.mishapCount = 2, s.roomBalanceWarned = -1;
    s.firstMishapHintPending = 0, s.landWidth = 14, s.landscapeSet = "ufer";
    t.game.viewFloor = 3, t.game.viewColumn = 7;
    // The cell at floor 3, column 2 is marked as a construction site. After loading, siteGrid
    // links that cell to site 1, which sits at index 1 while SiteCount() is 1.
    t.game.grid.constructionSites.push_back({kKiosk, 600, 1440, 2500, 1, 1, 3, 2});
    t.game.grid.roomGrid(3, 2) = kConstructionSite;
    AddLogEntry(t.game, "Kiosk wird gebaut. Kosten: $ 2.500", 7, -1, 7);
    const auto file = folder / "Save" / "Haus.sav";
    ASSERT_TRUE(SaveGame(t.game, file));
    // The count is taken after saving, so it includes the "gesichert" entry that the file itself
    // lacks. That is why the loaded log holds one entry fewer.
    const std::size_t logSize = t.game.eventLog.Count();

    // A second, separate game loads the file, so nothing can come from shared memory. Only the
    // folders are copied.
    testing::TestGame other;
    other.game.folders = t.game.folders;
    ASSERT_TRUE(LoadGame(other.game, file).ok);
    const GameState& r = other.game.state;
    EXPECT_EQ(Trim(r.hotelName), "Haus Übersee");
    EXPECT_EQ(r.hotelChain, 2);
    EXPECT_EQ(r.difficulty, 3);
    EXPECT_EQ(r.money, s.money);
    EXPECT_EQ(r.dailyIncome[31], 1234);
    EXPECT_EQ(r.monthlyExpenses[3], 99.5);
    EXPECT_EQ(r.foodStock[2], 777);
    EXPECT_EQ(r.foodOrdered[5], 12);
    EXPECT_EQ(r.deliveryCountdown, 40);
    EXPECT_EQ(r.billboardCooldown, 8);
    EXPECT_EQ(r.mishapCount, 2);
    EXPECT_EQ(r.roomBalanceWarned, -1);
    EXPECT_EQ(r.firstMishapHintPending, 0);
    EXPECT_EQ(r.landWidth, 14);
    EXPECT_EQ(r.landscapeSet, "ufer");
    EXPECT_EQ(r.parkingCapacity, 200);
    EXPECT_EQ(r.carsParked, 1);
    EXPECT_EQ(r.speedLevel, 0);                 // a loaded game starts paused
    EXPECT_EQ(other.frontend.managerCloses, 1); // and the manager of a running tutorial has gone
    EXPECT_EQ(other.game.viewFloor, 3);
    EXPECT_EQ(other.game.viewColumn, 7);
    EXPECT_EQ(other.game.grid.occupiedGrid(1, 2), 2);
    EXPECT_EQ(other.game.grid.nightsGrid(1, 2), 6);
    EXPECT_EQ(other.game.grid.lockedGrid(1, 4), -1);
    ASSERT_EQ(other.game.grid.SiteCount(), 1);
    EXPECT_EQ(other.game.grid.siteGrid(3, 2), 1);
    EXPECT_EQ(other.game.grid.constructionSites[1].price, 2500);
    EXPECT_FALSE(other.game.grid.amenityGrid(1, 2).Empty()); // coverage rebuilt from the lounge
    // The file holds the log as it was; the running game notes the save once the file is in place.
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Der Spielstand wurde gesichert.");
    ASSERT_EQ(other.game.eventLog.Count(), logSize - 1);
    const LogEntry& entry = other.game.eventLog.Entries().back();
    EXPECT_EQ(entry.text, "Kiosk wird gebaut. Kosten: $ 2.500");
    EXPECT_EQ(entry.PositionText(), "U1 / 7");
    EXPECT_EQ(other.game.settings.lastSavegameFile, "Haus");

    // Written again, the loaded hotel gives the file's bytes.
    std::string error;
    // Encoding the loaded game again must give the same bytes, which shows that loading lost or
    // added nothing that is stored.
    EXPECT_EQ(*EncodeSavegame(other.game, error), Bytes(file));
}

// A big, busy hotel: every cell filled, guests, locks, sites and a long log.
void FillBusyHotel(testing::TestGame& t, unsigned seed) {
    // A fixed seed makes the busy hotel the same in every run.
    std::mt19937 rng(seed);
    HotelGrid& grid = t.game.grid;
    const int codes[] = {0, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 22, 23, 24};
    for (int floor = 1; floor <= 100; ++floor)
        for (int column = 2; column <= 100; ++column) {
            const int code = codes[rng() % std::size(codes)];
            grid.roomGrid(floor, column) = code;
            // Half of the guest rooms get one or two guests. Two guests count as a car. guestCount
            // is indexed by room code minus kSingleRoom.
            if (IsGuestRoomCode(code) && rng() % 2) {
                grid.occupiedGrid(floor, column) = static_cast<int16_t>(1 + rng() % 2);
                ++t.game.state.guestCount[code - kSingleRoom];
                t.game.state.carsParked += grid.occupiedGrid(floor, column) == 2;
                grid.nightsGrid(floor, column) = static_cast<int16_t>(1 + rng() % 180);
            }
            grid.lockedGrid(floor, column) = rng() % 7 == 0 ? -1 : 0;
        }
    for (int k = 1; k <= 40; ++k) {
        const int16_t floor = 0, column = static_cast<int16_t>(6 + k); // the ground floor beside the starter rooms
        grid.constructionSites.push_back({kKiosk, 100 + k, 1440, 2500.0 + k, 1, 1, floor, column});
        grid.roomGrid(floor, column) = kConstructionSite;
        // Cells are numbered from 1 to 40 to match the site records they point to.
        grid.siteGrid(floor, column) = static_cast<int16_t>(k);
    }
    // killLog 0 keeps all 150 entries instead of only the newest hundred.
    t.game.settings.killLog = 0;
    for (int i = 0; i < 150; ++i)
        AddLogEntry(t.game, "Eintrag Nr. " + std::to_string(i) + " äöü", i % 11, static_cast<int16_t>(i % 7 - 2),
                    static_cast<int16_t>(i));
    // The amenity coverage and room counts are recomputed so the saved hotel agrees with what
    // loading rebuilds. Otherwise the grid comparisons below would fail for reasons other than the
    // file.
    RebuildAmenities(t.game);
    CountRooms(t.game);
    for (int d = 1; d <= 31; ++d)
        t.game.state.dailyIncome[d] = d * 1.5, t.game.state.dailyExpenses[d] = -d;
}

TEST_F(SavegameTest, BusyHotelRoundTripsExactly) {
    FillBusyHotel(t, 5);
    const auto file = folder / "Save" / "Gross.sav";
    ASSERT_TRUE(SaveGame(t.game, file));
    testing::TestGame other;
    other.game.folders = t.game.folders;
    other.game.settings.killLog = 0; // the whole log, not the newest hundred
    ASSERT_TRUE(LoadGame(other.game, file).ok);
    EXPECT_EQ(other.game.grid.roomGrid.Cells(), t.game.grid.roomGrid.Cells());
    EXPECT_EQ(other.game.grid.occupiedGrid.Cells(), t.game.grid.occupiedGrid.Cells());
    EXPECT_EQ(other.game.grid.nightsGrid.Cells(), t.game.grid.nightsGrid.Cells());
    EXPECT_EQ(other.game.grid.lockedGrid.Cells(), t.game.grid.lockedGrid.Cells());
    EXPECT_EQ(other.game.grid.siteGrid.Cells(), t.game.grid.siteGrid.Cells());
    EXPECT_EQ(other.game.grid.amenityGrid.Cells(), t.game.grid.amenityGrid.Cells());
    ASSERT_EQ(other.game.grid.SiteCount(), 40);
    // Site 40 was given the price 2500 + 40.
    EXPECT_EQ(other.game.grid.constructionSites[40].price, 2540);
    EXPECT_EQ(other.game.state.dailyIncome, t.game.state.dailyIncome);
    EXPECT_EQ(other.game.state.dailyExpenses, t.game.state.dailyExpenses);
    // The running game noted the save after writing the file.
    ASSERT_EQ(other.game.eventLog.Count() + 1, t.game.eventLog.Count());
    for (std::size_t i = 0; i < other.game.eventLog.Count(); ++i) {
        const LogEntry &a = t.game.eventLog.Entries()[i], &b = other.game.eventLog.Entries()[i];
        ASSERT_EQ(a.timeStamp, b.timeStamp) << i;
        ASSERT_EQ(a.text, b.text) << i;
        ASSERT_EQ(a.icon, b.icon) << i;
        ASSERT_EQ(a.PositionText(), b.PositionText()) << i;
    }
    // Written again, the loaded hotel gives the file's bytes.
    std::string error;
    const std::string reread = *EncodeSavegame(other.game, error), original = Bytes(file);
    ASSERT_EQ(reread.size(), original.size());
    // A mismatch position equal to the size means the two files are equal. The message reports the
    // first differing byte otherwise.
    const auto differ = std::mismatch(reread.begin(), reread.end(), original.begin());
    EXPECT_EQ(differ.first - reread.begin(), static_cast<long>(reread.size())) << "first difference";
}

TEST_F(SavegameTest, LayoutOffsetsOfVersion13) {
    // With the log switched off, the file has no log section, so its length is a fixed sum of
    // section sizes.
    t.game.state.saveLogWithGame = kFalse;
    std::string error;
    const std::string bytes = *EncodeSavegame(t.game, error);
    // The header is "SAV" followed by the version byte 13.
    EXPECT_EQ(bytes.substr(0, 4), std::string("SAV\x0d", 4));
    EXPECT_EQ(bytes.substr(18, 13), "Haus \xdc"
                                    "bersee "); // padded to 60, one byte per character
    // The grid starts at 108: floor -2, column 1 holds untouched ground (-1 + 1 = 0); floor 0,
    // column 2 (row 2, entry 1) holds the entrance (2 + 1).
    EXPECT_EQ(bytes[108], 0);
    // Offset 108 + 2 × 400 + 1 × 4 is row 2, entry 1 of the grid section, which holds the stored
    // code 2 + 1 = 3.
    EXPECT_EQ(static_cast<uint8_t>(bytes[108 + 2 * 400 + 1 * 4]), 3);
    // Without the log, the billboard timer follows the flag directly.
    EXPECT_EQ(bytes.size(), 41412u + 2 + 496 + 192 + 2 + 4 + 1 + 8 + 2 + 2 + 2);
}

// Saving the automatic savegame at 11:00 leaves the game minute at 2.
TEST_F(SavegameTest, AutomaticSavegameNeverHoldsElevenOClock) {
    t.SetTime(11, 0);
    const std::size_t entries = t.game.eventLog.Count();
    ASSERT_TRUE(SaveGame(t.game, AutomaticSavegamePath(t.game.folders)));
    EXPECT_EQ(t.game.state.gameMinute, 2);
    EXPECT_EQ(t.game.eventLog.Count(), entries);                          // no "gesichert" entry for it
    ASSERT_TRUE(SaveGame(t.game, AutomaticSavegamePath(t.game.folders))); // read-only, replaced all the same
}

// Each broken file is refused with its own message: too short, wrong marker, unsupported versions
// 0 and 14, and truncation, whether by one byte or down to 5000 bytes, which gives error 62. The
// running game's money and name stay unchanged, so decoding finishes before anything is applied.
TEST_F(SavegameTest, RefusedFilesLeaveTheRunningGameUntouched) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    std::string error;
    std::string good = *EncodeSavegame(t.game, error);
    const std::vector<Case> cases = {
        {"SA", "Dies ist kein gültiger Spielstand!"},
        {"XYZ\x0d", "Dies ist kein gültiger Spielstand!"},
        {std::string("SAV\x00", 4), "Dies ist ein Spielstand der Version 0, welche in dieser Version des Velmoras "
                                    "nicht unterstützt wird."},
        {"SAV\x0e", "Dies ist ein Spielstand der Version 14, welche in dieser Version des Velmoras nicht "
                    "unterstützt wird."},
        {good.substr(0, good.size() - 1), "Ein Fehler trat beim Laden des Spielstands auf:\r\nDie Datei ist "
                                          "unvollständig. (Fehler 62)"},
        {good.substr(0, 5000), "Ein Fehler trat beim Laden des Spielstands auf:\r\nDie Datei ist unvollständig. "
                               "(Fehler 62)"},
    };
    testing::TestGame running;
    running.game.folders = t.game.folders;
    running.Found(1, 1, "Läuft");
    running.game.state.money = 4242;
    for (const Case& c : cases) {
        const auto file = folder / "Save" / "broken.sav";
        WriteBytes(file, c.bytes);
        const LoadResult result = LoadGame(running.game, file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(running.game.state.money, 4242);
        EXPECT_EQ(Trim(running.game.state.hotelName), "Läuft");
    }
    // A missing file gets its own message and is reported with the file error title.
    EXPECT_EQ(LoadGame(running.game, folder / "missing.sav").message, "Der angegebene Spielstand existiert nicht!");
    EXPECT_EQ(running.frontend.messages.back().title, "Dateifehler");
}

TEST_F(SavegameTest, SitesOutsideTheGridAreRefusedAndRangesRepaired) {
    // A site whose extent leaves the grid makes the whole file refused, with the site number in
    // the message.
    t.game.grid.constructionSites.push_back({kKiosk, 10, 20, 100, 1, 5, -1, 3}); // reaches floor -5
    std::string error;
    std::string bytes = *EncodeSavegame(t.game, error);
    const DecodeResult refused = DecodeSavegame(bytes, t.game.state);
    EXPECT_FALSE(refused.content);
    EXPECT_NE(refused.message.find("Die Baustelle 1 liegt nicht im Hotel."), std::string::npos);

    // Shrinking to one element drops the bad site and leaves only slot 0, so the file now holds no
    // sites.
    t.game.grid.constructionSites.resize(1);
    t.game.state.stars = 9, t.game.state.landWidth = 500, t.game.state.gameMonth = 14, t.game.state.gameMinute = 7;
    t.game.state.difficulty = 7, t.game.state.landscapeSet = "../../etc";
    t.game.viewFloor = -300;
    // The guest counts are rebuilt from the grid, so counts with no occupied rooms behind them
    // become 0.
    t.game.state.guestCount = {50, 50, 0, 0, 0}; // the grid says nobody stays
    bytes = *EncodeSavegame(t.game, error);
    // The values are clamped instead of refused: stars 9 to 5, land width 500 to 100, month 14 to
    // 12, minute 7 to 6, difficulty 7 to 2, view floor -300 to -2. A landscape name that reaches
    // outside its folder falls back to "standard".
    const DecodeResult repaired = DecodeSavegame(bytes, t.game.state);
    ASSERT_TRUE(repaired.content);
    const GameState& s = repaired.content->state;
    EXPECT_EQ(s.stars, 5);
    EXPECT_EQ(s.landWidth, 100);
    EXPECT_EQ(s.gameMonth, 12);
    EXPECT_EQ(s.gameMinute, 6);
    EXPECT_EQ(s.difficulty, 2);
    EXPECT_EQ(s.landscapeSet, "standard");
    EXPECT_EQ(repaired.content->viewFloor, -2);
    EXPECT_EQ(s.guestCount[0], 0);
}

// Saved on the last day of the month at 15:14, the game decodes with the minute set to 30.
TEST_F(SavegameTest, GameSavedDuringTheInspectionResumesAfterIt) {
    t.game.state.gameDay = DaysInMonth(t.game.state);
    t.SetTime(15, 14);
    std::string error;
    const DecodeResult result = DecodeSavegame(*EncodeSavegame(t.game, error), t.game.state);
    EXPECT_EQ(result.content->state.gameMinute, 30);
}

// The state passed to the decoder supplies difficulty 1 and landscape "standard". Versions before
// 8 keep that difficulty, versions before 9 keep that landscape, and lacksDifficultyOrLandscape is
// set for them. Version 1 has no log and other fixture values.
TEST_F(SavegameTest, EveryOlderVersionLoads) {
    for (int v = 1; v <= 12; ++v) {
        GameState before = t.game.state;
        before.difficulty = 1;
        before.landscapeSet = "standard";
        const DecodeResult result = DecodeSavegame(testing::OldSavegame(v), before);
        ASSERT_TRUE(result.content) << v << ": " << result.message;
        const SavegameContent& c = *result.content;
        EXPECT_EQ(Trim(c.state.hotelName), v == 1 ? "Alt€es Haus" : "Altes Haus") << v;
        EXPECT_EQ(c.state.money, v == 1 ? 25000 : 20000) << v;
        EXPECT_EQ(c.viewFloor, v == 1 ? 5 : 25) << v;
        EXPECT_EQ(c.viewColumn, 3) << v;
        EXPECT_EQ(c.state.landWidth, v >= 7 ? 11 : 12) << v;
        EXPECT_EQ(c.state.difficulty, v >= 8 ? 3 : 1) << v;
        EXPECT_EQ(c.state.landscapeSet, v >= 9 ? "berge" : "standard") << v;
        EXPECT_EQ(c.lacksDifficultyOrLandscape, v < 9) << v;
        EXPECT_EQ(c.grid.roomGrid(0, 12), kCarPark) << v;
        EXPECT_EQ(c.state.parkingCapacity, 100) << v;
        if (v == 1) {
            EXPECT_TRUE(c.log.empty());
        } else {
            ASSERT_EQ(c.log.size(), 1u) << v;
            EXPECT_EQ(c.log[0].timeStamp, "05.03.2003 14:30") << v;
            EXPECT_EQ(c.log[0].icon, 7) << v;
            EXPECT_EQ(c.log[0].floor, 3) << v;
            EXPECT_EQ(c.log[0].column, 4) << v;
        }
    }
}

// Version 6 gets the import note in the log and opens the import dialog once. Loading version 12
// afterwards leaves the dialog count at 1.
TEST_F(SavegameTest, OldVersionsGetTheImportNoteAndTheImportDialog) {
    const auto file = folder / "Save" / "alt.sav";
    WriteBytes(file, testing::OldSavegame(6));
    ASSERT_TRUE(LoadGame(t.game, file).ok);
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Der Version 6-Spielstand wurde importiert.");
    EXPECT_EQ(t.frontend.savegameImportsOpened, 1);
    WriteBytes(file, testing::OldSavegame(12));
    ASSERT_TRUE(LoadGame(t.game, file).ok);
    EXPECT_EQ(t.frontend.savegameImportsOpened, 1);
}

// The preview is written as a .bmp beside the savegame, with a fixed size. No stray minimap.bmp is
// left in the data folder.
TEST_F(SavegameTest, PreviewPictureBesideTheSavegame) {
    t.game.settings.savePreview = 1;
    ASSERT_TRUE(SaveGame(t.game, folder / "Save" / "Mit Bild.sav"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Save" / "Mit Bild.bmp"), 11378u);
    EXPECT_FALSE(std::filesystem::exists(folder / "minimap.bmp"));
}

TEST_F(SavegameTest, AFailedWriteKeepsThePreviousFile) {
    const auto file = folder / "Save" / "Haus.sav";
    ASSERT_TRUE(SaveGame(t.game, file));
    const std::string before = Bytes(file);
    // 999 does not fit in a byte, so encoding fails. The earlier file must keep its bytes, and the
    // temporary file must be gone.
    t.game.grid.roomGrid(5, 5) = 999; // cannot be stored in one byte
    t.SetTime(14, 0);
    EXPECT_FALSE(SaveGame(t.game, file));
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(t.frontend.messages.back().title, "Fehler");
    EXPECT_FALSE(std::filesystem::exists(folder / "Save" / "savegame.tmp"));
}

// A demolished car park leaves fewer cars counted than guests who came by car; loading keeps the
// count, so saving the loaded game gives the same file.
TEST_F(SavegameTest, ADemolishedCarParkKeepsItsCarCountAcrossLoading) {
    // The loop fills up to 150 guests who came by car. More than 40 are needed, so that the car
    // count stays above both 30 and the clamped value below.
    t.Fill(kCarPark, -1, -1, 2, 3);
    t.Fill(kSingleRoom, 3, 8, 2, 9);
    HotelGrid& grid = t.game.grid;
    int byCar = 0;
    for (int floor = 1; floor <= 100 && byCar < 150; ++floor)
        for (int column = 2; column <= 100 && byCar < 150; ++column)
            if (IsGuestRoomCode(grid.roomGrid(floor, column)) && grid.occupiedGrid(floor, column) == 0) {
                grid.occupiedGrid(floor, column) = 2, grid.nightsGrid(floor, column) = 5;
                ++t.game.state.guestCount[grid.roomGrid(floor, column) - kSingleRoom], ++byCar;
            }
    ASSERT_GT(byCar, 40);
    t.game.state.carsParked = byCar;
    t.game.state.parkingCapacity = 200;
    EnterDemolishMode(t.game);
    t.game.build.currentCell = {-1, 3};
    DemolishRoom(t.game);
    // Demolishing one car park halves the capacity from 200 to 100.
    ASSERT_EQ(t.game.state.parkingCapacity, 100);
    t.game.state.carsParked = 30; // as after a car park full of cars went
    const auto file = folder / "Save" / "Garage.sav";
    ASSERT_TRUE(SaveGame(t.game, file));

    testing::TestGame other;
    other.game.folders = t.game.folders;
    ASSERT_TRUE(LoadGame(other.game, file).ok);
    EXPECT_EQ(other.game.state.carsParked, 30);
    std::string error;
    EXPECT_EQ(*EncodeSavegame(other.game, error), Bytes(file));

    // More cars than guests who came by car cannot be.
    t.game.state.carsParked = 90;
    const DecodeResult tooMany = DecodeSavegame(*EncodeSavegame(t.game, error), t.game.state);
    ASSERT_TRUE(tooMany.content);
    // 90 is more than byCar, so decoding clamps the car count down to the number of guests who
    // came by car. The 30 above was below it and was kept.
    EXPECT_EQ(tooMany.content->state.carsParked, byCar);
}

// Numbers a savegame cannot sensibly hold: non-finite amounts are refused, the rest is brought into range.
TEST_F(SavegameTest, OddNumbersAreRefusedOrBroughtIntoRange) {
    t.game.grid.constructionSites.push_back({kKiosk, 600, 1440, 2500, 1, 1, 3, 6});
    t.game.grid.roomGrid(3, 6) = kConstructionSite;
    AddLogEntry(t.game, "Markiert", 3);
    std::string error;
    const std::string good = *EncodeSavegame(t.game, error);
    // Offsets counted from the end: the two flags, one site record, then the site count, the landscape
    // name, the difficulty and the land width; the finance history lies before the land width.
    const std::size_t siteRecord = good.size() - 4 - 28;
    const std::size_t landWidth = siteRecord - 2 - (1 + t.game.state.landscapeSet.size()) - 4 - 2;
    const std::size_t todaysIncome = landWidth - 192 - 16;
    const std::size_t markedIcon = good.find(std::string("Markiert\0", 9)) + 9;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Copies the value's raw bytes, in host byte order, into a copy of the good file at the given
    // offset.
    auto patched = [&](std::size_t at, auto value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    // Non-finite amounts are refused, whether in the field at offset 8, in the site price, in
    // today's income or just before the land width. Each refusal carries the general load error
    // prefix.
    for (const std::string& bytes : {patched(8, nan), patched(8, -inf), patched(siteRecord + 12, inf),
                                     patched(todaysIncome, nan), patched(landWidth - 8, inf)}) {
        const DecodeResult refused = DecodeSavegame(bytes, t.game.state);
        EXPECT_FALSE(refused.content);
        EXPECT_EQ(refused.message.rfind("Ein Fehler trat beim Laden des Spielstands auf:", 0), 0u) << refused.message;
    }

    // The site's minutes are clamped into range: the smallest int becomes 0, and two billion
    // becomes 1440, the value saved in the record's third field. A negative price becomes 0.
    const DecodeResult lateSite = DecodeSavegame(patched(siteRecord + 4, int32_t{-2147483647 - 1}), t.game.state);
    ASSERT_TRUE(lateSite.content);
    EXPECT_EQ(lateSite.content->grid.constructionSites[1].minutesLeft, 0);
    const DecodeResult longSite = DecodeSavegame(patched(siteRecord + 4, int32_t{2000000000}), t.game.state);
    ASSERT_TRUE(longSite.content);
    EXPECT_EQ(longSite.content->grid.constructionSites[1].minutesLeft, 1440);
    const DecodeResult cheapSite = DecodeSavegame(patched(siteRecord + 12, -5000.0), t.game.state);
    ASSERT_TRUE(cheapSite.content);
    EXPECT_EQ(cheapSite.content->grid.constructionSites[1].price, 0);

    // A food stock of the smallest int is clamped to 0.
    const DecodeResult food = DecodeSavegame(patched(78 + 4, int32_t{-2147483647 - 1}), t.game.state);
    ASSERT_TRUE(food.content);
    EXPECT_EQ(food.content->state.foodStock[2], 0);

    std::string badIcon = good;
    // An icon number out of range is replaced by 0, and the entry itself is kept.
    badIcon[markedIcon] = static_cast<char>(200);
    const DecodeResult icon = DecodeSavegame(badIcon, t.game.state);
    ASSERT_TRUE(icon.content);
    const auto marked = std::find_if(icon.content->log.begin(), icon.content->log.end(),
                                     [](const LogEntry& e) { return e.text == "Markiert"; });
    ASSERT_NE(marked, icon.content->log.end());
    EXPECT_EQ(marked->icon, 0);
}

// Loading a damaged but accepted savegame and playing on must not bring the faults back: the
// site refunds no fortune and the hotel is not built for free.
TEST_F(SavegameTest, AGameLoadedFromOddNumbersPlaysOnSoundly) {
    // The site starts with the smallest int as its minutes left, and most food slots start at
    // minus two billion. Both are saved and loaded as they are, then clamped by the decoder.
    t.game.grid.constructionSites.push_back({kKiosk, -2147483647 - 1, 1440, 2500, 1, 1, 3, 6});
    t.game.grid.roomGrid(3, 6) = kConstructionSite;
    t.game.state.foodStock = {0, -2000000000, -2000000000, -2000000000, 0, -2000000000};
    const auto file = folder / "Save" / "Odd.sav";
    ASSERT_TRUE(SaveGame(t.game, file));
    testing::TestGame other;
    other.game.folders = t.game.folders;
    ASSERT_TRUE(LoadGame(other.game, file).ok);
    const double money = other.game.state.money;
    // The game is set running before the site is demolished, so both the refund and the food
    // values are checked on a game in play.
    SetSpeed(other.game, 2);
    EnterDemolishMode(other.game);
    other.game.build.currentCell = {3, 6};
    DemolishRoom(other.game);
    EXPECT_LE(other.game.state.money, money);
    for (int slot : {1, 2, 3, 5})
        EXPECT_GE(other.game.state.foodStock[slot], 0) << slot;
}

// A save that fails tells the player why, in German, and the log does not claim it was saved.
TEST_F(SavegameTest, AFailedSaveExplainsItselfAndLogsNothing) {
    // A folder already named like the savegame makes the save fail with error 75, and no log entry
    // is added.
    std::filesystem::create_directories(folder / "Save" / "Ordner.sav");
    t.SetTime(14, 0);
    const std::size_t entries = t.game.eventLog.Count();
    EXPECT_FALSE(SaveGame(t.game, folder / "Save" / "Ordner.sav"));
    EXPECT_EQ(t.frontend.messages.back().title, "Fehler");
    EXPECT_EQ(t.frontend.messages.back().text, "Ein Fehler trat beim Speichern des Spielstands auf:\r\n"
                                               "Unter diesem Namen gibt es bereits einen Ordner (Fehler 75)");
    EXPECT_EQ(t.game.eventLog.Count(), entries);

    // A save folder that is no folder: the temporary file cannot even be made.
    t.game.folders.saveFolder = folder / "Datei";
    WriteBytes(t.game.folders.saveFolder, "keine Spielstände");
    EXPECT_FALSE(SaveGame(t.game, t.game.folders.saveFolder / "Haus.sav"));
    EXPECT_EQ(t.frontend.messages.back().text,
              "Dies ist kein gültiger Dateiname oder das Verzeichnis ist schreibgeschützt.");
    EXPECT_EQ(t.game.eventLog.Count(), entries);

    // Saved for real, the entry follows the file.
    t.game.folders.saveFolder = folder / "Save";
    // Once the save succeeds, exactly one entry is added.
    ASSERT_TRUE(SaveGame(t.game, folder / "Save" / "Haus.sav"));
    EXPECT_EQ(t.game.eventLog.Entries().back().text, "Der Spielstand wurde gesichert.");
    EXPECT_EQ(t.game.eventLog.Count(), entries + 1);
}

} // namespace
} // namespace velmora
