// The rules of the main window frmSpielfeld: its menus, toolbar and keys, what each of them does to the
// game and which window it opens, the title, the closing question and the scroll ranges. The Qt window
// builds its controls from these tables and calls MainWindowCommands for everything the player does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_window.h"
#include "day/control_console.h"

namespace velmora {

class Game;

// What the window does after a command: open a window, pop up the build menu, slide the info bar,
// close the main window, or give the same command again once the running tick has returned (a new
// hotel, a load, a save never replace or write a half-ticked game).
enum class WindowAction { None, Open, BuildMenuAtMouse, BuildMenuBelowButton, SlideInfoBar, Close, WaitForTick };

struct CommandResult {
    WindowAction action = WindowAction::None;
    GameWindow window = GameWindow::NewHotel; // with WindowAction::Open
    bool redrawScene = false;
};

// Every command of the menus and the toolbar.
enum class Command {
    NewGame,
    LoadGame,
    SaveGame,
    LiveUpdate,
    Quit,
    EventLog,
    Television,
    Options,
    RoomHelp,
    Tutorial,
    Help,
    BugReport,
    Credits,
    About,
    FoodOrder,
    Staff,
    Administration,
    Finances,
    Build,
    Demolish,
    Minimap,
};

// What the window needs to know of a command, wherever the player gives it: the window it opens (while that
// window is not available the command is disabled), whether it only makes sense with a hotel (it is switched
// off while no game is loaded; the speed submenu and the build menu go with them), and whether it replaces or
// writes the game (a new hotel, a load, a save, closing, the live update that saves the hotel first: given
// while a tick runs, it waits for the tick to return).
struct CommandFacts {
    Command command;
    std::optional<GameWindow> window;
    bool needsHotel;
    bool writesGame;
};
const CommandFacts& FactsOf(Command command);

struct MenuEntry {
    Command command;
    const char* caption;  // "&" before the access key
    const char* shortcut; // Qt's spelling ("Ctrl+N"), empty for none
    bool separatorAfter;
};
struct Menu {
    const char* caption;
    std::array<MenuEntry, 6> entries;
    int count;
};
// "&Datei", "&Spiel" (with the speed submenu after its entries) and "&?"; the "&Bauen    " menu comes
// from the room catalogue and ends with kRoomHelpCaption.
extern const std::array<Menu, 3> kMenus;
bool MenuHolds(const Menu& menu, Command command);
// The menu that the speed submenu and the build menu follow, and the help menu.
inline constexpr Command kGameMenuCommand = Command::Options;
inline constexpr Command kHelpMenuCommand = Command::Help;
inline const std::string kBuildMenuCaption = "&Bauen    ";
inline const std::string kRoomHelpCaption = "Infos zu den Räumen";
inline const std::string kSpeedMenuCaption = "&Geschwindigkeit";
inline const std::array<const char*, 4> kSpeedCaptions = {"&Pause", "&Schnecke (Langsam)", "&Lama (Normal)",
                                                          "&Gepard (Schnell)"};

struct ToolbarButton {
    std::optional<Command> command; // none for a separator
    const char* caption;
    const char* key;
    const char* tooltip; // also the status text while the mouse is over it
    int picture;         // Data/Images/btn/{picture}.gif and {picture}b.gif
};
// Positions 1 .. 15 as elements 0 .. 14.
extern const std::array<ToolbarButton, 15> kToolbar;

inline const std::string kPositionTooltip =
    "Die Position zeigt, an welcher Stelle des Hotels du dich befindest. Die erste Zahl bezeichnet das "
    "Stockwerk, die zweite Zahl die horizontale Position.";
inline const std::string kSoundPanelTooltip = "Hier gelangst du zur Soundkonfiguration.";
inline const std::string kSpeedPanelText = "Geschwindigkeit:";

// "Velmora [name]", or "Velmora [Kein Hotel geladen]" while the trimmed name is empty.
std::string WindowTitle(const std::string& hotelName);

// The narrowest main window, in pixels at 15 twips per pixel (1800 twips).
constexpr int kMinimumWindowWidth = 120;

class MainWindowCommands {
public:
    explicit MainWindowCommands(Game& game) : game_(game) {}

    // A menu entry: "Mouseover.wav" first, then its command.
    CommandResult Menu(Command command);
    // An entry of the speed submenu.
    void MenuSpeed(int level);
    // A toolbar button: "Klick.wav" first and build mode left, then its command. The buttons that need no hotel
    // also work while none is loaded; the others not while the game is blocked.
    CommandResult Toolbar(Command command);
    // A typed character (Qt gives it as text; ESC as 27).
    CommandResult Key(char key);
    // The speed slider moved to 0 .. 3, and clicked.
    void SliderMoved(int level);
    void SliderClicked();
    // Status bar panel 5, the sound configuration: the window, or the message that the sound system is off.
    CommandResult SoundPanelClicked(bool soundRunning);
    // False for "Live-Update" while a live update runs: a second one would fetch into the same place.
    bool Enabled(Command command) const;
    // The "&Hilfe" entry is enabled while the manual exists.
    bool HelpAvailable() const;

    // The new-game command: asks first while a hotel is loaded. True when the new-hotel dialog opens.
    bool ConfirmNewGame();
    // The closing question (unless the program is already quitting); true when the window may close.
    bool ConfirmClosing();
    // While a tick runs the window does not close yet: it asks again once the tick has returned.
    bool ClosingMustWait() const;

private:
    CommandResult Run(Command command);

    Game& game_;
    SecretKeySequence secret_;
};

} // namespace velmora
