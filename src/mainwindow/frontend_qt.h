// The game's screen on the desktop: what the logic asks of the Frontend port, carried out by the main
// window, the game's message box, the manager's window and the play field's surface. Before the main
// window exists (start-up), messages sit over the start-up window.
#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "core/frontend.h"
#include "core/window_opener.h"
#include "mainwindow/main_window.h"
#include "windows/finances_window.h"
#include "windows/log_window.h"
#include "windows/manager_window.h"

class QWidget;

namespace velmora {

class Game;

class FrontendQt final : public Frontend {
public:
    FrontendQt();
    ~FrontendQt() override;

    void Attach(Game& game) { game_ = &game; }
    void SetMainWindow(FrmSpielfeld* window);
    // The one place that opens the game's windows, for the windows the logic opens itself.
    void SetWindowOpener(WindowOpener* opener) { opener_ = opener; }
    // The event list, kept while hidden, shows new entries as they come.
    void SetEventLogWindow(FrmLogWindow* window) { eventLog_ = window; }
    // The finances chart follows the bookings while it is open.
    void SetFinancesWindow(FrmFinanzen* window) { finances_ = window; }
    FrmManager* Manager() { return manager_; }

    int ShowMessage(const std::string& prompt, int style, const std::string& title) override;
    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) override;
    void CloseManager() override;
    void SetStatusText(const std::string& text) override;
    void UpdateTitle() override;
    void Beep() override;

    void RenderScene(bool present) override;
    void RedrawOverlay() override;
    void RefreshFrame() override;

    // The windows that show these figures come with their own windows; the main window has none of them.
    void MinimapChanged(bool gridChanged) override;
    void FinancesChanged() override;
    void HotelChanged() override {}
    void EventLogChanged() override;
    void FoodFiguresChanged() override {}
    void RoomInfoChanged(int, int) override {}
    void RoomInfoClosed() override;

    void SetSpeedControls(int level) override;
    void BuildMenuChanged() override;
    void SetPlayFieldCursor(PlayFieldCursor cursor) override;
    void SetPreviewBlink(bool running) override;
    void RedrawPlacementPreview() override;
    void RedrawDemolishHover() override;
    void FocusMainWindow() override;
    void LoadLandscape(const std::string& setName) override;

    void RunStarInspectionWindow() override;
    void ShowFoodOrderWindow() override;
    void PlayGameOver() override;
    void ShowSavegameImportDialog(int version) override;
    void SetSaveProgress(int value, int maximum) override;
    void SetGameCommandsEnabled(bool enabled) override;
    void ProcessEvents() override;

private:
    QWidget* MessageOwner() const;
    void Present();

    Game* game_ = nullptr;
    QPointer<FrmSpielfeld> mainWindow_;
    // Owned by the main window, like every window of the game.
    QPointer<FrmManager> manager_;
    QElapsedTimer frameTimer_;
    WindowOpener* opener_ = nullptr;
    QPointer<FrmLogWindow> eventLog_;
    QPointer<FrmFinanzen> finances_;
};

} // namespace velmora
