/*
 * Holds the tables the main window builds its menus and toolbar from, a per-command facts table
 * checked at compile time against the enumeration, and the handlers for every player action. Menu,
 * Toolbar and Key each apply their own gate first: a running tick for commands that write the
 * game, or a blocked game. They then play a click sound, and Run or the key switch turns the
 * action into a CommandResult for the window to carry out. Effects on the game itself (speed,
 * build modes, tutorial, help pages) happen here directly and answer with an empty result. A
 * WaitForTick answer leaves the game untouched and asks the window to give the same command again
 * later.
 */
#include "mainwindow/main_window_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/documents.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "guidance/tutorial.h"
#include "hotel/build_mode.h"
#include "hotel/room_info.h"

namespace velmora {

// Each menu's count says how many of its six entry slots are used; the trailing number must match
// the entries listed, since MenuHolds reads only that many.
const std::array<Menu, 3> kMenus = {{
    {"&Datei",
     {{{Command::NewGame, "&Neues Hotel", "Ctrl+N", true},
       {Command::LoadGame, "Spiel &laden", "Ctrl+L", false},
       {Command::SaveGame, "Spiel &speichern", "Ctrl+S", true},
       {Command::LiveUpdate, "Live-Update", "", true},
       {Command::Quit, "&Beenden", "", false}}},
     5},
    {"&Spiel",
     {{{Command::EventLog, "&Ereignisse", "Ctrl+H", false},
       {Command::Television, "&Fernseher", "", true},
       {Command::Options, "&Konfiguration", "Ctrl+E", false}}},
     3},
    {"&?",
     {{{Command::Tutorial, "&Tutorial", "", true},
       {Command::Help, "&Hilfe", "F1", false},
       {Command::BugReport, "&Bug-Report", "", false},
       {Command::Credits, "&Credits", "", false},
       {Command::About, "&Versions-Information", "", false}}},
     5},
}};

// Rows without a command are toolbar separators with picture 0 and empty texts; the Administration
// row has an empty key.
const std::array<ToolbarButton, 15> kToolbar = {{
    {Command::NewGame, "Neu", "NEWGAME", "Hier kannst du ein neues Hotel erstellen", 1},
    {Command::LoadGame, "Laden", "LOADGAME", "Hier kannst du einen gespeicherten Spielstand laden", 2},
    {Command::SaveGame, "Speichern", "SAVEGAME", "Hier kannst du den Spielstand sichern", 3},
    {std::nullopt, "", "", "", 0},
    {Command::EventLog, "Ereignisse", "SHOWLOG", "Hier kannst du die Ereignisliste aufrufen", 4},
    {Command::FoodOrder, "Bestellen", "ORDER", "Hier kannst du Nahrungsmittel bestellen", 5},
    {Command::Staff, "Personal", "PERSONAL", "Hier kannst du Personal einstellen, feuern, usw.", 6},
    {Command::Administration, "Verwaltung", "", "Hier kannst du dein Hotel verwalten", 7},
    {Command::Finances, "Finanzen", "MONEY", "Hier kannst du deine Finanzen überwachen", 8},
    {std::nullopt, "", "", "", 0},
    {Command::Build, "Bauen", "BUILD", "Das ist das Baumenü", 9},
    {Command::Demolish, "Planieren", "PLANIER", "Hier kannst du Räume zerstören.", 10},
    {std::nullopt, "", "", "", 0},
    {Command::Minimap, "Mini-Map", "MINIMAP", "Hier kannst du die Mini-Map anzeigen", 11},
    {Command::Help, "Hilfe", "HELP", "Online-Hilfe", 12},
}};

namespace {

// One row per command, in the order of the enumeration.
constexpr std::array<CommandFacts, 21> kCommands = {{
    {Command::NewGame, GameWindow::NewHotel, false, true},
    {Command::LoadGame, GameWindow::LoadGame, false, true},
    {Command::SaveGame, GameWindow::SaveGame, true, true},
    {Command::LiveUpdate, GameWindow::LiveUpdate, false, true},
    {Command::Quit, std::nullopt, false, true},
    {Command::EventLog, GameWindow::EventLog, true, false},
    {Command::Television, GameWindow::Television, true, false},
    {Command::Options, GameWindow::Options, false, false},
    {Command::RoomHelp, std::nullopt, false, false},
    {Command::Tutorial, std::nullopt, false, false},
    {Command::Help, std::nullopt, false, false},
    {Command::BugReport, GameWindow::BugReport, false, false},
    {Command::Credits, GameWindow::Credits, false, false},
    {Command::About, GameWindow::About, false, false},
    {Command::FoodOrder, GameWindow::FoodOrder, true, false},
    {Command::Staff, GameWindow::Staff, true, false},
    {Command::Administration, GameWindow::Administration, true, false},
    {Command::Finances, GameWindow::Finances, true, false},
    {Command::Build, std::nullopt, true, false},
    {Command::Demolish, std::nullopt, true, false},
    {Command::Minimap, GameWindow::Minimap, true, false},
}};

// Each row's command, cast to its number, must equal its index. A row missing, doubled or out of
// order fails the static_assert below; swapping the first two rows, for example, makes index 0 see
// value 1.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "kCommands must hold every command once, in the order of the enumeration");

} // namespace

// Indexes by the enumeration value directly, which the static_assert above makes valid for every
// Command.
const CommandFacts& FactsOf(Command command) {
    return kCommands[static_cast<std::size_t>(command)];
}

// Looks only at the first count entries; the unused slots of the six-slot array are never
// compared.
bool MenuHolds(const Menu& menu, Command command) {
    for (int i = 0; i < menu.count; ++i)
        if (menu.entries[static_cast<std::size_t>(i)].command == command) return true;
    return false;
}

namespace {

// The character code Key receives for the Escape key.
constexpr char kEscape = 27;

CommandResult Open(GameWindow window) {
    return {WindowAction::Open, window, false};
}

void Sound(Game& game, const char* name) {
    game.sound.PlaySound(name, 0, kClickSlot, true);
}

// Saving at exactly 11:00 would store the moment of the check-in; the save commands are disabled then.
bool SaveRefused(const Game& game) {
    return GameBlocked(game) || IsCheckInMoment(game.state);
}

} // namespace

// Trims first, so a name of only spaces also gives "Velmora [Kein Hotel geladen]".
std::string WindowTitle(const std::string& hotelName) {
    const std::string name = Trim(hotelName);
    return "Velmora [" + (name.empty() ? std::string("Kein Hotel geladen") : name) + "]";
}

// Only LiveUpdate can report false; every other command counts as enabled here.
bool MainWindowCommands::Enabled(Command command) const {
    return command != Command::LiveUpdate || !game_.session.liveUpdateRunning;
}

// The error_code overload makes a missing or unreadable folder give false instead of throwing.
bool MainWindowCommands::HelpAvailable() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(game_.folders.programFolder / "Readme" / "_Readme.htm", ignored);
}

