#include "mainwindow/play_field_input.h"

#include <algorithm>
#include <limits>

#include "base/numeric.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "hotel/build_mode.h"
#include "hotel/construction.h"
#include "hotel/drag.h"
#include "hotel/play_field.h"
#include "mainwindow/main_window_commands.h"

namespace velmora {

namespace {

constexpr int kWheelNotch = 120;

// The info bar covers the field's left edge up to this x (relative to the bar), between the top margin
// and the bottom margin.
constexpr int kInfoBarRight = 187;
constexpr int kInfoBarTop = 14;
constexpr int kInfoBarBottomMargin = 20;

// The preview blinks in 20 steps of 30 ms, up and down: 600 ms for a whole blink.
constexpr uint32_t kBlinkStepMs = 30;
constexpr uint32_t kBlinkSteps = 20;
constexpr double kPreviewLowestOpacity = 0.1;

long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Offsets far outside the field stay far outside without overflowing what is added to them.
int OffsetFrom(long long value) {
    constexpr long long kLimit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// The first column (or floor) of a drag's grid of rooms that lies inside the grid: clipping the drag must
// not shift the rooms that are inside.
int FirstStepInside(int start, int lowest, int step) {
    if (start >= lowest) return start;
    return start + static_cast<int>((lowest - start + step - 1) / step) * step;
}

bool ModeOn(const BuildMode& mode) {
    return mode.buildFlag || mode.demolishFlag;
}

} // namespace

FieldOffsets OffsetsAt(int x, int y, int height) {
    // A pixel row belongs to row j when it lies between the row's top edge height - 40 (j + 1) and the
    // top edge of the row below.
    return {OffsetFrom(FloorDiv(x, kCellWidth)),
            OffsetFrom(FloorDiv(static_cast<long long>(height) - 1 - y, kCellHeight))};
}

Cell CellAtOffsets(const Game& game, FieldOffsets offsets) {
    return {game.viewFloor + offsets.row, game.viewColumn + offsets.column};
}

double PreviewOpacity(uint32_t tickCount) {
    uint32_t t = (tickCount / kBlinkStepMs) % kBlinkSteps;
    if (t > kBlinkSteps / 2) t = kBlinkSteps - t;
    return t / static_cast<double>(kBlinkSteps) + kPreviewLowestOpacity;
}

// ---------------------------------------------------------------- state

void PlayFieldInput::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

int PlayFieldInput::VisibleColumns() const {
    return width_ / kCellWidth;
}

int PlayFieldInput::VisibleFloors() const {
    return height_ / kCellHeight;
}

bool PlayFieldInput::Ignored() const {
    return GameBlocked(game_) || game_.session.shutdownInProgress;
}

bool PlayFieldInput::OverInfoBar(int x, int y) const {
    if (!infoBarOffset_) return false;
    return x - *infoBarOffset_ < kInfoBarRight && y >= kInfoBarTop && y < height_ - kInfoBarBottomMargin;
}

InfoBarEvent PlayFieldInput::BarEvent(int x, int y, int buttons, bool isMove) const {
    return {x - infoBarOffset_.value_or(0), y, buttons, isMove};
}

// Entering or leaving a mode sets the play field's pointer elsewhere, and a fresh mode highlights anew.
void PlayFieldInput::NoticeModeChange() {
    const ModeSeen now{game_.build.buildFlag, game_.build.demolishFlag};
    if (now == modeSeen_) return;
    modeSeen_ = now;
    pointerKnown_ = false;
    highlighted_.reset();
}

void PlayFieldInput::SetPointer(PlayFieldCursor picture, bool custom) {
    const PlayFieldPointer next{picture, custom};
    // Setting the pointer loads its picture: only a change reaches the window.
    const bool changed = !pointerKnown_ || next.Shown() != pointer_.Shown();
    pointer_ = next;
    pointerKnown_ = true;
    if (changed) game_.frontend.SetPlayFieldCursor(next.Shown());
}

void PlayFieldInput::InfoBarWantsHand() {
    SetPointer(pointer_.picture, true);
}

void PlayFieldInput::Hover(int x, int y) {
    hover_ = OffsetsAt(x, y, height_);
}

// ---------------------------------------------------------------- mouse

PlayFieldReaction PlayFieldInput::MouseDown(int x, int y, MouseButton button) {
    PlayFieldReaction reaction;
    if (Ignored()) return reaction;
    NoticeModeChange();
    mapDragActive = false;
    Hover(x, y);
    barDrag_ = OverInfoBar(x, y);
    if (barDrag_) {
        reaction.infoBar = BarEvent(x, y, static_cast<int>(button), false);
        return reaction;
    }
    const Cell cell = HoverCell();
    BuildMode& mode = game_.build;
    if (!ModeOn(mode)) {
        ClickWithoutMode(cell, button, reaction);
    } else if (button == MouseButton::Left) {
        mode.pressedCell = mode.dragCell = cell;
    } else if (button == MouseButton::Right) {
        game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
        ExitBuildModes(game_);
    }
    return reaction;
}

void PlayFieldInput::ClickWithoutMode(Cell cell, MouseButton button, PlayFieldReaction& reaction) {
    if (button == MouseButton::Right) {
        // At 11:00 sharp the guests check in: no building then.
        if (IsCheckInMoment(game_.state)) return;
        game_.state.suppressCatchUp = kTrue;
        reaction.popUpBuildMenu = true;
    } else if (button == MouseButton::Left) {
        reaction.roomInfo = ClickPlayFieldCell(game_, cell);
        reaction.roomInfoClosed = !reaction.roomInfo;
    }
}

PlayFieldReaction PlayFieldInput::MouseMove(int x, int y, int heldButtons) {
    PlayFieldReaction reaction;
    if (Ignored()) return reaction;
    NoticeModeChange();
    // Moving the view by key makes the window report a movement the player did not make.
    if (keyboardMove_) {
        keyboardMove_ = false;
        return reaction;
    }
    Hover(x, y);
    if (barDrag_ || OverInfoBar(x, y)) {
        SetPointer(PlayFieldCursor::Hand, false);
        reaction.infoBar = BarEvent(x, y, heldButtons, true);
        return reaction;
    }
    reaction.clearInfoBarHover = true;
    const Cell cell = HoverCell();
    BuildMode& mode = game_.build;
    if (!ModeOn(mode)) {
        // The normal pointer is the ordinary arrow, so cells that open the room information show the hand.
        const bool clickable = ClickShowsRoomInfo(game_, cell);
        SetPointer(clickable ? PlayFieldCursor::Hand : PlayFieldCursor::Normal, clickable);
        return reaction;
    }
    if (heldButtons & static_cast<int>(MouseButton::Left)) {
        mode.dragCell = cell;
        if (mode.pressedCell == kNoCell) mode.pressedCell = cell;
    }
    if (mode.demolishFlag) {
        SetPointer(PlayFieldCursor::Demolish, true);
        HighlightDemolish(cell, false);
    } else {
        const bool dragging = mode.pressedCell != kNoCell && mode.pressedCell != mode.dragCell;
        SetPointer(PlayFieldCursor::Build, dragging);
        UpdatePreview();
    }
    return reaction;
}

PlayFieldReaction PlayFieldInput::MouseUp(int x, int y, MouseButton button) {
    PlayFieldReaction reaction;
    if (Ignored()) return reaction;
    NoticeModeChange();
    mapDragActive = false;
    BuildMode& mode = game_.build;
    if (barDrag_ || (mode.pressedCell == kNoCell && OverInfoBar(x, y))) {
        barDrag_ = false;
        SetPointer(PlayFieldCursor::Hand, false);
        reaction.infoBar = BarEvent(x, y, -static_cast<int>(button), false);
        return reaction;
    }
    if (button == MouseButton::Left && ModeOn(mode) && mode.pressedCell != kNoCell && mode.dragCell != kNoCell) {
        FinishDrag();
        NoticeModeChange(); // the drag may have ended the mode
    } else {
        mode.pressedCell = mode.dragCell = kNoCell;
        game_.frontend.RefreshFrame();
    }
    if (mode.buildFlag) SetPointer(PlayFieldCursor::Build, false);
    if (mode.demolishFlag) {
        SetPointer(PlayFieldCursor::Demolish, true);
        HighlightDemolish(HoverCell(), true);
    }
    return reaction;
}

// ---------------------------------------------------------------- drags

// A click is a one-cell drag. The rectangle is clipped to the grid first: the mouse may leave the play
// field while the button is held.
void PlayFieldInput::FinishDrag() {
    const BuildMode& mode = game_.build;
    const Cell a = mode.pressedCell, b = mode.dragCell;
    const Cell low{std::min(a.floor, b.floor), std::min(a.column, b.column)};
    const Cell high{std::max(a.floor, b.floor), std::max(a.column, b.column)};
    if (mode.buildFlag)
        DragBuild(low, high);
    else
        DragDemolish(low, high);
}

void PlayFieldInput::DragBuild(Cell low, Cell high) {
    const BuildDescription& room = game_.build.description;
    const Cell pressed = game_.build.pressedCell;
    const Cell first{FirstStepInside(low.floor, kMinFloor, std::max(1, room.height)),
                     FirstStepInside(low.column, kMinColumn, std::max(1, room.width))};
    const Cell last{std::min(high.floor, kMaxFloor), std::min(high.column, kMaxColumn)};
    // Wholly outside the grid: the one refused placement of the cell that was clicked.
    if (first.floor > last.floor || first.column > last.column)
        ApplyDrag(game_, pressed, pressed);
    else
        ApplyDrag(game_, first, last);
}

void PlayFieldInput::DragDemolish(Cell low, Cell high) {
    // Demolishing clips columns left of the plot to column 1: cells of columns -1 and 0 must not reach it.
    const Cell first{std::max(low.floor, kMinFloor), std::max(low.column, 1)};
    const Cell last{std::min(high.floor, kMaxFloor), std::min(high.column, kMaxColumn)};
    if (first.floor <= last.floor && first.column <= last.column) {
        ApplyDrag(game_, first, last);
        return;
    }
    game_.sound.PlaySound(kErrorSound, 0, kEffectSlot, true);
    game_.build.pressedCell = game_.build.dragCell = kNoCell;
    game_.frontend.RenderScene(true);
}

// ---------------------------------------------------------------- preview and highlight

void PlayFieldInput::UpdatePreview() {
    const BuildMode& mode = game_.build;
    if (!mode.buildFlag) return;
    const Cell cell = HoverCell();
    preview_.visible = true;
    preview_.cell = cell;
    preview_.width = mode.description.width;
    preview_.height = mode.description.height;
    preview_.graphic = mode.description.graphic;
    preview_.fits = CanPlaceRoom(game_, cell.floor, cell.column);
    preview_.opacity = PreviewOpacity(game_.clock.TickCount());
    if (game_.session.glReady) game_.frontend.RedrawPlacementPreview();
}

PlacementPreview PlayFieldInput::Preview() const {
    PlacementPreview shown = preview_;
    shown.visible = preview_.visible && game_.build.buildFlag;
    return shown;
}

void PlayFieldInput::HighlightDemolish(Cell cell, bool force) {
    if (!force && highlighted_ == cell) return;
    highlighted_ = cell;
    if (game_.session.glReady) game_.frontend.RedrawDemolishHover();
}

DemolishHighlight PlayFieldInput::Highlight() const {
    DemolishHighlight highlight;
    highlight.visible = game_.build.demolishFlag && highlighted_.has_value();
    if (highlighted_) highlight.cell = *highlighted_;
    return highlight;
}

void PlayFieldInput::BlinkTimer() {
    NoticeModeChange();
    // The blink belongs to build mode alone; a timer left over stops without touching demolish mode.
    if (!game_.build.buildFlag) {
        game_.frontend.SetPreviewBlink(false);
        return;
    }
    UpdatePreview();
}

// ---------------------------------------------------------------- view

void PlayFieldInput::ScrollView(long long column, long long floor) {
    SetSceneView(game_, column, floor, width_, height_);
    game_.frontend.RenderScene(true);
}

void PlayFieldInput::Wheel(int delta) {
    // Only whole notches scroll; a finer wheel's small steps are not added up.
    const int notches = delta / kWheelNotch;
    if (notches == 0) return;
    ScrollView(game_.viewColumn, static_cast<long long>(game_.viewFloor) +
                                     static_cast<long long>(game_.settings.mouseRotationAmount) * notches);
}

void PlayFieldInput::ScrollBarsChanged(int column, int floor) {
    game_.state.suppressCatchUp = kTrue;
    ScrollView(column, floor);
}

void PlayFieldInput::KeyDown(FieldKey key) {
    const long long pageFloors = ScrollRangesFor(width_, height_).floorLargeChange;
    switch (key) {
    case FieldKey::PageUp:
        ScrollView(game_.viewColumn, game_.viewFloor + pageFloors);
        return;
    case FieldKey::PageDown:
        ScrollView(game_.viewColumn, game_.viewFloor - pageFloors);
        return;
    case FieldKey::End:
        ScrollView(game_.viewColumn, kMinFloor);
        return;
    case FieldKey::Home:
        ScrollView(game_.viewColumn, kMaxFloor + 1 - VisibleFloors());
        return;
    case FieldKey::Enter:
        if (game_.build.buildFlag) PlaceRoom(game_);
        return;
    case FieldKey::Left:
    case FieldKey::Right:
    case FieldKey::Up:
    case FieldKey::Down:
        if (game_.build.buildFlag) MoveBuildCursor(key);
        return;
    }
}

// The arrows move the build cursor one cell within the grid's buildable range. When the cursor leaves the
// screen the view jumps so that the cursor sits at its far edge, with the cells ahead of it in sight.
void PlayFieldInput::MoveBuildCursor(FieldKey key) {
    BuildMode& mode = game_.build;
    const bool horizontal = key == FieldKey::Left || key == FieldKey::Right;
    const int step = (key == FieldKey::Left || key == FieldKey::Down) ? -1 : 1;
    const int lowest = horizontal ? 1 : kMinFloor;
    const int highest = horizontal ? kMaxColumn : kMaxFloor;
    int& value = horizontal ? mode.currentCell.column : mode.currentCell.floor;
    if (step < 0 ? value - 1 < lowest : value + 1 > highest) return;
    value += step;

    const int view = horizontal ? game_.viewColumn : game_.viewFloor;
    const int shown = std::max(1, horizontal ? VisibleColumns() : VisibleFloors());
    if (value < view || value >= view + shown) {
        const long long target = step < 0 ? value + 1 - shown : value;
        if (horizontal)
            ScrollView(target, game_.viewFloor);
        else
            ScrollView(game_.viewColumn, target);
    }
    if (horizontal) {
        hover_.column = value - game_.viewColumn;
        if (mode.pressedCell != kNoCell) mode.dragCell.column = value;
    } else {
        hover_.row = value - game_.viewFloor;
        if (mode.pressedCell != kNoCell) mode.dragCell.floor = value;
    }
    keyboardMove_ = true;
}

// ---------------------------------------------------------------- other events

bool PlayFieldInput::FocusLost() {
    return CloseRoomInfo(game_);
}

std::vector<SceneItem> SelectionItems(const Game& game, const PlacementPreview& preview,
                                      const DemolishHighlight& highlight, int baseY) {
    constexpr uint32_t kFits = 0x00FF00, kDoesNotFit = 0xFF0000;
    std::vector<SceneItem> items;
    const auto x = [&](const Cell& cell) { return (cell.column - game.viewColumn) * kCellWidth; };
    const auto y = [&](const Cell& cell) { return baseY + (game.viewFloor - cell.floor - 1) * kCellHeight; };
    if (preview.visible) {
        items.push_back(
            {SceneItem::Kind::Room, static_cast<int16_t>(preview.graphic), x(preview.cell), y(preview.cell)});
        items.push_back({SceneItem::Kind::Box, 0, x(preview.cell), y(preview.cell), 0,
                         static_cast<float>(preview.opacity), preview.fits ? kFits : kDoesNotFit,
                         preview.width * kCellWidth, preview.height * kCellHeight});
    }
    if (highlight.visible)
        items.push_back({SceneItem::Kind::Box, 0, x(highlight.cell), y(highlight.cell), 0,
                         static_cast<float>(DemolishHighlight::kOpacity), 0});
    return items;
}

} // namespace velmora
