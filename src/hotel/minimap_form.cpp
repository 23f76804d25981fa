/*
 * Runs the minimap window. Each handler plays its sound and changes game.minimap or the hotel.
 * Where the overlays or locks changed, it renders the picture again, and ShowPicture then copies
 * the result into the view the window draws. FormLoad must come first: it clears the overlays,
 * builds the palette, pauses the game after noting its speed, and renders; FormUnload brings that
 * speed back, once. loading_ is set only inside FormLoad, and several handlers stay quiet or
 * return early while it is. A right-drag keeps its start in firstCorner_ from press to release,
 * and shpLimiterVisible marks a drag in progress.
 */
#include "hotel/minimap_form.h"

#include "business/speed.h"
#include "core/documents.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "hotel/room_locks.h"

namespace velmora {

namespace {

void PlayUiSound(Game& game, const char* name) {
    game.sound.PlaySound(name, 0, kClickSlot, true);
}
} // namespace

// Renders nothing itself: it only copies what the last render left in game.minimap. Callers that
// changed the grid or an overlay call RenderMinimap before it; a new pictureRevision tells the
// window to reload the picture.
void MinimapForm::ShowPicture() {
    const Minimap& minimap = game_.minimap;
    view_.lblAttrak = minimap.statisticsText;
    view_.chkUnattraktivEnabled = minimap.canMarkUnattractive;
    view_.optSperren = minimap.lockMode == kLock;
    view_.plotEdgeX = MinimapPlotEdgeX(game_.state.landWidth);
    view_.pictureRevision = minimap.pictureRevision;
}

void MinimapForm::FormLoad(PlayFieldSize playField, Rgb background) {
    loading_ = true;
    playField_ = playField;
    Minimap& minimap = game_.minimap;
    view_ = MinimapView{};
    view_.lblSperrInfo = MinimapLockInfoText();
    minimap.lockMode = kLock;
    // The check boxes open unticked, so the overlays they stand for start cleared too; keeping them from the
    // last opening would show marks that no box explains, and ticking a box again would add its code twice.
    minimap.markUnattractive = false;
    minimap.radiusCodes.clear();
    BuildMinimapPalette(minimap.palette, background);
    // Saved before SetSpeed(0) pauses the game, so FormUnload can return to the speed the player
    // had.
    minimap.speedAtOpening = game_.state.speedLevel;
    SetSpeed(game_, 0);
    // smallMapOnly false, so the statistics text and the (now empty) overlays exist before
    // ShowPicture reads them.
    RenderMinimap(game_, false);
    view_.shpPosition = MinimapViewRect(game_, playField_);
    ShowPicture();
    loading_ = false;
}

void MinimapForm::FormUnload() {
    // The button, a double-click and the lost focus can all end here; only the first one restores
    // the focus and the speed.
    if (view_.unloaded) return;
    view_.unloaded = true;
    game_.frontend.FocusMainWindow();
    SetSpeed(game_, game_.minimap.speedAtOpening);
}

void MinimapForm::TabClick(MinimapTab tab) {
    view_.tab = tab;
    // FormLoad does not reset the tab; a click only sounds once loading has finished.
    if (!loading_) PlayUiSound(game_, kClickSound);
}

void MinimapForm::PreviewMouseDown(MouseButton button, PreviewPoint point) {
    PlayUiSound(game_, kClickSound);
    if (button == MouseButton::Left) {
        // A left press jumps the view at once; PreviewMouseMove keeps jumping it while the button
        // stays down.
        view_.shpPosition = CentreViewAt(game_, point, playField_);
    } else if (button == MouseButton::Right) {
        firstCorner_ = point;
        // A right press starts the selection as the single 4 x 4 block under the point.
        view_.shpLimiter = SelectionRect(point, point);
        view_.shpLimiterVisible = true;
    }
}

void MinimapForm::PreviewMouseMove(MouseButton held, PreviewPoint point) {
    // Clamped first, so a drag that leaves the picture still moves the view or the selection along
    // its edge.
    point = ClampToPreview(point);
    if (held == MouseButton::Left) view_.shpPosition = CentreViewAt(game_, point, playField_);
    // Only a drag that began with a right press on the picture, which showed the selection, grows
    // it.
    if (held == MouseButton::Right && view_.shpLimiterVisible) view_.shpLimiter = SelectionRect(firstCorner_, point);
}

void MinimapForm::PreviewMouseUp(MouseButton button, PreviewPoint point) {
    // A left release, or a right release with no selection shown, ends here without locking
    // anything.
    if (button != MouseButton::Right || !view_.shpLimiterVisible) return;
    view_.shpLimiterVisible = false;
    // The release point is clamped like the moves. LockRoomsByDrag renders the picture itself, so
    // ShowPicture only copies the result.
    LockRoomsByDrag(game_, MinimapCellAt(firstCorner_), MinimapCellAt(ClampToPreview(point)), game_.minimap.lockMode);
    ShowPicture();
}

void MinimapForm::PreviewDblClick() {
    // The single click that came before already centred the view, so this only closes the window.
    if (loading_) return;
    PlayUiSound(game_, kClickSound);
    FormUnload();
}

void MinimapForm::OptSperrenClick(bool lock) {
    if (loading_) return;
    PlayUiSound(game_, kMouseOverSound);
    // Only the mode used by the next right-drag changes, so nothing is rendered again.
    game_.minimap.lockMode = lock ? kLock : kUnlock;
    ShowPicture();
}

void MinimapForm::CmdSperrenClick() {
    PlayUiSound(game_, kClickSound);
    // When LockWholeHotel returns false, the picture and the scene stay as they were.
    if (!LockWholeHotel(game_)) return;
    RenderMinimap(game_, false);
    game_.frontend.RenderScene(true);
    ShowPicture();
}

void MinimapForm::CmdEntsperrenClick() {
    PlayUiSound(game_, kClickSound);
    UnlockWholeHotel(game_);
    RenderMinimap(game_, false);
    game_.frontend.RenderScene(true);
    ShowPicture();
}

void MinimapForm::ChkUnattraktivClick(bool ticked) {
    if (loading_) return;
    PlayUiSound(game_, kMouseOverSound);
    view_.chkUnattraktiv = ticked;
    game_.minimap.markUnattractive = ticked;
    RenderMinimap(game_, false);
    ShowPicture();
}

void MinimapForm::ChkAnzeigeClick(int box, bool ticked) {
    // A box number outside kMinimapRadiusBoxes is ignored.
    if (loading_ || box < 0 || box >= static_cast<int>(kMinimapRadiusBoxes.size())) return;
    PlayUiSound(game_, kMouseOverSound);
    view_.chkAnzeige[box] = ticked;
    std::string& codes = game_.minimap.radiusCodes;
    const char code = static_cast<char>(kMinimapRadiusBoxes[box].key);
    // Erasing first means a tick adds the code exactly once and an untick removes it. Ticking the
    // casino box and then the kiosk box gives the casino's code followed by the kiosk's.
    std::erase(codes, code);
    if (ticked) codes.push_back(code);
    RenderMinimap(game_, false);
    ShowPicture();
}

void MinimapForm::LblHilfeClick() {
    PlayUiSound(game_, kMouseOverSound);
    KeyF1();
}

void MinimapForm::KeyF1() {
    OpenHelpPage(game_, "minimap.htm");
}

void MinimapForm::CmdCloseClick() {
    PlayUiSound(game_, kClickSound);
    FormUnload();
}

} // namespace velmora
