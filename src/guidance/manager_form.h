// The rules of frmManager, the manager character's small shaped window: what it shows (text, face,
// "Weiter", the button that ends the tutorial) and what the player's clicks do. The window wires its
// controls to ManagerForm and shows what its view holds; where it appears is ManagerPlacement.
#pragma once

#include <functional>
#include <string>

#include "core/frontend.h"

namespace velmora {

class Game;

constexpr int kManagerWidth = 700;
constexpr int kManagerHeight = 200;
// The gap between the main window's bottom edge and the manager window.
constexpr int kManagerGap = 10;
// The face pictures in Data/Images, by mood.
inline constexpr const char* kManagerNeutralPicture = "ManagerNeutral.png";
inline constexpr const char* kManagerHappyPicture = "ManagerHappy.png";
inline constexpr const char* kManagerSadPicture = "ManagerSad.png";

struct ManagerView {
    bool shown = false;
    std::string txtInfotext;
    std::string moodPicture = kManagerNeutralPicture; // imgManager, in Data/Images
    bool cmdWeiterEnabled = false;
    ManagerButton cmdWeiterTag = ManagerButton::Locked;
    bool cmdTutExitVisible = false;
};

class ManagerForm {
public:
    explicit ManagerForm(Game& game) : game_(game) {}

    const ManagerView& View() const { return view_; }
    // What runs after "Weiter" has moved the tutorial on a step: TutorialUpdate, unless a test puts its
    // own in its place; an empty function brings TutorialUpdate back.
    void SetTutorialHook(std::function<void()> tutorialUpdate) { tutorialUpdate_ = std::move(tutorialUpdate); }

    // ShowManager: sets the text, the face (moods beyond the three leave it) and the button's mode
    // (other modes leave it), and shows the window.
    void Show(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit);
    void Close();

    // "Weiter" with the tag "NextStep": the next tutorial step; on the welcome notice that is the first.
    void CmdWeiterClick();
    // cmdTutExit: ends the tutorial once the player confirms.
    void CmdTutExitClick();
    // cmdMini, lblMini and picMini: out of the way until the game shows the manager again.
    void CmdMiniClick();

private:
    Game& game_;
    ManagerView view_;
    std::function<void()> tutorialUpdate_;
};

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Top-left corner of a window of the given size: centred horizontally over the main window's frame, and
// kManagerGap below it when the available screen has room for the whole window there; otherwise inside
// the main window, its bottom edge kManagerGap above the main window's bottom edge.
ScreenPoint ManagerPlacement(const ScreenRect& mainFrame, const ScreenRect& availableScreen, int width, int height);

} // namespace velmora