bool MainWindowCommands::ConfirmNewGame() {
    game_.frontend.FocusMainWindow();
    // Without a loaded game there is nothing to lose, so no question is asked and the dialog may
    // open.
    if (NoGameLoaded(game_.state)) return true;
    return game_.frontend.ShowMessage("Soll das aktuelle Spiel wirklich abgebrochen werden?",
                                      kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, "Neues Spiel") == kResultYes;
}

bool MainWindowCommands::ClosingMustWait() const {
    return TickInProgress(game_.session);
}

bool MainWindowCommands::ConfirmClosing() {
    // Once a quit is requested, the question, the focus change and the sound are all skipped.
    if (game_.state.quitRequested != 0) return true;
    game_.frontend.FocusMainWindow();
    Sound(game_, kClickSound);
    return game_.frontend.ShowMessage("Soll der Velmora wirklich beendet werden?",
                                      kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, "Velmora") == kResultYes;
}

CommandResult MainWindowCommands::Menu(Command command) {
    // Returns before the sound, so a command that waits for the tick stays silent until it is
    // given again. Unlike Toolbar, Menu neither checks for a blocked game nor leaves build mode.
    if (FactsOf(command).writesGame && TickInProgress(game_.session)) return {WindowAction::WaitForTick};
    Sound(game_, kMouseOverSound);
    return Run(command);
}

CommandResult MainWindowCommands::Toolbar(Command command) {
    const CommandFacts& facts = FactsOf(command);
    if (facts.writesGame && TickInProgress(game_.session)) return {WindowAction::WaitForTick};
    // A blocked game refuses the button unless it needs no hotel and no game is loaded. NewGame
    // (needsHotel false) thus still works while blocked with no game, but not while a game is
    // loaded.
    if (GameBlocked(game_) && !(!facts.needsHotel && NoGameLoaded(game_.state))) return {};
    // Set before leaving build mode and running the command, even when Run then refuses or asks a
    // question.
    game_.state.suppressCatchUp = kTrue;
    ExitBuildModes(game_);
    Sound(game_, kClickSound);
    return Run(command);
}

