/*
 * Founds a new hotel and holds the rules of the new-hotel dialog. Load pauses the game and shows
 * step 1. ChooseChain asks for confirmation, then prepares step 2 with the landscape sets and the
 * difficulty. Confirm writes the name, chain, landscape set and difficulty into the game state and
 * calls NewHotel. NewHotel lays out the starting grid, resets the state from the chain, writes the
 * welcome lines to the event log, applies the start bonus that NameChanged armed, and has the
 * frontend refresh everything. ListLandscapeSets scans the rooms folder for ini files that carry a
 * background title.
 */
#include "hotel/new_hotel.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/ini_file.h"
#include "base/message_style.h"
#include "base/text.h"
#include "business/guests.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/difficulty.h"
#include "core/documents.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "core/sound_names.h"
#include "hotel/amenities.h"

namespace velmora {

const HotelChainInfo& ChainInfo(int chain) {
    static const HotelChainInfo kChains[3] = {
        {"Bella Vista", "$ 10.000", "Du erhältst zusätzlich $ 10.000."},
        {"Paradiso", "Gesellschaftsraum", "Dein Hotel hat schon zu Beginn einen Gesellschaftsraum."},
        {"Superbe", "Ein Stern", "Du erhältst einen Stern."},
    };
    // A number outside 1..3 takes the nearest chain: ChainInfo(0) gives Bella Vista and
    // ChainInfo(7) gives Superbe.
    return kChains[std::clamp(chain, 1, 3) - 1];
}

namespace {

// The second argument is the column, as the loop over columns 2..5 shows. Chain 2's bonus is the
// lounge placed at (0, 5) instead of an empty room.
void LayOutStartingHotel(HotelGrid& grid, int chain) {
    grid.Reset();
    grid.SetRoomCode(0, 1, kFixedCell);
    grid.SetRoomCode(0, 2, kEntrance);
    grid.SetRoomCode(0, 3, kKitchen);
    grid.SetRoomCode(0, 4, kKitchen);
    grid.SetRoomCode(0, 5, chain == 2 ? kLounge : kEmptyRoom);
    grid.SetRoomCode(1, 2, kSingleRoom);
    grid.SetRoomCode(1, 3, kDoubleRoom);
    grid.SetRoomCode(1, 4, kSingleRoom);
    grid.SetRoomCode(1, 5, kSingleRoom);
    for (int column = 2; column <= 5; ++column)
        grid.SetRoomCode(2, column, kEmptyRoom);
}

void ResetGameState(Game& game) {
    GameState& s = game.state;
    const CalendarDate today = game.clock.Today();
    ResetCalendar(s, today.month, today.year);
    // The chain bonuses of the state: chain 3 starts with one star, and chain 1 with 20000 instead
    // of 10000.
    s.stars = s.hotelChain == 3 ? 1 : 0;
    s.mishapCount = 0;
    s.money = s.hotelChain == 1 ? 20000 : 10000;
    s.landWidth = 9;
    s.roomCount.fill(0);
    s.guestCount.fill(0);
    s.carsParked = 0;
    // Only food slots 1, 2, 3 and 5 get the starting stock of 50 and lose their open orders; other
    // slots are left as they are.
    for (int slot : {1, 2, 3, 5}) {
        s.foodStock[slot] = 50;
        s.foodOrdered[slot] = 0;
    }
    s.deliveryCountdown = 0;
    s.dailyIncome.fill(0);
    s.dailyExpenses.fill(0);
    s.monthlyIncome.fill(0);
    s.monthlyExpenses.fill(0);
    s.firstMishapHintPending = -1;
    s.roomBalanceWarned = 0;
    s.billboardCooldown = 0;
    s.saveLogWithGame = -1;
    s.gameLost = false;
    UpdateDaylight(s);
}

} // namespace

void NewHotel(Game& game) {
    GameState& s = game.state;
    // The name is padded before the log entry below quotes it.
    s.hotelName = PadHotelName(s.hotelName);
    // Both steps read hotelChain, which Confirm has just set.
    LayOutStartingHotel(game.grid, s.hotelChain);
    ResetGameState(game);
    game.infoSubject.clear();

    game.eventLog.Clear();
    AddLogEntry(game, "", kLogNoIcon);
    AddLogEntry(game, "Willkommen im Velmora! Viel Spaß!", kLogGoodNews);
    AddLogEntry(game, "Neues Hotel erstellt: " + s.hotelName, kLogStarLost);
    AddLogEntry(game, std::string("Schwierigkeitsgrad: ") + DifficultyName(s.difficulty), kLogGoodNews);
    AddLogEntry(game, "", kLogNoIcon);
    // Comes after ResetGameState, so the bonus overrides the chain's stars and money instead of
    // being reset by them.
    if (s.cheatStartFlag == 1) {
        s.stars = 5;
        s.money = 1000000000;
        AddLogEntry(game, "Cheater hab ich zum Fressen gern! :-P", kLogGoodNews);
    }

    // Amenities and room counts are rebuilt from the fresh grid before the frontend shows food,
    // title, menu, minimap and scene.
    RebuildAmenities(game);
    CountRooms(game);
    game.frontend.FoodFiguresChanged();
    game.frontend.SetStatusText("Willkommen!");
    // After a lost game the commands were switched off; the new hotel can be played again.
    game.frontend.SetGameCommandsEnabled(true);
    game.frontend.UpdateTitle();
    ValidateMenu(game);
    game.frontend.LoadLandscape(s.landscapeSet);
    // true asks for a rebuilt picture, since the whole grid was replaced.
    game.frontend.MinimapChanged(true);
    game.frontend.RenderScene(true);
}

LandscapeList ListLandscapeSets(const std::filesystem::path& roomsFolder, const std::string& currentSet) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Any error ends the scan quietly. A missing folder therefore gives an empty list with
    // selected -1.
    for (std::filesystem::directory_iterator it(roomsFolder, error), end; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        // The extension is compared in lower case, so "ROOMS.INI" counts as well.
        if (Utf8ToLower(path.extension().string()) == ".ini" && it->is_regular_file(error)) files.push_back(path);
    }
    // A stable order on every file system: by file name, ignoring case.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return Utf8ToLower(a.filename().string()) < Utf8ToLower(b.filename().string());
    });
    LandscapeList list;
    const std::string wanted = Utf8ToLower(currentSet + ".ini");
    for (const auto& file : files) {
        // A file without the key returns the default ">" and is skipped, so only sets with a title
        // enter the list.
        const std::string title = IniRead(file, "Velmora", "backgroundtitle", ">");
        if (title == ">") continue;
        // selected takes the index this entry is about to get. With a.ini lacking a title and
        // b.ini, c.ini present while c is current, selected is 1.
        if (Utf8ToLower(file.filename().string()) == wanted) list.selected = static_cast<int>(list.entries.size());
        list.entries.push_back({title, file.stem().string()});
    }
    // When the current set is not in the list, the first entry is chosen.
    if (list.selected < 0 && !list.entries.empty()) list.selected = 0;
    return list;
}

