// Founding a hotel: the starting layout and bonuses, the welcome log, and the new-hotel dialog's
// rules (chain, name, cheat phrase, landscape sets).
#include "hotel/new_hotel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/text.h"
#include "business/mishaps.h"
#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::TestGame;

// Counts how many times `code` is marked in the amenity grid at one cell; the tests use it to see
// which cells a lounge reaches.
int Marks(const HotelGrid& grid, int floor, int column, int code) {
    return grid.amenityGrid(floor, column).Count(code);
}

TEST(NewHotel, LaysOutTheStartingHotelWithTheChainBonus) {
    struct Case {
        int chain;
        int cell05;
        double money;
        int16_t stars;
    };
    // Each chain gets a different bonus on the same layout: chain 1 starts with $ 20,000, chain 2
    // with $ 10,000 and a lounge in place of the empty room at (0, 5), and chain 3 with $ 10,000
    // and one star.
    const Case cases[] = {{1, kEmptyRoom, 20000, 0}, {2, kLounge, 10000, 0}, {3, kEmptyRoom, 10000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        TestGame t;
        t.Found(c.chain);
        const HotelGrid& grid = t.game.grid;
        // Floor 0 holds the ground-level start building, floor 1 the four guest rooms and floor 2
        // four empty room shells; column 6 of each is still air, and the floors below 0 are
        // untouched ground.
        EXPECT_EQ(grid.roomGrid(0, 1), kFixedCell);
        EXPECT_EQ(grid.roomGrid(0, 2), kEntrance);
        EXPECT_EQ(grid.roomGrid(0, 3), kKitchen);
        EXPECT_EQ(grid.roomGrid(0, 4), kKitchen);
        EXPECT_EQ(grid.roomGrid(0, 5), c.cell05);
        EXPECT_EQ(grid.roomGrid(0, 6), kEmptyAir);
        EXPECT_EQ(grid.roomGrid(1, 2), kSingleRoom);
        EXPECT_EQ(grid.roomGrid(1, 3), kDoubleRoom);
        EXPECT_EQ(grid.roomGrid(1, 4), kSingleRoom);
        EXPECT_EQ(grid.roomGrid(1, 5), kSingleRoom);
        EXPECT_EQ(grid.roomGrid(1, 6), kEmptyAir);
        for (int column = 2; column <= 5; ++column)
            EXPECT_EQ(grid.roomGrid(2, column), kEmptyRoom);
        EXPECT_EQ(grid.roomGrid(2, 6), kEmptyAir);
        EXPECT_EQ(grid.roomGrid(3, 3), kEmptyAir);
        EXPECT_EQ(grid.roomGrid(-1, 3), kUntouchedGround);
        EXPECT_EQ(grid.roomGrid(-2, 1), kUntouchedGround);
        // A freshly founded hotel has no construction sites.
        EXPECT_EQ(grid.SiteCount(), 0);

        const GameState& s = t.game.state;
        EXPECT_EQ(s.money, c.money);
        EXPECT_EQ(s.stars, c.stars);
        // Land width 9 is the starting plot; the room counts tally the 3 single rooms and 1 double
        // room of floor 1, plus a lounge only for chain 2.
        EXPECT_EQ(s.landWidth, 9);
        EXPECT_EQ(s.roomCount[RoomCountIndex(kSingleRoom)], 3);
        EXPECT_EQ(s.roomCount[RoomCountIndex(kDoubleRoom)], 1);
        EXPECT_EQ(s.roomCount[RoomCountIndex(kLounge)], c.chain == 2 ? 1 : 0);
        EXPECT_EQ(t.frontend.statusTexts.back(), "Willkommen!");
        EXPECT_FALSE(t.game.buildMenu.empty());
    }
}

TEST(NewHotel, ParadisoLoungeCoversTheStartingRooms) {
    TestGame t;
    t.Found(2);
    // The lounge placed at (0, 5) marks every guest room on floor 1; (6, 11) is still inside its
    // reach, while (7, 5) and (0, 12) are not.
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(Marks(t.game.grid, 1, column, kLounge), 1) << column;
    EXPECT_EQ(Marks(t.game.grid, 6, 11, kLounge), 1);
    EXPECT_EQ(Marks(t.game.grid, 7, 5, kLounge), 0);
    EXPECT_EQ(Marks(t.game.grid, 0, 12, kLounge), 0);
}

TEST(NewHotel, ReplacesEverythingOfThePreviousHotel) {
    TestGame t;
    t.Found(2);
    // The state is dirtied on every front so the second founding has something to wipe: a car park
    // on floor -1, a site with its record, an occupied and a locked room, a wider plot, and other
    // money and stars.
    t.Fill(kCarPark, -1, -1, 2, 8);
    t.game.grid.roomGrid(7, 7) = kConstructionSite;
    t.game.grid.siteGrid(7, 7) = 1;
    t.game.grid.constructionSites.emplace_back();
    t.game.grid.occupiedGrid(1, 2) = 2;
    t.game.grid.lockedGrid(1, 3) = -1;
    t.game.state.landWidth = 20;
    t.game.state.money = 5;
    t.game.state.stars = 4;

    // Founding chain 1 over a chain 2 hotel must also remove the lounge at (0, 5) and its marks,
    // and must reset money, stars and land width to the chain 1 values rather than keep the old
    // ones.
    t.Found(1);
    const HotelGrid& grid = t.game.grid;
    EXPECT_EQ(grid.roomGrid(-1, 2), kUntouchedGround);
    EXPECT_EQ(grid.roomGrid(7, 7), kEmptyAir);
    EXPECT_EQ(grid.siteGrid(7, 7), 0);
    EXPECT_EQ(grid.SiteCount(), 0);
    EXPECT_EQ(grid.occupiedGrid(1, 2), 0);
    EXPECT_EQ(grid.lockedGrid(1, 3), 0);
    EXPECT_EQ(grid.roomGrid(0, 5), kEmptyRoom);
    EXPECT_EQ(Marks(grid, 1, 2, kLounge), 0);
    // The car park filled on floor -1 is gone, so no parking capacity remains.
    EXPECT_EQ(t.game.state.parkingCapacity, 0);
    EXPECT_EQ(t.game.state.landWidth, 9);
    EXPECT_EQ(t.game.state.money, 20000);
    EXPECT_EQ(t.game.state.stars, 0);
}

TEST(NewHotel, WelcomesThePlayerInTheEventLog) {
    // Each difficulty number is written into the log by its name.
    const std::pair<int, const char*> difficulties[] = {{1, "Leicht"}, {2, "Mittel"}, {3, "Schwer"}};
    for (const auto& [difficulty, name] : difficulties) {
        TestGame t;
        t.Found(1, difficulty, "Haus am See");
        const auto& entries = t.game.eventLog.Entries();
        // Founding writes exactly five entries: a blank line, the welcome, the hotel name, the
        // difficulty and another blank line, none of them tied to a cell.
        ASSERT_EQ(entries.size(), 5u);
        // The stored name is padded to 60 characters: "Haus am See" has 11, so 49 spaces follow.
        const std::string paddedName = "Haus am See" + std::string(60 - 11, ' ');
        const std::pair<std::string, int> expected[] = {
            {"", 0},
            {"Willkommen im Velmora! Viel Spaß!", 3},
            {"Neues Hotel erstellt: " + paddedName, 4},
            {std::string("Schwierigkeitsgrad: ") + name, 3},
            {"", 0},
        };
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(entries[i].text, expected[i].first) << i;
            EXPECT_EQ(entries[i].icon, expected[i].second) << i;
            EXPECT_EQ(entries[i].floor, kNoPosition) << i;
        }
        // The padded form, not the typed one, ends up as the hotel's name.
        EXPECT_EQ(t.game.state.hotelName, paddedName);
    }
}

