// The info bar's behaviour: the mouse over its regions (hover highlights, status texts, clicks), sliding
// it out of view and back with its sound, and the room information panel it carries. The window hands
// it the bar's mouse events, draws Layout() and Selection() after every change and carries out what comes
// back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_window.h"
#include "graphics/info_bar_layout.h"
#include "graphics/room_info_layout.h"
#include "hotel/room_info.h"

namespace velmora {

class Game;

// The slide's sound, already prepared in its slot by the logic: the window sets these attributes on the
// slot's channel and starts it from the beginning. A quick slide plays it faster and higher.
struct SlideSound {
    std::string name;
    int slot = 3;
    double pan = -0.9;
    double volume = 0; // 0 .. 1
    double sampleRate = 22050;
};

// The pause between two frames of a slide.
inline constexpr int kSlideFrameMs = 10;

// What the window does after the bar handled something.
enum class InfoBarAction {
    None,
    OpenWindow,       // open `window` without waiting for it
    ShowManager,      // the manager window of the running tutorial
    SpeedMenuAtMouse, // the speed menu mnuGeschwindigkeitsMenü pops up at the mouse
};

// A mouse event that belongs to the info bar: the window hands it to the bar's own mouse handling.
struct InfoBarEvent {
    int x = 0; // relative to the bar, which slides with its offset
    int y = 0;
    int buttons = 0; // the pressed or held button bits (1 left, 2 right); the released button negated
    bool isMove = false;
};

struct InfoBarResult {
    InfoBarAction action = InfoBarAction::None;
    GameWindow window = GameWindow::Minimap;
    bool handPointer = false; // the play field shows the hand (PlayFieldInput::InfoBarWantsHand)
    bool redrawBar = false;   // a hover state or the panel changed: draw the bar again and present
    // A slide began: the window starts this sound, then draws a frame after every SlideFrame() until it
    // returns false, and draws the bar once more at its end offset.
    std::optional<SlideSound> slide;
};

// One per main window; the slide offset itself is game.settings.infobarHidden, which the settings keep
// between runs.
class InfoBar {
public:
    explicit InfoBar(Game& game) : game_(game) {}

    // The play field's size in pixels; the window passes it on every resize.
    void Resize(int width, int height) { field_ = {width, height}; }
    const InfoBarField& Field() const { return field_; }
    const InfoBarState& State() const { return state_; }
    int Offset() const;

    // One mouse event over the bar, x relative to the bar. mapDragActive is the play field's flag for
    // moving the view with the small map (PlayFieldInput::mapDragActive).
    InfoBarResult Mouse(const InfoBarEvent& event, bool& mapDragActive);

    // The buttons' hover states (SetInfoBarHover, ClearInfoBarHover); clearing below index 1 clears all
    // three. Clearing asks for a redraw only when a state was set.
    InfoBarResult SetHover(int index, int32_t state);
    InfoBarResult ClearHover(int index);

    // Starts sliding the bar in when it is slid out, out when it is shown; durationMs 300 for the key and
    // the arrow, 100 when the room information moves it. Sliding out closes the room information.
    InfoBarResult SlideInfoBar(int durationMs);
    bool Sliding() const { return slide_.has_value(); }
    // The running slide's offset at the clock's tick count now; false (and the end offset set) once the
    // slide has taken its whole duration, or as many frames as it has room for at one every kSlideFrameMs
    // (a tick counter that stands still cannot hold the game in the slide).
    bool SlideFrame();

    // The room information of a click (ShowRoomInfo's panel): its panel goes into the bar, which slides in
    // when it was slid out (and out again when the panel closes). The kitchen's food order window takes an
    // open panel away instead.
    InfoBarResult ShowRoomInfo(const RoomInfoPanel& panel, const TextMetrics& metrics);
    // Closes the room information (its loop fades) and takes the panel out of the bar.
    InfoBarResult CloseRoomInfo();
    // Someone else closed the room information (a key, build mode, the play field losing the focus): the
    // bar lets its panel go and slides out when the panel had slid it in.
    InfoBarResult RoomInfoClosed();

    // The panel shown now, if any: it goes with the subject, whoever cleared that.
    const RoomInfoLayout* Panel() const;
    // infoPanelTop and infoPanelHeight; 0 while no panel is shown.
    int PanelTop() const { return Panel() ? Panel()->top : 0; }
    int PanelHeight() const { return Panel() ? Panel()->height : 0; }

    // What to draw: the bar with its panel (over everything), and the shown room's highlight on the scene
    // (over the scene and its night shade, under the bar).
    std::vector<OverlayItem> Layout(const TextWidth& textWidth) const;
    std::vector<OverlayItem> Selection() const;

private:
    struct Slide {
        uint32_t start = 0;
        int duration = 0;
        bool hiding = false;
        int frames = 0;
    };
    struct MouseEvent;
    enum class Flow { Next, Stop, ToArrow };

    Flow SmallMap(const MouseEvent& e, bool& mapDragActive, InfoBarResult& r);
    void ClockStatus(const MouseEvent& e);
    Flow ClockFace(const MouseEvent& e, InfoBarResult& r);
    Flow Stars(const MouseEvent& e, InfoBarResult& r);
    Flow Mishaps(const MouseEvent& e, InfoBarResult& r);
    Flow AdministrationField(const MouseEvent& e, InfoBarResult& r, const OpenRegion& region,
                             const std::string& status);
    Flow MapCaption(const MouseEvent& e, InfoBarResult& r);
    Flow TutorialButton(const MouseEvent& e, InfoBarResult& r);
    Flow LockBox(const MouseEvent& e, InfoBarResult& r);
    Flow PanelArea(const MouseEvent& e, InfoBarResult& r);
    Flow Arrow(const MouseEvent& e, InfoBarResult& r);
    Flow MinimapButton(const MouseEvent& e, InfoBarResult& r);
    void PauseButton(const MouseEvent& e, InfoBarResult& r);
    // Press, hold and release on one button: true when the release acts.
    bool ButtonCycle(const MouseEvent& e, BarButton button, InfoBarResult& r);

    void Status(const std::string& text);
    void Sound(const std::string& name);
    void OpenMinimapWindow(InfoBarResult& r);
    void DropPanel(InfoBarResult& r);
    void SetOffset(int offset);

    Game& game_;
    InfoBarField field_;
    InfoBarState state_;
    std::optional<Slide> slide_;
};

// Merges what a later step asked for into an earlier result.
void MergeInto(InfoBarResult& into, const InfoBarResult& from);

} // namespace velmora
