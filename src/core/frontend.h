// Frontend port: what the simulation asks of the screen. The Qt main window implements it;
// tests and the simulator use RecordingFrontend.
#pragma once

#include <string>

namespace velmora {

class Frontend {
public:
    virtual ~Frontend() = default;

    // The game's message box: prompt, standard style number, title; returns the standard result
    // (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
    virtual int ShowMessage(const std::string& prompt, int style, const std::string& title) = 0;
    // The manager character: text, mood (0 neutral, 1 happy, 2 sad), button mode (1 "Weiter", 2 close).
    virtual void ShowManager(const std::string& text, int mood, int buttonMode, bool showExit) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void UpdateTitle() = 0;

    // Drawing: the whole scene, the night overlay, one frame from the compiled lists, the minimap.
    virtual void RenderScene(bool present) = 0;
    virtual void RedrawOverlay() = 0;
    virtual void RefreshFrame() = 0;
    virtual void RefreshMinimap(bool rebuild) = 0;
    virtual void RefreshFinances() = 0;
    virtual void ShowRoomInfo(int floor, int column) = 0;

    // Main window and play field.
    virtual void SetSpeedControls(int level) = 0;
    virtual void BuildMenuChanged() = 0;
    virtual void SetPlayFieldCursor(int picture) = 0;
    virtual void SetPreviewBlink(bool running) = 0;
    virtual void RedrawPlacementPreview() = 0;
    virtual void RedrawDemolishHover() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void LoadLandscape(const std::string& setName) = 0;

    // Windows and sequences that a tick or a mishap opens and waits for.
    virtual void OpenStarInspection() = 0;
    // The food order window, shown without waiting for it.
    virtual void OpenFoodOrder() = 0;
    virtual void PlayGameOver() = 0;
    // Asks for what a savegame of an older version did not store (difficulty, landscape).
    virtual void OpenSavegameImport(int version) = 0;
    // The status bar's progress bar while saving or loading; a negative value hides it.
    virtual void SetSaveProgress(int value, int maximum) = 0;
    // Switches the menus and toolbar buttons that need a running game.
    virtual void SetGameCommandsEnabled(bool enabled) = 0;

    // Let pending window events run once.
    virtual void ProcessEvents() = 0;
};

} // namespace velmora