// After a lost game the commands that need a hotel are off; founding the next hotel switches them on.
TEST(NewHotel, FoundingAfterAGameOverSwitchesTheCommandsBackOn) {
    TestGame t;
    t.Found(1);
    EXPECT_TRUE(t.frontend.gameCommandsEnabled);
    // GameOver switches the commands off through the frontend; only a new founding turns them back
    // on.
    GameOver(t.game);
    EXPECT_FALSE(t.frontend.gameCommandsEnabled);
    t.Found(2);
    EXPECT_TRUE(t.frontend.gameCommandsEnabled);
}

// The dialog with its own program folder holding a few landscape sets.
class NewHotelDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix gives each test its own folder under the temp directory, so runs do not
        // meet each other's files.
        folder_ = fs::temp_directory_path() / ("velmora_newhotel_" + std::to_string(std::random_device{}()));
        // Landscape sets are read from Data/Images/Rooms below the program folder, so the fixture
        // creates that path and points the game at its root.
        rooms_ = folder_ / "Data" / "Images" / "Rooms";
        fs::create_directories(rooms_);
        t.game.folders.programFolder = folder_;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when the folder cannot be removed.
        fs::remove_all(folder_, ec);
    }
    void WriteSet(const std::string& fileName, const std::string& utf8Text) const {
        // The text is converted from UTF-8 to code page 1252 and written in binary mode, so a
        // title like "Küste" is stored as single-byte text with no line-ending translation.
        std::ofstream(rooms_ / fileName, std::ios::binary) << Utf8ToCp1252(utf8Text);
    }
    // Opens the dialog and takes chain `index` (answering Yes).
    void OpenAtStep2(int index) {
        dialog.Load();
        // The index is zero-based, so index 0 takes chain 1 and index 2 takes chain 3.
        ASSERT_TRUE(dialog.ChooseChain(index));
    }

    fs::path folder_;
    fs::path rooms_;
    TestGame t;
    // This member is declared after `t`, so it is built from an already constructed game; moving
    // it above `t` would hand the dialog an unbuilt game.
    NewHotelDialog dialog{t.game};
};

