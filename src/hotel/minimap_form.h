// The rules of the minimap window frmMinimap ("Mini-Map"): the enlarged picture with the visible area and
// the selection, jumping the view by a click or a drag, locking rooms by a right-drag, lock and unlock all,
// the overlays for unattractive rooms and leisure radii. The window shows what the view holds and the
// picture the game keeps (game.minimap), and forwards the player's actions to the form.
#pragma once

#include <array>
#include <string>

#include "core/input.h"
#include "hotel/minimap.h"

namespace velmora {

class Game;

enum class MinimapTab { Locks, Attractiveness };

inline const std::string kMinimapCaption = "Mini-Map";
inline const std::string kMinimapHint =
    "Klicke auf die Mini-Map, um schnell an einen Ort zu gelangen. Ziehe das gelbe Kästchen, um durch das Hotel zu "
    "streifen. Mit einem Doppelklick gelangst du zum angeklickten Ort und schließt die Mini-Map.";

// Everything the window shows besides the picture itself.
struct MinimapView {
    MinimapTab tab = MinimapTab::Locks;
    bool optSperren = true; // "Sperren" chosen, else "Entsperren"
    bool chkUnattraktiv = false;
    bool chkUnattraktivEnabled = false;
    std::array<bool, 6> chkAnzeige{}; // in the order of kMinimapRadiusBoxes
    std::string lblAttrak;
    std::string lblSperrInfo;
    PreviewRect shpPosition;
    PreviewRect shpLimiter;
    bool shpLimiterVisible = false;
    int plotEdgeX = 0;            // the dotted line at the plot's right edge
    uint32_t pictureRevision = 0; // the picture in game.minimap changed when this did
    // Set once the window has to close; the window closes itself then.
    bool unloaded = false;
};

class MinimapForm {
public:
    explicit MinimapForm(Game& game) : game_(game) {}

    const MinimapView& View() const { return view_; }

    // Opening: lock mode "Sperren", the palette with the play field's background, the game paused whatever
    // the PauseDialogs setting, the overlays cleared as their boxes start unticked, the first render.
    void FormLoad(PlayFieldSize playField, Rgb background);
    // Closing, also by losing the focus: the main window gets the focus and the speed from before returns.
    void FormUnload();

    void TabClick(MinimapTab tab);
    // The mouse on the enlarged picture, in its pixels; a move names the button held (or None).
    void PreviewMouseDown(MouseButton button, PreviewPoint point);
    void PreviewMouseMove(MouseButton held, PreviewPoint point);
    void PreviewMouseUp(MouseButton button, PreviewPoint point);
    // Jumps to the clicked place (the click before it did) and closes the window.
    void PreviewDblClick();

    void OptSperrenClick(bool lock);
    void CmdSperrenClick();
    void CmdEntsperrenClick();
    void ChkUnattraktivClick(bool ticked);
    // A chkAnzeige box, by its place in kMinimapRadiusBoxes.
    void ChkAnzeigeClick(int box, bool ticked);
    // "Hilfe" (with its sound) and F1 open the minimap's help page.
    void LblHilfeClick();
    void KeyF1();
    void CmdCloseClick();

private:
    void ShowPicture();

    Game& game_;
    MinimapView view_;
    PlayFieldSize playField_;
    PreviewPoint firstCorner_;
    bool loading_ = false;
};

} // namespace velmora
