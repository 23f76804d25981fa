// Founding a hotel: the starting layout and state, and the rules of the new-hotel dialog.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

class Game;

struct HotelChainInfo {
    const char* name;
    const char* bonus;
    const char* tooltip;
};
// Chains 1..3.
const HotelChainInfo& ChainInfo(int chain);

inline const std::string kSecretPhrase = "bonus glow";

// Resets the grid and the game state and lays out the starting hotel from hotelName, hotelChain,
// difficulty, landscapeSet and cheatStartFlag.
void NewHotel(Game& game);

struct LandscapeEntry {
    std::string title;
    std::string setName;
};
struct LandscapeList {
    std::vector<LandscapeEntry> entries;
    int selected = -1; // -1 when the list is empty
};
// The sets of "Data/Images/Rooms/*.ini" that carry a "backgroundtitle", sorted by file name; the
// current set is selected, else the first.
LandscapeList ListLandscapeSets(const std::filesystem::path& roomsFolder, const std::string& currentSet);

// The dialog's rules; the window wires its controls to these.
class NewHotelDialog {
public:
    explicit NewHotelDialog(Game& game) : game_(game) {}

    // The dialog opens: the game pauses, step 1 (choose a chain) is shown.
    void Load();
    std::string Caption() const { return caption_; }
    int Step() const { return step_; }
    // Chain button 0..2 clicked; asks before taking it. Returns true when step 2 opened.
    bool ChooseChain(int index);
    // The name box changed; the secret phrase arms the start bonus once.
    void NameChanged(const std::string& text);
    void SelectLandscape(int index);
    const LandscapeList& Landscapes() const { return landscapes_; }
    int SelectedDifficultyIndex() const { return difficultyIndex_; }
    void SelectDifficulty(int index) { difficultyIndex_ = index; }
    // "Weiter": founds the hotel. False (with a message) when the name is blank.
    bool Confirm(const std::string& name);
    // The mouse released on a difficulty option.
    void DifficultyOptionReleased();
    // "Was sind die Unterschiede?": the help page on the chains and the difficulties.
    void ShowDifferences();
    // The dialog closed, with a new hotel or without (Escape leaves the previous game as it was,
    // paused): the main window takes the focus back.
    void Closed();

private:
    Game& game_;
    int step_ = 1;
    int chain_ = 0;
    int difficultyIndex_ = 0;
    bool landscapeQuiet_ = false;
    std::string caption_;
    LandscapeList landscapes_;
};

// The name box takes at most 60 characters.
std::string LimitHotelName(const std::string& typed);

} // namespace velmora
