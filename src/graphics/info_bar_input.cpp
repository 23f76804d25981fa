/*
 * Turns mouse events over the info bar into game changes and an InfoBarResult that tells the
 * caller what to redraw, which window to open and which slide sound to play. Mouse tries the bar's
 * regions in a fixed priority order, each step answering Next, Stop or ToArrow, while the hover
 * buttons keep their look in state_.hoverStates. The bar's slide offset lives in the game
 * settings: SlideInfoBar starts a timed slide and SlideFrame advances it frame by frame until it
 * ends. A room information panel can slide a hidden bar in and, when it closes, out again.
 */
#include "graphics/info_bar_input.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "graphics/scene_layout.h"
#include "hotel/build_mode.h"

namespace velmora {

namespace {

constexpr double kSlidePan = -0.9;
// A slide of 300 ms plays the sound at its own rate; quicker slides play it faster.
constexpr double kSlideBaseRate = 22050;
constexpr double kSlideRateDuration = 300;
constexpr double kLowestSampleRate = 100;
constexpr int kRoomInfoSlideMs = 100;
constexpr int kArrowSlideMs = 300;

constexpr int kLeftBit = 1;
constexpr int kRightBit = 2;

// The map shows one pixel per cell, floor 100 in its first row.
constexpr int kMapLeft = 42, kMapTop = 201, kMapTopFloor = 100;

constexpr OpenRegion kSmallMap{41, 200, 142, 304};
constexpr OpenRegion kClockAndDate{15, 70, 115, 105};
constexpr OpenRegion kClockFace{15, 70, 50, 105};
constexpr OpenRegion kStars{19, 29, 161, 50};
constexpr OpenRegion kMishaps{14, 149, 131, 182};
constexpr OpenRegion kMapCaption{58, 310, 118, 324};
constexpr OpenRegion kMinimapButton{8, 198, 174, 230};
constexpr OpenRegion kPauseButton{134, 72, 163, 101};
// Regions measured from the play field's bottom edge.
constexpr OpenRegion kTutorialFromBottom{14, -56, 128, -36};
constexpr OpenRegion kArrowFromBottom{165, -34, 178, -22};

const std::string kMapStatus =
    "Klicke auf die Karte, um an den angeklickten Ort zu gelangen. Rechtsklick = Mini-Map öffnen";
const std::string kLockStatus = "Klicke hier, um den gewählten Raum zu sperren.";
const std::string kPanelStatus = "Klicke hier, um diese Information wieder verschwinden zu lassen.";
const std::string kPauseStatus = "Klicke hier, um das Spiel zu pausieren oder um fortzufahren.";

// Adds the field height to both vertical edges: with height 600, kArrowFromBottom becomes 165,
// 566, 178, 578.
OpenRegion FromBottom(const OpenRegion& region, int height) {
    return {region.left, height + region.top, region.right, height + region.bottom};
}

// 7 gives "07" and 12 stays "12", so dates and times read as fixed two-digit fields.
std::string TwoDigits(int value) {
    const std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

// The clock's speeds in turn: pause, slow, normal, fast, pause again.
int32_t NextSpeed(int32_t level) {
    // 0 gives 1, 1 gives 2, 2 gives 3, and 3 or any level out of that range gives 0.
    return level >= 0 && level < 3 ? level + 1 : 0;
}

double SlideRate(int durationMs) {
    // The division is done in double. 300 ms gives 22050; 100 ms gives (2 - 1/3) × 22050 = 36750;
    // 600 ms and longer reach zero or below and take the floor of 100.
    return std::max(kLowestSampleRate, (2 - durationMs / kSlideRateDuration) * kSlideBaseRate);
}

} // namespace

// buttons is positive while a button is pressed or held and negative on a release; Down also holds
// for moves with a button held, which drives map drags, while Press and Release hold only for
// non-move events.
struct InfoBar::MouseEvent {
    int x = 0;
    int y = 0;
    int buttons = 0;
    bool isMove = false;
    bool Press() const { return !isMove && buttons > 0; }
    bool Release() const { return !isMove && buttons < 0; }
    bool Down() const { return buttons > 0; }
    bool In(const OpenRegion& region) const { return region.Contains(x, y); }
};

// Only a result that asks for an action replaces the action and window, so a later step without
// one never erases an earlier request; the flags are combined with OR, and a slide sound is taken
// when present.
void MergeInto(InfoBarResult& into, const InfoBarResult& from) {
    if (from.action != InfoBarAction::None) {
        into.action = from.action;
        into.window = from.window;
    }
    into.handPointer = into.handPointer || from.handPointer;
    into.redrawBar = into.redrawBar || from.redrawBar;
    if (from.slide) into.slide = from.slide;
}

int InfoBar::Offset() const {
    // The offset is kept in the settings: 0 is the fully shown bar, kInfoBarHiddenOffset the fully
    // hidden one, and values between are mid-slide.
    return game_.settings.infobarHidden;
}

void InfoBar::SetOffset(int offset) {
    game_.settings.infobarHidden = static_cast<int16_t>(offset);
}

void InfoBar::Status(const std::string& text) {
    game_.frontend.SetStatusText(text);
}

void InfoBar::Sound(const std::string& name) {
    game_.sound.PlaySound(name, 0, kClickSlot, true);
}

void InfoBar::OpenMinimapWindow(InfoBarResult& r) {
    if (GameBlocked(game_)) return;
    ExitBuildModes(game_);
    r.action = InfoBarAction::OpenWindow;
    r.window = GameWindow::Minimap;
}

const RoomInfoLayout* InfoBar::Panel() const {
    // A panel whose subject the game has dropped counts as none, so the mouse steps and Selection
    // ignore it until RoomInfoClosed clears it.
    return state_.panel && !game_.infoSubject.empty() ? &*state_.panel : nullptr;
}

std::vector<OverlayItem> InfoBar::Layout(const TextWidth& textWidth) const {
    return LayoutInfoBar(game_, state_, field_, textWidth);
}

std::vector<OverlayItem> InfoBar::Selection() const {
    const RoomInfoLayout* panel = Panel();
    return panel ? SelectionItems(game_, panel->panel, field_.height) : std::vector<OverlayItem>{};
}

// ---------------------------------------------------------------- hover

InfoBarResult InfoBar::SetHover(int index, int32_t state) {
    InfoBarResult r;
    // Index 0 and indices out of range are ignored.
    if (index < 1 || index >= static_cast<int>(state_.hoverStates.size())) return r;
    state_.hoverStates[index] = state;
    r.redrawBar = true;
    return r;
}

InfoBarResult InfoBar::ClearHover(int index) {
    InfoBarResult r;
    // An index below 1 clears every button from 1 up; a single index clears only that one. A
    // redraw is asked for only when some button actually changed.
    const int first = index < 1 ? 1 : index;
    const int last = index < 1 ? static_cast<int>(state_.hoverStates.size()) - 1 : index;
    if (last >= static_cast<int>(state_.hoverStates.size())) return r;
    for (int i = first; i <= last; ++i) {
        if (state_.hoverStates[i] != kHoverNormal) r.redrawBar = true;
        state_.hoverStates[i] = kHoverNormal;
    }
    return r;
}

// ---------------------------------------------------------------- slide

InfoBarResult InfoBar::SlideInfoBar(int durationMs) {
    InfoBarResult r;
    state_.hoverStates[static_cast<int>(BarButton::Arrow)] = kHoverNormal;
    // A slide the player started leaves the bar where it ends, so closing a panel does not slide
    // it back.
    state_.autoShown = false;
    // Only a fully shown bar hides; a hidden bar or one mid-slide slides in.
    const bool hiding = Offset() == 0;
    // Sliding out takes the room information with it.
    if (hiding) MergeInto(r, CloseRoomInfo());
    SlideSound sound;
    sound.name = hiding ? "infobar-out.ogg" : "infobar-in.ogg";
    sound.slot = kLongSoundSlot;
    sound.pan = kSlidePan;
    sound.volume = game_.settings.volumeBackground / 100.0;
    sound.sampleRate = SlideRate(durationMs);
    // The sound plays here at once; the returned SlideSound also carries the pan, volume and rate
    // for the caller.
    game_.sound.PlaySound(sound.name, 0, kLongSoundSlot, false);
    slide_ = Slide{game_.clock.TickCount(), durationMs, hiding};
    r.slide = sound;
    r.redrawBar = true;
    return r;
}

bool InfoBar::SlideFrame() {
    if (!slide_) return false;
    // Unsigned subtraction gives the right elapsed time across a wrap of the counter.
    const uint32_t elapsed = game_.clock.TickCount() - slide_->start; // the tick counter may wrap
    // The slide ends when it has no duration, when its time is up, or when more than duration /
    // kSlideFrameMs + 1 frames were drawn; the offset then snaps to its exact end.
    if (slide_->duration <= 0 || elapsed > static_cast<uint32_t>(slide_->duration) ||
        ++slide_->frames > slide_->duration / kSlideFrameMs + 1) {
        SetOffset(slide_->hiding ? kInfoBarHiddenOffset : 0);
        slide_.reset();
        return false;
    }
    // Travel grows in proportion to elapsed time: halfway through, travelled is half of
    // kInfoBarHiddenOffset, so hiding sets that offset and showing sets the remaining half.
    const int travelled =
        ToInt32(static_cast<double>(elapsed) / slide_->duration * static_cast<double>(kInfoBarHiddenOffset));
    SetOffset(slide_->hiding ? travelled : kInfoBarHiddenOffset - travelled);
    return true;
}

// ---------------------------------------------------------------- room information

void InfoBar::DropPanel(InfoBarResult& r) {
    state_.panel.reset();
    r.redrawBar = true;
    // The panel had slid the bar in: it goes out again with the panel.
    if (state_.autoShown) MergeInto(r, SlideInfoBar(kRoomInfoSlideMs));
}

InfoBarResult InfoBar::ShowRoomInfo(const RoomInfoPanel& panel, const TextMetrics& metrics) {
    InfoBarResult r;
    // A food order opens no panel here; an open panel is dropped instead.
    if (panel.action == RoomInfoAction::kOpenFoodOrder) {
        if (state_.panel) DropPanel(r);
        return r;
    }
    state_.panel = LayoutRoomInfo(panel, game_.settings.smallMap != 0, metrics);
    r.redrawBar = true;
    // Only a fully hidden bar slides in, and autoShown is set after SlideInfoBar because that call
    // clears it.
    if (Offset() == kInfoBarHiddenOffset) {
        MergeInto(r, SlideInfoBar(kRoomInfoSlideMs));
        state_.autoShown = true;
    }
    return r;
}

InfoBarResult InfoBar::CloseRoomInfo() {
    // The game forgets the subject first, so RoomInfoClosed finds it empty and drops the panel.
    velmora::CloseRoomInfo(game_);
    return RoomInfoClosed();
}

InfoBarResult InfoBar::RoomInfoClosed() {
    InfoBarResult r;
    // Also called when the game closes the information itself; the panel stays while the game
    // still has a subject.
    if (state_.panel && game_.infoSubject.empty()) DropPanel(r);
    return r;
}

// ---------------------------------------------------------------- mouse

InfoBarResult InfoBar::Mouse(const InfoBarEvent& event, bool& mapDragActive) {
    InfoBarResult r;
    // While the game is blocked the bar ignores the mouse entirely.
    if (GameBlocked(game_)) return r;
    const MouseEvent e{event.x, event.y, event.buttons, event.isMove};
    // The small map is checked first and can end handling; ClockStatus only sets the status line
    // and never ends it.
    if (SmallMap(e, mapDragActive, r) == Flow::Stop) return r;
    ClockStatus(e);
    using Step = Flow (InfoBar::*)(const MouseEvent&, InfoBarResult&);
    // The order is the priority: the lock box comes before the panel area so its strip is handled
    // before a click that would close the panel. Stop ends handling, ToArrow skips the rest of the
    // list, and Next tries the next step.
    static constexpr std::array<Step, 7> kSteps = {&InfoBar::ClockFace,  &InfoBar::Stars,          &InfoBar::Mishaps,
                                                   &InfoBar::MapCaption, &InfoBar::TutorialButton, &InfoBar::LockBox,
                                                   &InfoBar::PanelArea};
    for (Step step : kSteps) {
        const Flow flow = (this->*step)(e, r);
        if (flow == Flow::Stop) return r;
        if (flow == Flow::ToArrow) break;
    }
    // Arrow, minimap button and pause button run after the list on Next and ToArrow alike, so each
    // can clear its hover look.
    if (Arrow(e, r) == Flow::Stop) return r;
    if (MinimapButton(e, r) == Flow::Stop) return r;
    PauseButton(e, r);
    return r;
}

InfoBar::Flow InfoBar::SmallMap(const MouseEvent& e, bool& mapDragActive, InfoBarResult& r) {
    // Only while the small map is shown.
    if (game_.settings.smallMap == 0 || !e.In(kSmallMap)) return Flow::Next;
    r.handPointer = true;
    // A right press opens the minimap window without arming a drag.
    if (e.Press() && (e.buttons & kRightBit)) {
        r.action = InfoBarAction::OpenWindow;
        r.window = GameWindow::Minimap;
        return Flow::Stop;
    }
    // Any press or release in the map arms the drag flag, which the caller keeps between events; a
    // held left button then moves the view on presses and moves alike.
    if (!e.isMove) mapDragActive = true;
    Status(kMapStatus);
    if (e.Down() && (e.buttons & kLeftBit) && mapDragActive) {
        // The clicked cell comes to the middle of the play field.
        game_.viewColumn = Clamp16((e.x - kMapLeft) - field_.VisibleColumns() / 2);
        game_.viewFloor = Clamp16((kMapTopFloor - field_.VisibleFloors() / 2) - (e.y - kMapTop));
        ClampSceneView(game_, field_.width, field_.height);
        game_.frontend.RenderScene(true);
        return Flow::Stop;
    }
    return Flow::Next;
}

void InfoBar::ClockStatus(const MouseEvent& e) {
    // Only moves over the clock or the date show the date.
    if (!e.isMove || !e.In(kClockAndDate)) return;
    const GameState& s = game_.state;
    Status("Aktuelles Datum: " + TwoDigits(s.gameDay) + "." + TwoDigits(s.gameMonth) + "." +
           std::to_string(s.gameYear) + ", " + TwoDigits(s.gameHour) + ":" + TwoDigits(s.gameMinute));
}

InfoBar::Flow InfoBar::ClockFace(const MouseEvent& e, InfoBarResult& r) {
    if (!e.In(kClockFace)) return Flow::Next;
    r.handPointer = true;
    // A move over the face only shows the hand; the date status line was already set by
    // ClockStatus.
    if (e.isMove) return Flow::Stop;
    // A right press asks for the speed menu at the mouse, setting the game's suppressCatchUp flag
    // first.
    if (e.Press() && (e.buttons & kRightBit)) {
        game_.state.suppressCatchUp = kTrue;
        r.action = InfoBarAction::SpeedMenuAtMouse;
        return Flow::Stop;
    }
    // The release, not the press, steps the speed, after leaving any build mode.
    if (e.Release()) {
        Sound(kClickSound);
        ExitBuildModes(game_);
        SetSpeed(game_, NextSpeed(game_.state.speedLevel));
    }
    // A left press without a release changes nothing and skips to the arrow.
    return Flow::ToArrow;
}

InfoBar::Flow InfoBar::Stars(const MouseEvent& e, InfoBarResult& r) {
    return AdministrationField(e, r, kStars, "Dein Hotel hat " + std::to_string(game_.state.stars) + " Sterne");
}

InfoBar::Flow InfoBar::Mishaps(const MouseEvent& e, InfoBarResult& r) {
    const int16_t n = game_.state.mishapCount;
    // One mishap reads "Panne", any other count "Pannen".
    return AdministrationField(e, r, kMishaps,
                               "Aktueller Pannenstand: " + std::to_string(n) + " Panne" + (n == 1 ? "" : "n"));
}

// The stars and the mishaps: the hand and their status line over them, the administration on a release.
InfoBar::Flow InfoBar::AdministrationField(const MouseEvent& e, InfoBarResult& r, const OpenRegion& region,
                                           const std::string& status) {
    // A move shows the status line and stops; a release opens the administration window; a press
    // only skips to the arrow.
    if (!e.In(region)) return Flow::Next;
    r.handPointer = true;
    if (e.isMove) {
        Status(status);
        return Flow::Stop;
    }
    if (e.Release()) {
        Sound(kMouseOverSound);
        r.action = InfoBarAction::OpenWindow;
        r.window = GameWindow::Administration;
    }
    return Flow::ToArrow;
}

InfoBar::Flow InfoBar::MapCaption(const MouseEvent& e, InfoBarResult& r) {
    // Only while the small map is shown; OpenMinimapWindow does nothing while the game is blocked.
    if (game_.settings.smallMap == 0 || !e.In(kMapCaption)) return Flow::Next;
    r.handPointer = true;
    if (e.isMove) return Flow::Stop;
    if (e.Release()) {
        Sound(kClickSound);
        OpenMinimapWindow(r);
    }
    return Flow::ToArrow;
}

InfoBar::Flow InfoBar::TutorialButton(const MouseEvent& e, InfoBarResult& r) {
    // Only while a tutorial step is set; the region is measured from the field's bottom edge.
    if (game_.tutorialStep == 0 || !e.In(FromBottom(kTutorialFromBottom, field_.height))) return Flow::Next;
    r.handPointer = true;
    if (e.isMove) {
        Status("Zeigt das Tutorial an");
        return Flow::Stop;
    }
    if (e.Release()) {
        Sound(kClickSound);
        r.action = InfoBarAction::ShowManager;
    }
    return Flow::ToArrow;
}

// The lock box's strip at the panel's foot. A panel without a lock box keeps the strip to itself: the
// mouse there does nothing at all, so a click meant for a lock box never closes the panel instead.
InfoBar::Flow InfoBar::LockBox(const MouseEvent& e, InfoBarResult& r) {
    const RoomInfoLayout* panel = Panel();
    if (!panel || !e.In(panel->LockRegion())) return Flow::Next;
    if (!panel->panel.lockable) return Flow::Stop;
    r.handPointer = true;
    if (e.isMove) {
        Status(kLockStatus);
        return Flow::Stop;
    }
    if (e.Release()) {
        Sound(kMouseOverSound);
        ToggleRoomLock(game_, panel->panel);
        r.redrawBar = true;
    }
    return Flow::ToArrow;
}

InfoBar::Flow InfoBar::PanelArea(const MouseEvent& e, InfoBarResult& r) {
    // A release anywhere on the panel closes the room information.
    if (!Panel() || !e.In(Panel()->PanelRegion())) return Flow::Next;
    r.handPointer = true;
    if (e.isMove) {
        Status(kPanelStatus);
        return Flow::Stop;
    }
    if (e.Release()) {
        Sound(kClickSound);
        MergeInto(r, CloseRoomInfo());
    }
    return Flow::ToArrow;
}

InfoBar::Flow InfoBar::Arrow(const MouseEvent& e, InfoBarResult& r) {
    // Outside the arrow its hover look is cleared.
    if (!e.In(FromBottom(kArrowFromBottom, field_.height))) {
        MergeInto(r, ClearHover(static_cast<int>(BarButton::Arrow)));
        return Flow::Next;
    }
    const int32_t hover = state_.Hover(BarButton::Arrow);
    // The click sounds on a press while not already pressed, or when the mouse moves onto the
    // arrow with a button held while it still looks normal.
    if (e.Down() && ((e.Press() && hover != kHoverPressed) || (e.isMove && hover == kHoverNormal))) Sound(kClickSound);
    r.handPointer = true;
    if (e.isMove) {
        if (hover == kHoverNormal) MergeInto(r, SetHover(static_cast<int>(BarButton::Arrow), kHoverOver));
        Status(std::string("Klicke hier, um die Infoleiste ") +
               (Offset() == kInfoBarHiddenOffset ? "wieder zu zeigen." : "zu verstecken."));
        return Flow::Stop;
    }
    // A release slides the bar in or out over 300 ms and returns Next, so the remaining buttons
    // still clear their hover looks.
    if (e.Release()) MergeInto(r, SlideInfoBar(kArrowSlideMs));
    return Flow::Next;
}

// A press arms the button, the release after an armed press completes the click and returns true,
// and a move over an idle button lights it; a release without an armed press does nothing.
bool InfoBar::ButtonCycle(const MouseEvent& e, BarButton button, InfoBarResult& r) {
    const int index = static_cast<int>(button);
    const int32_t hover = state_.Hover(button);
    if (hover != kHoverPressed && e.Down()) {
        MergeInto(r, SetHover(index, kHoverPressed));
        return false;
    }
    if (hover == kHoverPressed && e.Release()) {
        MergeInto(r, SetHover(index, kHoverNormal));
        return true;
    }
    if (hover == kHoverNormal && e.isMove) MergeInto(r, SetHover(index, kHoverOver));
    return false;
}

InfoBar::Flow InfoBar::MinimapButton(const MouseEvent& e, InfoBarResult& r) {
    // The button stands in for the small map and only works while the map is hidden.
    if (game_.settings.smallMap != 0 || !e.In(kMinimapButton)) {
        MergeInto(r, ClearHover(static_cast<int>(BarButton::MinimapButton)));
        return Flow::Next;
    }
    r.handPointer = true;
    if (ButtonCycle(e, BarButton::MinimapButton, r)) {
        Sound(kClickSound);
        OpenMinimapWindow(r);
    }
    // The status line comes after the cycle, so a move both lights the button and describes it.
    if (e.isMove) {
        Status("Mini-Map öffnen");
        return Flow::Stop;
    }
    return Flow::Next;
}

void InfoBar::PauseButton(const MouseEvent& e, InfoBarResult& r) {
    // The pause button is the last step, so nothing follows it.
    if (!e.In(kPauseButton)) {
        MergeInto(r, ClearHover(static_cast<int>(BarButton::Pause)));
        return;
    }
    r.handPointer = true;
    if (ButtonCycle(e, BarButton::Pause, r)) {
        Sound(kClickSound);
        TogglePause(game_);
    }
    if (e.isMove) Status(kPauseStatus);
}

} // namespace velmora
