#include "mainwindow/frontend_qt.h"

#include <QApplication>

#include "base/message_style.h"
#include "core/game.h"
#include "graphics/play_field_surface_window.h"
#include "mainwindow/main_window.h"
#include "windows/game_dialog.h"
#include "windows/manager_window.h"
#include "windows/message_box_dialog.h"
#include "windows/savegame_import_dialog.h"
#include "windows/star_inspection_window.h"

namespace velmora {

namespace {
constexpr int kFrameIntervalMs = 50;
} // namespace

FrontendQt::FrontendQt() = default;
FrontendQt::~FrontendQt() = default;

void FrontendQt::SetMainWindow(FrmSpielfeld* window) {
    mainWindow_ = window;
}

// A game window that asks a question owns its box: the box keeps it open, and it has the focus back after.
QWidget* FrontendQt::MessageOwner() const {
    if (auto* window = qobject_cast<GameDialog*>(QApplication::activeWindow()); window && window->isVisible())
        return window;
    if (mainWindow_ && mainWindow_->isVisible()) return mainWindow_;
    return mainWindow_;
}

int FrontendQt::ShowMessage(const std::string& prompt, int style, const std::string& title) {
    return ShowGameMessageBox(*game_, MessageOwner(), prompt, style, title);
}

void FrontendQt::ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) {
    if (!manager_) manager_ = new FrmManager(*game_, mainWindow_);
    manager_->ShowManager(text, mood, button, showExit);
}

void FrontendQt::CloseManager() {
    if (manager_) manager_->CloseManager();
}

void FrontendQt::SetStatusText(const std::string& text) {
    if (mainWindow_) mainWindow_->SetStatusText(text);
}

void FrontendQt::UpdateTitle() {
    if (mainWindow_) mainWindow_->UpdateTitle();
}

void FrontendQt::ShowSavegameImportDialog(int version) {
    FrmSavegameImport dialog(*game_, version, mainWindow_);
    dialog.Run();
}

void FrontendQt::FinancesChanged() {
    if (finances_) finances_->FinancesChanged();
}

void FrontendQt::Beep() {
    QApplication::beep();
}

void FrontendQt::Present() {
    if (mainWindow_ && game_->session.glReady) mainWindow_->Surface().Present();
}

void FrontendQt::RenderScene(bool present) {
    if (mainWindow_ && game_->session.glReady) mainWindow_->RenderScene(present);
}

// The bar's clock and money move on with every frame; the night shade and the rooms' pictures with the
// scene (the dusk and dawn ticks ask for the overlay).
void FrontendQt::RedrawOverlay() {
    if (!mainWindow_ || !game_->session.glReady) return;
    // While the game runs, the main loop's next frame shows it; a paused game has no next frame.
    mainWindow_->RenderScene(game_->state.speedLevel == 0);
}

void FrontendQt::RefreshFrame() {
    if (!mainWindow_ || !game_->session.glReady) return;
    // The main loop asks for a frame after every pass, up to 140 times a second at fast speed at night. The
    // clock in the info bar moves smoothly at 20 frames a second; more would spend whole cores of a software
    // renderer. Scrolling, building and clicks present at once, uncounted.
    if (frameTimer_.isValid() && frameTimer_.elapsed() < kFrameIntervalMs) return;
    frameTimer_.start();
    mainWindow_->RedrawSelection();
}

void FrontendQt::RoomInfoClosed() {
    if (mainWindow_ && game_->session.glReady) mainWindow_->RoomInfoClosed();
}

void FrontendQt::MinimapChanged(bool gridChanged) {
    if (mainWindow_ && game_->session.glReady) mainWindow_->RefreshSmallMap(gridChanged);
}

void FrontendQt::SetSpeedControls(int level) {
    if (mainWindow_) mainWindow_->SetSpeedControls(level);
}

void FrontendQt::BuildMenuChanged() {
    if (mainWindow_) mainWindow_->RebuildBuildMenu();
}

void FrontendQt::SetPlayFieldCursor(PlayFieldCursor cursor) {
    if (mainWindow_) mainWindow_->SetPlayFieldCursor(cursor);
}

void FrontendQt::SetPreviewBlink(bool running) {
    if (mainWindow_) mainWindow_->SetPreviewBlink(running);
}

void FrontendQt::RedrawPlacementPreview() {
    if (mainWindow_ && game_->session.glReady) mainWindow_->RedrawSelection();
}

void FrontendQt::RedrawDemolishHover() {
    if (mainWindow_ && game_->session.glReady) mainWindow_->RedrawSelection();
}

void FrontendQt::FocusMainWindow() {
    if (mainWindow_ && mainWindow_->isVisible()) mainWindow_->FocusPlayField();
}

void FrontendQt::LoadLandscape(const std::string& setName) {
    if (!mainWindow_ || !game_->session.glReady) return;
    mainWindow_->Surface().LoadLandscape(*game_, setName);
}

void FrontendQt::RunStarInspectionWindow() {
    FrmSternePruefer window(*game_, mainWindow_);
    window.Run();
}

// The kitchen's room information orders food.
void FrontendQt::EventLogChanged() {
    if (eventLog_) eventLog_->EventLogChanged();
}

void FrontendQt::ShowFoodOrderWindow() {
    if (opener_) opener_->Open(GameWindow::FoodOrder);
}

void FrontendQt::PlayGameOver() {
    if (mainWindow_ && game_->session.glReady) mainWindow_->PlayGameOver();
}

void FrontendQt::SetSaveProgress(int value, int maximum) {
    if (mainWindow_) mainWindow_->SetSaveProgress(value, maximum);
}

void FrontendQt::SetGameCommandsEnabled(bool enabled) {
    if (mainWindow_) mainWindow_->SetGameCommandsEnabled(enabled);
}

void FrontendQt::ProcessEvents() {
    QCoreApplication::processEvents();
}

} // namespace velmora
