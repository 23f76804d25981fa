// Frontend and sound port that remember what the game showed and answer every message box with
// its default button, as a player who presses Enter would. Used by the simulator and the tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/sound_port.h"

namespace velmora {

class Game;

struct ShownMessage {
    std::string kind; // "message" or "manager"
    std::string title;
    std::string text;
    int styleOrMood = 0;
};

class RecordingFrontend : public Frontend {
public:
    std::vector<ShownMessage> messages;
    std::vector<std::string> statusTexts;
    int starInspectionsOpened = 0;
    int foodOrdersOpened = 0;
    int savegameImportsOpened = 0;
    bool gameCommandsEnabled = false;
    int gameOversPlayed = 0;
    int scenesRendered = 0;
    int overlayRedraws = 0;
    int roomInfoCloses = 0;
    int minimapChanges = 0;
    int financeChanges = 0;
    int hotelChanges = 0;
    int eventLogChanges = 0;
    int foodFigureChanges = 0;
    int managerCloses = 0;
    int beeps = 0;
    int speedControlsLevel = -1;
    PlayFieldCursor cursor = PlayFieldCursor::Normal;
    bool previewBlinking = false;
    std::string landscapeLoaded;
    // When set, message boxes return this instead of the default button.
    int forcedAnswer = 0;
    // Runs where the game lets pending window events run: a test plays the player acting meanwhile.
    std::function<void()> onProcessEvents;

    // From now on the star inspection is clicked through ("Weiter" until it closes) and its texts
    // are recorded as messages of kind "inspection".
    void ClickThroughInspections(Game& game) { inspectionGame_ = &game; }

    int ShowMessage(const std::string& prompt, int style, const std::string& title) override;
    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) override;
    void CloseManager() override { ++managerCloses; }
    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void UpdateTitle() override {}
    void Beep() override { ++beeps; }
    void RenderScene(bool) override { ++scenesRendered; }
    void RedrawOverlay() override { ++overlayRedraws; }
    void RefreshFrame() override {}
    void MinimapChanged(bool) override { ++minimapChanges; }
    void FinancesChanged() override { ++financeChanges; }
    void HotelChanged() override { ++hotelChanges; }
    void EventLogChanged() override { ++eventLogChanges; }
    void FoodFiguresChanged() override { ++foodFigureChanges; }
    void RoomInfoChanged(int, int) override {}
    void RoomInfoClosed() override { ++roomInfoCloses; }
    void SetSpeedControls(int level) override { speedControlsLevel = level; }
    void BuildMenuChanged() override {}
    void SetPlayFieldCursor(PlayFieldCursor shown) override { cursor = shown; }
    void SetPreviewBlink(bool running) override { previewBlinking = running; }
    void RedrawPlacementPreview() override {}
    void RedrawDemolishHover() override {}
    void FocusMainWindow() override {}
    void LoadLandscape(const std::string& setName) override { landscapeLoaded = setName; }
    void RunStarInspectionWindow() override;
    void ShowFoodOrderWindow() override { ++foodOrdersOpened; }
    void PlayGameOver() override { ++gameOversPlayed; }
    void ProcessEvents() override {
        if (onProcessEvents) onProcessEvents();
    }
    void ShowSavegameImportDialog(int) override { ++savegameImportsOpened; }
    void SetSaveProgress(int, int) override {}
    void SetGameCommandsEnabled(bool enabled) override { gameCommandsEnabled = enabled; }

private:
    Game* inspectionGame_ = nullptr;
};

class RecordingSound : public SoundPort {
public:
    std::vector<std::string> played;
    int ambiencePattern = 0;
    // Slots whose loop is playing, and whether it fades out; the calls that changed them.
    bool slotPlaying[10] = {};
    bool slotFading[10] = {};
    std::vector<std::string> slotCalls;
    std::vector<std::string> interludes; // the piece started, "end" when it ended
    int audioEventDeliveries = 0;
    int PlaySound(const std::string& name, int flags, int slot, bool play) override {
        if (play) played.push_back(name);
        if (slot >= 1 && slot <= 9) {
            slotPlaying[slot] = play && (flags & 4) != 0;
            slotFading[slot] = false;
        }
        return slot;
    }
    void StartSlot(int slot, double pan, double volume, double sampleRate) override {
        slotCalls.push_back("start:" + std::to_string(slot) + ":" + std::to_string(pan) + ":" + std::to_string(volume) +
                            ":" + std::to_string(sampleRate));
    }
    void SetAmbiencePattern(int pattern) override { ambiencePattern = pattern; }
    void PlayJingle(const std::string& file, bool, unsigned) override { played.push_back("jingle:" + file); }
    void StartInterlude(const std::string& file) override { interludes.push_back(file); }
    void EndInterlude() override { interludes.push_back("end"); }
    bool SlotIsPlaying(int slot) override { return slot >= 1 && slot <= 9 && slotPlaying[slot]; }
    bool SlotIsFading(int slot) override { return slot >= 1 && slot <= 9 && slotFading[slot]; }
    void FadeOutSlot(int slot, int milliseconds) override {
        if (slot >= 1 && slot <= 9) slotFading[slot] = true;
        slotCalls.push_back("fade:" + std::to_string(slot) + ":" + std::to_string(milliseconds));
    }
    void DeliverAudioEvents() override { ++audioEventDeliveries; }
    void StopSlot(int slot) override {
        if (slot >= 1 && slot <= 9) slotPlaying[slot] = slotFading[slot] = false;
        slotCalls.push_back("stop:" + std::to_string(slot));
    }
};

} // namespace velmora
