// Frontend port: what the simulation asks of the screen, and what it tells the windows changed.
// The Qt main window implements it; tests and the simulator use RecordingFrontend.
#pragma once

#include <string>

namespace velmora {

// The manager's faces.
enum class ManagerMood { Neutral = 0, Happy = 1, Sad = 2 };
// What the manager's "Weiter" button does: nothing (disabled), the next tutorial step, or close.
enum class ManagerButton { Locked = 0, NextStep = 1, Close = 2 };
// The play field's mouse pointers (pictures of the main window's image list).
enum class PlayFieldCursor { Hand = 3, Build = 11, Demolish = 12, Normal = 13 };

class Frontend {
public:
    virtual ~Frontend() = default;

    // The game's message box: prompt, standard style number, title; returns the standard result
    // (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
    virtual int ShowMessage(const std::string& prompt, int style, const std::string& title) = 0;
    // The manager character's window, shown without waiting for it.
    virtual void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) = 0;
    virtual void CloseManager() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void UpdateTitle() = 0;
    // The system's warning sound.
    virtual void Beep() = 0;

    // Drawing: the whole scene, the night overlay, one frame from the compiled lists.
    virtual void RenderScene(bool present) = 0;
    virtual void RedrawOverlay() = 0;
    virtual void RefreshFrame() = 0;

    // What changed, for the windows that show it.
    // The grid changed (gridChanged) or only the colours may have: the small map follows.
    virtual void MinimapChanged(bool gridChanged) = 0;
    // Money or the finance history.
    virtual void FinancesChanged() = 0;
    // Stars, rooms, land or name: the administration window.
    virtual void HotelChanged() = 0;
    virtual void EventLogChanged() = 0;
    // Stocks, the order on its way or the store's size: the food order window.
    virtual void FoodFiguresChanged() = 0;
    // The room information shows a construction site that moved on or finished: show the cell anew.
    virtual void RoomInfoChanged(int floor, int column) = 0;
    // The room information closed (a key, build or demolish mode, the play field losing the focus): its panel
    // goes from the info bar, which slides out again when the panel had slid it in.
    virtual void RoomInfoClosed() = 0;

    // Main window and play field.
    virtual void SetSpeedControls(int level) = 0;
    virtual void BuildMenuChanged() = 0;
    virtual void SetPlayFieldCursor(PlayFieldCursor cursor) = 0;
    virtual void SetPreviewBlink(bool running) = 0;
    virtual void RedrawPlacementPreview() = 0;
    virtual void RedrawDemolishHover() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void LoadLandscape(const std::string& setName) = 0;

    // Windows and sequences that a tick or a mishap opens.
    // The star inspection's modal window: returns once it is closed.
    virtual void RunStarInspectionWindow() = 0;
    // The food order window, shown without waiting for it.
    virtual void ShowFoodOrderWindow() = 0;
    virtual void PlayGameOver() = 0;
    // Asks for what a savegame of an older version did not store (difficulty, landscape).
    virtual void ShowSavegameImportDialog(int version) = 0;
    // The status bar's progress bar while saving or loading; a negative value hides it.
    virtual void SetSaveProgress(int value, int maximum) = 0;
    // Switches the menus and toolbar buttons that need a running game.
    virtual void SetGameCommandsEnabled(bool enabled) = 0;

    // Let pending window events run once.
    virtual void ProcessEvents() = 0;
};

} // namespace velmora
