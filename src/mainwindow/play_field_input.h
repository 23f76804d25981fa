// The play field's input rules: which cell the mouse is over, what clicks, drags, the right button, the
// wheel, the scroll bars and the view keys do in each mode, the placement preview and the demolish
// highlight. The main window forwards its events here as plain numbers (pixels of the play field, y
// downward from its top edge) and carries out what comes back; the scene renderer reads the preview and
// the highlight from here.
#pragma once

#include <cstdint>
#include <optional>

#include "core/frontend.h"
#include "core/hotel_grid.h"
#include "core/input.h"
#include "graphics/info_bar_input.h"
#include "graphics/scene_layout.h"
#include "hotel/room_info.h"

namespace velmora {

class Game;

// Column offset i (from the left) and row offset j (from the bottom) of a pixel of a play field that is
// `height` pixels high. The bottom row is anchored at the bottom edge, exactly as the scene draws it;
// pixels left of or below the field give negative offsets.
struct FieldOffsets {
    int column = 0;
    int row = 0;
    bool operator==(const FieldOffsets&) const = default;
};
FieldOffsets OffsetsAt(int x, int y, int height);
// The cell at those offsets from the view origin (the bottom-left cell shown).
Cell CellAtOffsets(const Game& game, FieldOffsets offsets);

// The keys that act on the view and on the build cursor (the character keys go to the main window's
// commands).
enum class FieldKey { PageUp, PageDown, Home, End, Left, Right, Up, Down, Enter };

// What the window does after a mouse event.
struct PlayFieldReaction {
    std::optional<InfoBarEvent> infoBar;
    bool clearInfoBarHover = false;        // the mouse moved over the grid
    bool popUpBuildMenu = false;           // the "&Bauen    " menu at the mouse
    std::optional<RoomInfoPanel> roomInfo; // a click opened the room information of this panel
    bool roomInfoClosed = false;           // a click on nothing closed it
};

// The placement preview of build mode: the room's graphic at the cell, covered by a green rectangle
// where the room fits and a red one where it does not, blinking between the opacities 0.1 and 0.6.
struct PlacementPreview {
    bool visible = false;
    Cell cell;      // top-left cell of the room
    int width = 1;  // in cells, from the cell to the right
    int height = 1; // in cells, from the cell downwards
    int graphic = 0;
    bool fits = false;
    double opacity = 0.1;
};

// The black box over the one cell that a click in demolish mode would clear.
struct DemolishHighlight {
    bool visible = false;
    Cell cell;
    static constexpr double kOpacity = 0.4;
};

// The pointer the play field shows: a picture of the main window's image list when the pointer style is
// custom, the system's ordinary pointer otherwise.
struct PlayFieldPointer {
    PlayFieldCursor picture = PlayFieldCursor::Normal;
    bool custom = false;
    PlayFieldCursor Shown() const { return custom ? picture : PlayFieldCursor::Normal; }
};

// What the preview and the highlight draw over the scene's frame in a play field `baseY` pixels high: the
// room's graphic with a green or red box over its cells, or the black box over the cell to demolish.
std::vector<SceneItem> SelectionItems(const Game& game, const PlacementPreview& preview,
                                      const DemolishHighlight& highlight, int baseY);

// The blink of the preview: a triangle wave of 600 ms from the tick counter, as an opacity.
double PreviewOpacity(uint32_t tickCount);

// One per main window. Mouse handlers do nothing while the game is blocked or the program shuts down;
// the keys act on the view in any case.
class PlayFieldInput {
public:
    explicit PlayFieldInput(Game& game) : game_(game) {}

    // The play field's size in pixels; the window passes it on every resize.
    void Resize(int width, int height);
    // Where the info bar lies over the field's left edge: its slide offset (0 shown, -164 slid out), or
    // nothing while no info bar is drawn, so that the whole field belongs to the grid.
    void SetInfoBarOffset(std::optional<int> offset) { infoBarOffset_ = offset; }

    PlayFieldReaction MouseDown(int x, int y, MouseButton button);
    // heldButtons: the button bits held during the movement (1 left, 2 right).
    PlayFieldReaction MouseMove(int x, int y, int heldButtons);
    PlayFieldReaction MouseUp(int x, int y, MouseButton button);
    // The signed wheel delta of one message (120 per notch away from the user).
    void Wheel(int delta);
    void KeyDown(FieldKey key);
    // The scroll bars HScroll1 and VScroll1 were moved to these values.
    void ScrollBarsChanged(int column, int floor);
    // tmrFadeInOut, every 15 ms while build mode is on.
    void BlinkTimer();
    // Closes the room information; true when one was shown, so the info bar takes it away.
    bool FocusLost();
    // The info bar shows the hand where the mouse is over one of its buttons or fields.
    void InfoBarWantsHand();

    PlacementPreview Preview() const;
    DemolishHighlight Highlight() const;
    PlayFieldPointer Pointer() const { return pointer_; }
    FieldOffsets HoverOffsets() const { return hover_; }
    Cell HoverCell() const { return CellAtOffsets(game_, hover_); }
    // A press or release on the info bar's small map starts or ends moving the view with it; every press
    // and release on the play field ends it first.
    bool mapDragActive = false;

private:
    struct ModeSeen {
        bool build = false;
        bool demolish = false;
        bool operator==(const ModeSeen&) const = default;
    };

    bool Ignored() const;
    bool OverInfoBar(int x, int y) const;
    InfoBarEvent BarEvent(int x, int y, int buttons, bool isMove) const;
    void NoticeModeChange();
    void SetPointer(PlayFieldCursor picture, bool custom);
    void Hover(int x, int y);
    void ClickWithoutMode(Cell cell, MouseButton button, PlayFieldReaction& reaction);
    void FinishDrag();
    void DragBuild(Cell low, Cell high);
    void DragDemolish(Cell low, Cell high);
    void UpdatePreview();
    void HighlightDemolish(Cell cell, bool force);
    void ScrollView(long long column, long long floor);
    void MoveBuildCursor(FieldKey key);
    int VisibleColumns() const;
    int VisibleFloors() const;

    Game& game_;
    int width_ = 0;
    int height_ = 0;
    std::optional<int> infoBarOffset_;
    FieldOffsets hover_;
    bool barDrag_ = false;      // the button went down over the info bar: the drag is the bar's
    bool keyboardMove_ = false; // the last input moved the build cursor by key
    ModeSeen modeSeen_;
    PlayFieldPointer pointer_;
    bool pointerKnown_ = false;
    PlacementPreview preview_;
    std::optional<Cell> highlighted_;
};

} // namespace velmora