std::string LimitHotelName(const std::string& typed) {
    return Utf8Left(typed, kHotelNameLength);
}

void NewHotelDialog::Load() {
    SetSpeed(game_, 0);
    caption_ = "Bitte eine Hote-Kette auswählen:";
    step_ = 1;
    // Cleared at each opening, so a bonus armed in an earlier opening never carries over.
    game_.state.cheatStartFlag = 0;
}

bool NewHotelDialog::ChooseChain(int index) {
    // Only step 1 takes a chain. Button indices 0..2 stand for chains 1..3.
    if (step_ != 1 || index < 0 || index > 2) return false;
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
    const HotelChainInfo& info = ChainInfo(index + 1);
    const int answer = game_.frontend.ShowMessage(std::string("Wirklich die ") + info.name +
                                                      "-Kette (Bonus: " + info.bonus + ") wählen?",
                                                  kStyleYesNo + kStyleQuestion, "Neues Spiel");
    if (answer != kResultYes) return false;
    caption_ = "Wie soll das Hotel heißen?";
    step_ = 2;
    landscapes_ =
        ListLandscapeSets(game_.folders.programFolder / "Data" / "Images" / "Rooms", game_.state.landscapeSet);
    // When a set is already selected, the window's own SelectLandscape call while filling the list
    // plays no click.
    landscapeQuiet_ = landscapes_.selected >= 0;
    chain_ = index + 1;
    // A stored difficulty outside 1..3 becomes 1, so difficultyIndex_ stays within 0..2.
    if (game_.state.difficulty < 1 || game_.state.difficulty > 3) game_.state.difficulty = 1;
    difficultyIndex_ = game_.state.difficulty - 1;
    game_.state.cheatStartFlag = 0;
    // The manager's explanation of this dialog comes back up while the tutorial asks for a hotel.
    game_.hooks.tutorial->NewHotelDialogOpened(game_);
    return true;
}

void NewHotelDialog::NameChanged(const std::string& text) {
    // Arms only while the flag is still 0, so typing the phrase again plays no second sound.
    if (game_.state.cheatStartFlag == 0 && Utf8ToLower(text) == kSecretPhrase) {
        game_.state.cheatStartFlag = 1;
        game_.sound.PlaySound(kCheatSound, 0, kEffectSlot, true);
    }
}

void NewHotelDialog::SelectLandscape(int index) {
    if (index < 0 || index >= static_cast<int>(landscapes_.entries.size())) return;
    landscapes_.selected = index;
    if (landscapeQuiet_)
        landscapeQuiet_ = false;
    else
        game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
}

bool NewHotelDialog::Confirm(const std::string& typedName) {
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
    // Trimmed after the limit, so a name made only of spaces counts as blank.
    const std::string name = Trim(LimitHotelName(typedName));
    if (name.empty()) {
        game_.sound.PlaySound(kInfoSound, 0, kEffectSlot, true);
        game_.frontend.ShowMessage("Bitte gib deinem Hotel einen Namen!", kStyleExclamation, "Neues Spiel");
        return false;
    }
    GameState& s = game_.state;
    s.hotelName = name;
    s.hotelChain = static_cast<int16_t>(chain_);
    // With no landscape list, the previous set stays.
    if (landscapes_.selected >= 0) s.landscapeSet = landscapes_.entries[landscapes_.selected].setName;
    // The clamp keeps an index set through SelectDifficulty within 0..2, giving a difficulty of
    // 1..3.
    s.difficulty = std::clamp(difficultyIndex_, 0, 2) + 1;
    NewHotel(game_);
    game_.hooks.tutorial->HotelFounded(game_);
    return true;
}

void NewHotelDialog::DifficultyOptionReleased() {
    game_.sound.PlaySound(kMouseOverSound, 0, kEffectSlot, true);
}

void NewHotelDialog::ShowDifferences() {
    OpenHelpPage(game_, "schwierigkeit.htm");
}

void NewHotelDialog::Closed() {
    game_.frontend.FocusMainWindow();
}

} // namespace velmora
