// The rules of the main window frmSpielfeld: its menus, toolbar and keys, what each of them does to the
// game and which window it opens, the title, the closing question and the scroll ranges. The Qt window
// builds its controls from these tables and calls MainWindowCommands for everything the player does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/control_console.h"

namespace velmora {

class Game;

// The windows and sequences a command opens. The main window opens them through one place.
enum class GameWindow {
    NewHotel,
    LoadGame,
    SaveGame,
    LiveUpdate,
    EventLog,
    Television,
    Options,
    FoodOrder,
    Staff,
    Administration,
    Finances,
    Minimap,
    BugReport,
    Credits,
    About,
    Console,
    SoundConfiguration,
    SoundVolumes, // the sound configuration on its page of volumes (from the options dialog)
};

// What the window does after a command: open a window, pop up the build menu, slide the info bar,
// close the main window, or give the same command again once the running tick has returned (a new
// hotel, a load, a save never replace or write a half-ticked game).
enum class WindowAction { None, Open, BuildMenuAtMouse, BuildMenuBelowButton, SlideInfoBar, Close, WaitForTick };

struct CommandResult {
    WindowAction action = WindowAction::None;
    GameWindow window = GameWindow::NewHotel; // with WindowAction::Open
    bool redrawScene = false;
};

// The menu entries with a command of their own.
enum class MenuCommand {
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
};

struct MenuEntry {
    MenuCommand command;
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
inline const std::string kBuildMenuCaption = "&Bauen    ";
inline const std::string kRoomHelpCaption = "Infos zu den Räumen";
inline const std::string kSpeedMenuCaption = "&Geschwindigkeit";
inline const std::array<const char*, 4> kSpeedCaptions = {"&Pause", "&Schnecke (Langsam)", "&Lama (Normal)",
                                                          "&Gepard (Schnell)"};

struct ToolbarButton {
    const char* caption; // empty for a separator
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

// The window a menu entry or a toolbar button (position 1 .. 15) opens; nothing for the others. A command
// whose window is not available yet is disabled.
std::optional<GameWindow> WindowOfMenu(MenuCommand command);
std::optional<GameWindow> WindowOfToolbar(int position);
// The commands that only make sense with a hotel: they are switched off while no game is loaded
// (the speed submenu and the build menu go with them). New, load, options, help, credits and the
// about window always work.
bool MenuNeedsGame(MenuCommand command);
bool ToolbarNeedsGame(int position);

// "Velmora [name]", or "Velmora [Kein Hotel geladen]" while the trimmed name is empty.
std::string WindowTitle(const std::string& hotelName);

// The scroll bars' ranges for a play field of that many pixels.
struct ScrollRanges {
    int columnMinimum = -1, columnMaximum = 0, columnLargeChange = 0, columnSmallChange = 0;
    int floorTop = 0, floorBottom = -2, floorLargeChange = 0, floorSmallChange = 0; // the top is the highest floor
};
ScrollRanges ScrollRangesFor(int playFieldWidth, int playFieldHeight);
// The narrowest main window, in pixels at 15 twips per pixel (1800 twips).
constexpr int kMinimumWindowWidth = 120;

class MainWindowCommands {
public:
    explicit MainWindowCommands(Game& game) : game_(game) {}

    // A menu entry: "Mouseover.wav" first, then its command.
    CommandResult Menu(MenuCommand command);
    // An entry of the speed submenu.
    void MenuSpeed(int level);
    // Toolbar button at position 1 .. 15.
    CommandResult Toolbar(int position);
    // A typed character (Qt gives it as text; ESC as 27).
    CommandResult Key(char key);
    // The speed slider moved to 0 .. 3, and clicked.
    void SliderMoved(int level);
    void SliderClicked();
    // Status bar panel 5, the sound configuration: the window, or the message that the sound system is off.
    CommandResult SoundPanelClicked(bool soundRunning);
    // False for "Live-Update" while a live update runs: a second one would fetch into the same place.
    bool MenuEnabled(MenuCommand command) const;
    // The "&Hilfe" entry is enabled while the manual exists.
    bool HelpAvailable() const;

    // The new-game command: asks first while a hotel is loaded. True when the new-hotel dialog opens.
    bool ConfirmNewGame();
    // The closing question (unless the program is already quitting); true when the window may close.
    bool ConfirmClosing();
    // While a tick runs the window does not close yet: it asks again once the tick has returned.
    bool ClosingMustWait() const;

private:
    Game& game_;
    SecretKeySequence secret_;
};

} // namespace velmora