TEST_F(NewHotelDialogTest, OpensAtTheChoiceOfChainAndPauses) {
    // Speed and the cheat start flag are set beforehand so the test can see Load pause the game
    // and clear the flag.
    SetSpeed(t.game, 2);
    t.game.state.cheatStartFlag = 1;
    dialog.Load();
    EXPECT_EQ(dialog.Step(), 1);
    EXPECT_EQ(dialog.Caption(), "Bitte eine Hote-Kette auswählen:");
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(t.game.state.cheatStartFlag, 0);
}

TEST_F(NewHotelDialogTest, ChoosingAChainAsksFirst) {
    dialog.Load();
    // With No as the answer, ChooseChain returns false and the dialog stays at step 1; the
    // question, title and style are still recorded, and the click sound plays.
    t.frontend.forcedAnswer = kResultNo;
    EXPECT_FALSE(dialog.ChooseChain(1));
    EXPECT_EQ(dialog.Step(), 1);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    // Index 1 is the second chain, which the later Confirm stores as hotelChain 2 with its lounge
    // at (0, 5).
    EXPECT_EQ(t.frontend.messages[0].text, "Wirklich die Paradiso-Kette (Bonus: Gesellschaftsraum) wählen?");
    EXPECT_EQ(t.frontend.messages[0].title, "Neues Spiel");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo + kStyleQuestion);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});

    t.frontend.forcedAnswer = 0; // the default button: Yes
    EXPECT_TRUE(dialog.ChooseChain(1));
    EXPECT_EQ(dialog.Step(), 2);
    EXPECT_EQ(dialog.Caption(), "Wie soll das Hotel heißen?");
    EXPECT_TRUE(dialog.Confirm("Paradies"));
    EXPECT_EQ(t.game.state.hotelChain, 2);
    EXPECT_EQ(t.game.grid.roomGrid(0, 5), kLounge);
}

TEST_F(NewHotelDialogTest, ProposesThePreviousDifficulty) {
    // Each pair holds a stored difficulty and the option index it should propose: difficulty 3
    // proposes index 2, 2 proposes 1, and 0, with no earlier choice, proposes index 0.
    const std::pair<int32_t, int> cases[] = {{3, 2}, {2, 1}, {0, 0}};
    for (const auto& [previous, index] : cases) {
        // A fresh dialog is built for each case, so each Load reads the difficulty just written.
        NewHotelDialog fresh{t.game};
        t.game.state.difficulty = previous;
        fresh.Load();
        ASSERT_TRUE(fresh.ChooseChain(0));
        EXPECT_EQ(fresh.SelectedDifficultyIndex(), index) << previous;
    }
    // No dialog is confirmed, yet the 0 written by the last case does not remain: state.difficulty
    // ends at 1, the value that option index 0 maps to.
    EXPECT_EQ(t.game.state.difficulty, 1);
}

TEST_F(NewHotelDialogTest, ConfirmFoundsTheHotelFromTheDialogsChoices) {
    WriteSet("berge.ini", "[Velmora]\nbackgroundtitle=Berge\n");
    // Founding through the dialog moves the tutorial on from step 2 to step 3.
    t.game.tutorialStep = 2;
    OpenAtStep2(2);
    // Option index 1 is stored as difficulty 2.
    dialog.SelectDifficulty(1);
    // Of the 72 characters typed, only the first 60 fit the box: two spaces and 58 x's. Trimming
    // drops the spaces, and padding puts two back at the end.
    ASSERT_TRUE(dialog.Confirm("  " + std::string(70, 'x')));
    const GameState& s = t.game.state;
    // The box holds 60 characters; the name is stored trimmed, then padded to 60.
    EXPECT_EQ(s.hotelName, std::string(58, 'x') + "  ");
    EXPECT_EQ(s.hotelChain, 3);
    EXPECT_EQ(s.stars, 1);
    EXPECT_EQ(s.difficulty, 2);
    // The chosen set is stored by its file name without the .ini extension and handed to the
    // frontend to load.
    EXPECT_EQ(s.landscapeSet, "berge");
    EXPECT_EQ(t.frontend.landscapeLoaded, "berge");
    EXPECT_EQ(t.game.tutorialStep, 3);
}