// Cases answering {} have done their work on the game themselves; every Open answer carries
// redrawScene false.
CommandResult MainWindowCommands::Run(Command command) {
    switch (command) {
    case Command::NewGame:
        return ConfirmNewGame() ? Open(GameWindow::NewHotel) : CommandResult{};
    case Command::LoadGame:
        return Open(GameWindow::LoadGame);
    case Command::SaveGame:
        return SaveRefused(game_) ? CommandResult{} : Open(GameWindow::SaveGame);
    case Command::LiveUpdate:
        // Enabled is checked again here because the command can also arrive by the toolbar or a
        // repeated call, not only by an enabled menu entry. The game is set to speed 0 before the
        // window opens.
        if (!Enabled(command)) return {};
        SetSpeed(game_, 0);
        return Open(GameWindow::LiveUpdate);
    case Command::Quit:
        return {WindowAction::Close};
    case Command::EventLog:
        return GameBlocked(game_) ? CommandResult{} : Open(GameWindow::EventLog);
    case Command::Television:
        return GameBlocked(game_) ? CommandResult{} : Open(GameWindow::Television);
    case Command::Options:
        return Open(GameWindow::Options);
    case Command::RoomHelp:
        PauseForDialog(game_, false);
        OpenHelpPage(game_, "prinzip.htm");
        return {};
    case Command::Tutorial:
        // Only starts one: a running tutorial comes back through the info bar's "Tutorial anzeigen".
        StartTutorial(game_);
        return {};
    case Command::Help:
        SetSpeed(game_, 0);
        OpenHelpPage(game_, "_Readme.htm");
        return {};
    case Command::BugReport:
        return Open(GameWindow::BugReport);
    case Command::Credits:
        SetSpeed(game_, 0);
        return Open(GameWindow::Credits);
    case Command::About:
        return Open(GameWindow::About);
    case Command::FoodOrder:
        return Open(GameWindow::FoodOrder);
    case Command::Staff:
        return Open(GameWindow::Staff);
    case Command::Administration:
        return Open(GameWindow::Administration);
    case Command::Finances:
        return Open(GameWindow::Finances);
    case Command::Build:
        // The toolbar and menu build command pops the menu below the button; the R key asks for it
        // at the mouse instead.
        return {WindowAction::BuildMenuBelowButton};
    case Command::Demolish:
        EnterDemolishMode(game_);
        return {};
    case Command::Minimap:
        ExitBuildModes(game_);
        return Open(GameWindow::Minimap);
    }
    // Reached only for a value outside the enumeration, which then does nothing.
    return {};
}

void MainWindowCommands::MenuSpeed(int level) {
    Sound(game_, kMouseOverSound);
    // The sound plays even when the level is refused; levels outside 0 .. 3 are ignored.
    if (GameBlocked(game_) || level < 0 || level > 3) return;
    SetSpeed(game_, level);
    ExitBuildModes(game_);
}

CommandResult MainWindowCommands::Key(char key) {
    // While the game is blocked every key is ignored, including those of the secret sequence.
    if (GameBlocked(game_)) return {};
    // Every key is fed to the sequence first; completing it opens the console with a redraw of the
    // scene.
    if (secret_.Type(key)) {
        game_.state.suppressCatchUp = kTrue;
        return {WindowAction::Open, GameWindow::Console, true};
    }
    // While the sequence is partly typed, ordinary key commands are held back.
    if (secret_.Pending()) return {};
    // The unsigned char cast keeps toupper defined for negative chars, so 'b' and 'B' both open
    // the food order.
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case ' ':
        Sound(game_, kClickSound);
        TogglePause(game_);
        return {};
    case 'B':
        return Open(GameWindow::FoodOrder);
    case 'H':
        return Open(GameWindow::EventLog);
    case 'I':
        return {WindowAction::SlideInfoBar};
    case 'M':
        return Open(GameWindow::Minimap);
    case 'P':
        return Open(GameWindow::Staff);
    case 'R':
        // At the check-in moment R and D do nothing, matching the right-click build menu's
        // refusal.
        return IsCheckInMoment(game_.state) ? CommandResult{} : CommandResult{WindowAction::BuildMenuAtMouse};
    case 'D':
        if (!IsCheckInMoment(game_.state)) EnterDemolishMode(game_);
        return {};
    case 'N':
    case kEscape:
        ExitBuildModes(game_);
        CloseRoomInfo(game_);
        return {};
    // '^' is a second pause key next to '0'.
    case '0':
    case '^':
        SetSpeed(game_, 0);
        Sound(game_, kClickSound);
        return {};
    case '1':
    case '2':
    case '3':
        // Uses the key as typed; digits are unchanged by toupper, so '2' gives level 2.
        SetSpeed(game_, key - '0');
        Sound(game_, kClickSound);
        return {};
    default:
        return {};
    }
}

void MainWindowCommands::SliderMoved(int level) {
    // An unchanged level returns early, so build mode is left only when the speed really changes.
    if (GameBlocked(game_) || level < 0 || level > 3 || level == game_.state.speedLevel) return;
    ExitBuildModes(game_);
    SetSpeed(game_, level);
}

void MainWindowCommands::SliderClicked() {
    Sound(game_, kClickSound);
}

CommandResult MainWindowCommands::SoundPanelClicked(bool soundRunning) {
    Sound(game_, kMouseOverSound);
    // Without a running sound system there is no window: a message is shown and focus is returned
    // to the main window.
    if (soundRunning) return Open(GameWindow::SoundConfiguration);
    game_.frontend.ShowMessage("Die Soundkonfiguration kann nicht geöffnet werden:" + kLineBreak +
                                   "Das Soundsystem konnte nicht gestartet werden.",
                               kStyleInformation, "Velmora Soundsystem");
    game_.frontend.FocusMainWindow();
    return {};
}

} // namespace velmora
