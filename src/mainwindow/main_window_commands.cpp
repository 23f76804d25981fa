#include "mainwindow/main_window_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/message_style.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/game.h"
#include "core/speed.h"
#include "guidance/tutorial.h"
#include "hotel/build_mode.h"
#include "hotel/room_info.h"
#include "shell/documents.h"

namespace velmora {

const std::array<Menu, 3> kMenus = {{
    {"&Datei",
     {{{MenuCommand::NewGame, "&Neues Hotel", "Ctrl+N", true},
       {MenuCommand::LoadGame, "Spiel &laden", "Ctrl+L", false},
       {MenuCommand::SaveGame, "Spiel &speichern", "Ctrl+S", true},
       {MenuCommand::LiveUpdate, "Live-Update", "", true},
       {MenuCommand::Quit, "&Beenden", "", false}}},
     5},
    {"&Spiel",
     {{{MenuCommand::EventLog, "&Ereignisse", "Ctrl+H", false},
       {MenuCommand::Television, "&Fernseher", "", true},
       {MenuCommand::Options, "&Konfiguration", "Ctrl+E", false}}},
     3},
    {"&?",
     {{{MenuCommand::Tutorial, "&Tutorial", "", true},
       {MenuCommand::Help, "&Hilfe", "F1", false},
       {MenuCommand::BugReport, "&Bug-Report", "", false},
       {MenuCommand::Credits, "&Credits", "", false},
       {MenuCommand::About, "&Versions-Information", "", false}}},
     5},
}};

const std::array<ToolbarButton, 15> kToolbar = {{
    {"Neu", "NEWGAME", "Hier kannst du ein neues Hotel erstellen", 1},
    {"Laden", "LOADGAME", "Hier kannst du einen gespeicherten Spielstand laden", 2},
    {"Speichern", "SAVEGAME", "Hier kannst du den Spielstand sichern", 3},
    {"", "", "", 0},
    {"Ereignisse", "SHOWLOG", "Hier kannst du die Ereignisliste aufrufen", 4},
    {"Bestellen", "ORDER", "Hier kannst du Nahrungsmittel bestellen", 5},
    {"Personal", "PERSONAL", "Hier kannst du Personal einstellen, feuern, usw.", 6},
    {"Verwaltung", "", "Hier kannst du dein Hotel verwalten", 7},
    {"Finanzen", "MONEY", "Hier kannst du deine Finanzen überwachen", 8},
    {"", "", "", 0},
    {"Bauen", "BUILD", "Das ist das Baumenü", 9},
    {"Planieren", "PLANIER", "Hier kannst du Räume zerstören.", 10},
    {"", "", "", 0},
    {"Mini-Map", "MINIMAP", "Hier kannst du die Mini-Map anzeigen", 11},
    {"Hilfe", "HELP", "Online-Hilfe", 12},
}};

namespace {

constexpr int kClickSlot = 8;
constexpr char kEscape = 27;

CommandResult Open(GameWindow window) {
    return {WindowAction::Open, window, false};
}

void Sound(Game& game, const char* name) {
    game.sound.PlaySound(name, 0, kClickSlot, true);
}

bool AtElevenSharp(const GameState& s) {
    return s.gameHour == 11 && s.gameMinute == 0;
}

// The commands that replace the game (a new hotel, a load) or write it (a save, closing, the live update that
// saves the hotel before the updater runs).
bool ReplacesOrWritesTheGame(MenuCommand command) {
    return command == MenuCommand::NewGame || command == MenuCommand::LoadGame || command == MenuCommand::SaveGame ||
           command == MenuCommand::Quit || command == MenuCommand::LiveUpdate;
}

// Saving at exactly 11:00 would store the moment of the check-in; the save commands are disabled then.
bool SaveRefused(const Game& game) {
    return GameBlocked(game) || AtElevenSharp(game.state);
}

} // namespace

std::string WindowTitle(const std::string& hotelName) {
    const std::string name = Trim(hotelName);
    return "Velmora [" + (name.empty() ? std::string("Kein Hotel geladen") : name) + "]";
}

ScrollRanges ScrollRangesFor(int playFieldWidth, int playFieldHeight) {
    const int columns = std::max(0, playFieldWidth) / 120;
    const int floors = std::max(0, playFieldHeight) / 40;
    ScrollRanges r;
    r.columnMinimum = -1;
    r.columnMaximum = 101 - columns;
    r.columnLargeChange = std::max(1, columns - 1);
    r.columnSmallChange = std::max(1, (columns - 1) / 2);
    r.floorTop = 101 - floors;
    r.floorBottom = -2;
    r.floorLargeChange = std::max(1, floors - 1);
    r.floorSmallChange = std::max(1, (floors - 1) / 2);
    return r;
}

std::optional<GameWindow> WindowOfMenu(MenuCommand command) {
    switch (command) {
    case MenuCommand::NewGame:
        return GameWindow::NewHotel;
    case MenuCommand::LoadGame:
        return GameWindow::LoadGame;
    case MenuCommand::SaveGame:
        return GameWindow::SaveGame;
    case MenuCommand::LiveUpdate:
        return GameWindow::LiveUpdate;
    case MenuCommand::EventLog:
        return GameWindow::EventLog;
    case MenuCommand::Television:
        return GameWindow::Television;
    case MenuCommand::Options:
        return GameWindow::Options;
    case MenuCommand::BugReport:
        return GameWindow::BugReport;
    case MenuCommand::Credits:
        return GameWindow::Credits;
    case MenuCommand::About:
        return GameWindow::About;
    case MenuCommand::Quit:
    case MenuCommand::RoomHelp:
    case MenuCommand::Tutorial:
    case MenuCommand::Help:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<GameWindow> WindowOfToolbar(int position) {
    static constexpr std::array<std::optional<GameWindow>, 15> kWindows = {
        GameWindow::NewHotel, GameWindow::LoadGame,  GameWindow::SaveGame, std::nullopt,
        GameWindow::EventLog, GameWindow::FoodOrder, GameWindow::Staff,    GameWindow::Administration,
        GameWindow::Finances, std::nullopt,          std::nullopt,         std::nullopt,
        std::nullopt,         GameWindow::Minimap,   std::nullopt};
    if (position < 1 || position > static_cast<int>(kWindows.size())) return std::nullopt;
    return kWindows[static_cast<std::size_t>(position - 1)];
}

bool MenuNeedsGame(MenuCommand command) {
    return command == MenuCommand::SaveGame || command == MenuCommand::EventLog || command == MenuCommand::Television;
}

bool ToolbarNeedsGame(int position) {
    return position != 1 && position != 2 && position != 15;
}

bool MainWindowCommands::MenuEnabled(MenuCommand command) const {
    return command != MenuCommand::LiveUpdate || !game_.session.liveUpdateRunning;
}

bool MainWindowCommands::HelpAvailable() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(game_.folders.programFolder / "Readme" / "_Readme.htm", ignored);
}

bool MainWindowCommands::ConfirmNewGame() {
    game_.frontend.FocusMainWindow();
    if (NoGameLoaded(game_.state)) return true;
    return game_.frontend.ShowMessage("Soll das aktuelle Spiel wirklich abgebrochen werden?",
                                      kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, "Neues Spiel") == kResultYes;
}

bool MainWindowCommands::ClosingMustWait() const {
    return TickInProgress(game_.session);
}

bool MainWindowCommands::ConfirmClosing() {
    if (game_.state.quitRequested != 0) return true;
    game_.frontend.FocusMainWindow();
    Sound(game_, "Klick.wav");
    return game_.frontend.ShowMessage("Soll der Velmora wirklich beendet werden?",
                                      kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, "Velmora") == kResultYes;
}

CommandResult MainWindowCommands::Menu(MenuCommand command) {
    if (ReplacesOrWritesTheGame(command) && TickInProgress(game_.session)) return {WindowAction::WaitForTick};
    Sound(game_, "Mouseover.wav");
    switch (command) {
    case MenuCommand::NewGame:
        return ConfirmNewGame() ? Open(GameWindow::NewHotel) : CommandResult{};
    case MenuCommand::LoadGame:
        return Open(GameWindow::LoadGame);
    case MenuCommand::SaveGame:
        return SaveRefused(game_) ? CommandResult{} : Open(GameWindow::SaveGame);
    case MenuCommand::LiveUpdate:
        if (!MenuEnabled(command)) return {};
        SetSpeed(game_, 0);
        return Open(GameWindow::LiveUpdate);
    case MenuCommand::Quit:
        return {WindowAction::Close};
    case MenuCommand::EventLog:
        return GameBlocked(game_) ? CommandResult{} : Open(GameWindow::EventLog);
    case MenuCommand::Television:
        return GameBlocked(game_) ? CommandResult{} : Open(GameWindow::Television);
    case MenuCommand::Options:
        return Open(GameWindow::Options);
    case MenuCommand::RoomHelp:
        PauseForDialog(game_, false);
        OpenHelpPage(game_, "prinzip.htm");
        return {};
    case MenuCommand::Tutorial:
        // Only starts one: a running tutorial comes back through the info bar's "Tutorial anzeigen".
        StartTutorial(game_);
        return {};
    case MenuCommand::Help:
        SetSpeed(game_, 0);
        OpenHelpPage(game_, "_Readme.htm");
        return {};
    case MenuCommand::BugReport:
        return Open(GameWindow::BugReport);
    case MenuCommand::Credits:
        SetSpeed(game_, 0);
        return Open(GameWindow::Credits);
    case MenuCommand::About:
        return Open(GameWindow::About);
    }
    return {};
}

void MainWindowCommands::MenuSpeed(int level) {
    Sound(game_, "Mouseover.wav");
    if (GameBlocked(game_) || level < 0 || level > 3) return;
    SetSpeed(game_, level);
    ExitBuildModes(game_);
}

CommandResult MainWindowCommands::Toolbar(int position) {
    if (position < 1 || position > static_cast<int>(kToolbar.size())) return {};
    if (position <= 3 && TickInProgress(game_.session)) return {WindowAction::WaitForTick};
    // "Neu", "Laden" and "Hilfe" are never disabled, so they also work while no hotel is loaded.
    const bool alwaysAvailable = position == 1 || position == 2 || position == 15;
    if (GameBlocked(game_) && !(alwaysAvailable && NoGameLoaded(game_.state))) return {};
    game_.state.suppressCatchUp = kTrue;
    ExitBuildModes(game_);
    Sound(game_, "Klick.wav");
    switch (position) {
    case 1:
        return ConfirmNewGame() ? Open(GameWindow::NewHotel) : CommandResult{};
    case 2:
        return Open(GameWindow::LoadGame);
    case 3:
        return SaveRefused(game_) ? CommandResult{} : Open(GameWindow::SaveGame);
    case 5:
        return Open(GameWindow::EventLog);
    case 6:
        return Open(GameWindow::FoodOrder);
    case 7:
        return Open(GameWindow::Staff);
    case 8:
        return Open(GameWindow::Administration);
    case 9:
        return Open(GameWindow::Finances);
    case 11:
        return {WindowAction::BuildMenuBelowButton};
    case 12:
        EnterDemolishMode(game_);
        return {};
    case 14:
        ExitBuildModes(game_);
        return Open(GameWindow::Minimap);
    case 15:
        SetSpeed(game_, 0);
        OpenHelpPage(game_, "_Readme.htm");
        return {};
    default:
        return {};
    }
}

CommandResult MainWindowCommands::Key(char key) {
    if (GameBlocked(game_)) return {};
    if (secret_.Type(key)) {
        game_.state.suppressCatchUp = kTrue;
        return {WindowAction::Open, GameWindow::Console, true};
    }
    if (secret_.Pending()) return {};
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case ' ':
        Sound(game_, "Klick.wav");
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
        return AtElevenSharp(game_.state) ? CommandResult{} : CommandResult{WindowAction::BuildMenuAtMouse};
    case 'D':
        if (!AtElevenSharp(game_.state)) EnterDemolishMode(game_);
        return {};
    case 'N':
    case kEscape:
        ExitBuildModes(game_);
        CloseRoomInfo(game_);
        return {};
    case '0':
    case '^':
        SetSpeed(game_, 0);
        Sound(game_, "Klick.wav");
        return {};
    case '1':
    case '2':
    case '3':
        SetSpeed(game_, key - '0');
        Sound(game_, "Klick.wav");
        return {};
    default:
        return {};
    }
}

void MainWindowCommands::SliderMoved(int level) {
    if (GameBlocked(game_) || level < 0 || level > 3 || level == game_.state.speedLevel) return;
    ExitBuildModes(game_);
    SetSpeed(game_, level);
}

void MainWindowCommands::SliderClicked() {
    Sound(game_, "Klick.wav");
}

CommandResult MainWindowCommands::SoundPanelClicked(bool soundRunning) {
    Sound(game_, "Mouseover.wav");
    if (soundRunning) return Open(GameWindow::SoundConfiguration);
    game_.frontend.ShowMessage("Die Soundkonfiguration kann nicht geöffnet werden:" + kLineBreak +
                                   "Das Soundsystem konnte nicht gestartet werden.",
                               kStyleInformation, "Velmora Soundsystem");
    game_.frontend.FocusMainWindow();
    return {};
}

} // namespace velmora