TEST_F(NewHotelDialogTest, BlankNameIsRefused) {
    // Both the empty name and one of only spaces are refused; each pass reopens the dialog so that
    // Confirm starts from step 2.
    for (const std::string name : {"", "    "}) {
        OpenAtStep2(0);
        t.sound.played.clear();
        t.frontend.messages.clear();
        EXPECT_FALSE(dialog.Confirm(name));
        ASSERT_EQ(t.frontend.messages.size(), 1u);
        EXPECT_EQ(t.frontend.messages[0].text, "Bitte gib deinem Hotel einen Namen!");
        EXPECT_EQ(t.frontend.messages[0].title, "Neues Spiel");
        EXPECT_EQ(t.frontend.messages[0].styleOrMood, 48);
        // The sounds were cleared after opening, so the click and the info sound both come from
        // the refused Confirm.
        EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", "info.ogg"}));
        // Nothing was founded, so the game still counts as not loaded.
        EXPECT_TRUE(NoGameLoaded(t.game.state));
    }
}

TEST_F(NewHotelDialogTest, SecretPhraseTypedInStepTwoGivesTheStartBonus) {
    struct Case {
        const char* typed;
        bool typedBeforeChain;
        bool cheat;
    };
    // The phrase matches regardless of case but not with extra characters, and typing it before a
    // chain is chosen does not count.
    const Case cases[] = {
        {"bonus glow", false, true},
        {"Bonus GLOW", false, true},
        {"bonus glow", true, false}, // choosing the chain disarms it
        {"bonus glow!", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.typedBeforeChain ? " before" : " after"));
        TestGame g;
        // Each case gets its own game, pointed at the fixture's folder for landscape sets, so the
        // bonus of one case cannot leak into the next.
        g.game.folders.programFolder = folder_;
        NewHotelDialog d{g.game};
        d.Load();
        if (c.typedBeforeChain) d.NameChanged(c.typed);
        ASSERT_TRUE(d.ChooseChain(0));
        if (!c.typedBeforeChain) {
            // Typing the phrase twice still gives the bonus only once, as the single cheat sound
            // below shows.
            d.NameChanged(c.typed);
            d.NameChanged(c.typed);
        }
        // The phrase itself is accepted as the hotel name.
        ASSERT_TRUE(d.Confirm(c.typed));
        const int cheatSounds = static_cast<int>(std::count(g.sound.played.begin(), g.sound.played.end(), "Cheat.ogg"));
        const auto& entries = g.game.eventLog.Entries();
        if (c.cheat) {
            EXPECT_EQ(cheatSounds, 1);
            EXPECT_EQ(g.game.state.stars, 5);
            EXPECT_EQ(g.game.state.money, 1000000000);
            // The cheat adds a sixth log entry after the five of the welcome.
            ASSERT_EQ(entries.size(), 6u);
            EXPECT_EQ(entries.back().text, "Cheater hab ich zum Fressen gern! :-P");
            EXPECT_EQ(entries.back().icon, 3);
        } else {
            EXPECT_EQ(g.game.state.stars, 0);
            EXPECT_EQ(g.game.state.money, 20000);
            EXPECT_EQ(entries.size(), 5u);
        }
    }
}

TEST_F(NewHotelDialogTest, LandscapeListOffersSetsWithATitle) {
    // Of the five files, only the three .ini files with a background title become entries:
    // graphics.ini has no title and notes.txt is not an .ini file, while the upper-case Stadt.INI
    // counts.
    WriteSet("wald.ini", "[Velmora]\nbackgroundtitle=Wald\n");
    WriteSet("kueste.ini", "[Velmora]\nbackgroundtitle=Küste\n");
    WriteSet("graphics.ini", "[Velmora]\nsky=1\n");
    WriteSet("Stadt.INI", "[Velmora]\nbackgroundtitle=Stadt\n");
    WriteSet("notes.txt", "[Velmora]\nbackgroundtitle=Notizen\n");
    struct Case {
        const char* current;
        int selected;
    };
    // The current set is found regardless of case, so "stadt" selects Stadt and "WALD" selects
    // wald; a set that is not in the list, or an empty name, selects the first entry.
    for (const Case c : {Case{"stadt", 1}, Case{"WALD", 2}, Case{"graphics", 0}, Case{"", 0}}) {
        const LandscapeList list = ListLandscapeSets(rooms_, c.current);
        // The entries come out in the order Küste, Stadt, wald, each keeping the case of its file
        // name as setName.
        ASSERT_EQ(list.entries.size(), 3u);
        EXPECT_EQ(list.entries[0].title, "Küste");
        EXPECT_EQ(list.entries[0].setName, "kueste");
        EXPECT_EQ(list.entries[1].title, "Stadt");
        EXPECT_EQ(list.entries[1].setName, "Stadt");
        EXPECT_EQ(list.entries[2].setName, "wald");
        EXPECT_EQ(list.selected, c.selected) << c.current;
    }
}

TEST_F(NewHotelDialogTest, WithoutLandscapeSetsTheCurrentSetStays) {
    // A missing folder gives no entries and a selection of -1, unlike a filled list with no match,
    // which selects 0.
    EXPECT_EQ(ListLandscapeSets(folder_ / "missing", "standard").selected, -1);
    t.game.state.landscapeSet = "standard";
    OpenAtStep2(0);
    EXPECT_TRUE(dialog.Landscapes().entries.empty());
    ASSERT_TRUE(dialog.Confirm("Hotel"));
    // With an empty list, Confirm keeps the landscape set the game already had.
    EXPECT_EQ(t.game.state.landscapeSet, "standard");
}

TEST_F(NewHotelDialogTest, OnlyThePlayersLandscapeChoiceClicks) {
    WriteSet("a.ini", "[Velmora]\nbackgroundtitle=A\n");
    WriteSet("b.ini", "[Velmora]\nbackgroundtitle=B\n");
    t.game.state.landscapeSet = "b";
    OpenAtStep2(0);
    // The current set "b" is the second entry, after "a".
    ASSERT_EQ(dialog.Landscapes().selected, 1);
    t.sound.played.clear();
    dialog.SelectLandscape(1); // the selection made while filling the list
    EXPECT_TRUE(t.sound.played.empty());
    dialog.SelectLandscape(0);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    ASSERT_TRUE(dialog.Confirm("Hotel"));
    // The player's pick of entry 0 is what Confirm stores.
    EXPECT_EQ(t.game.state.landscapeSet, "a");
}

TEST_F(NewHotelDialogTest, DifficultyOptionsSoundAndTheLinkOpensTheHelpPage) {
    OpenAtStep2(0);
    t.sound.played.clear();
    dialog.DifficultyOptionReleased();
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Mouseover.wav"});
    dialog.ShowDifferences();
    // The help page is opened from the Readme folder below the program folder.
    EXPECT_EQ(t.shell.opened, std::vector<std::string>{(folder_ / "Readme" / "schwierigkeit.htm").string()});
}

// A frontend that also counts the requests to give the main window the focus back.
class FocusCountingFrontend final : public RecordingFrontend {
public:
    int focusRequests = 0;
    // Counts the calls instead of acting on them, so the test can check that closing the dialog
    // hands the focus back exactly once.
    void FocusMainWindow() override { ++focusRequests; }
};

TEST_F(NewHotelDialogTest, ClosingWithoutFoundingKeepsThePreviousGamePaused) {
    // The game is built by hand rather than through TestGame so that the counting frontend can be
    // plugged into its ports.
    FocusCountingFrontend frontend;
    RecordingSound sound;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{7};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    game.folders.programFolder = folder_;
    game.state.hotelName = "Altes Haus";
    game.state.hotelChain = 3;
    game.state.difficulty = 2;
    // Founds a hotel from the preset state before the dialog opens (chain 3, hence one star), so
    // closing has a previous game to keep.
    NewHotel(game);
    SetSpeed(game, 2);
    game.state.money = 12345;

    NewHotelDialog closed{game};
    closed.Load();
    ASSERT_TRUE(closed.ChooseChain(0));
    closed.SelectDifficulty(2);
    // The chain, difficulty and secret phrase chosen in the dialog are all thrown away on Closed,
    // leaving money and stars as they were.
    closed.NameChanged(kSecretPhrase);
    closed.Closed();
    EXPECT_EQ(frontend.focusRequests, 1);
    const GameState& s = game.state;
    // The stored name is padded, so it is trimmed before comparing.
    EXPECT_EQ(Trim(s.hotelName), "Altes Haus");
    EXPECT_EQ(s.hotelChain, 3);
    EXPECT_EQ(s.difficulty, 2);
    EXPECT_EQ(s.stars, 1);
    EXPECT_EQ(s.money, 12345);
    // Load paused the game, and closing does not resume it.
    EXPECT_EQ(s.speedLevel, 0);
}

} // namespace
} // namespace velmora
