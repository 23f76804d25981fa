/*
 * Holds the state of the manager window in one ManagerView: text, face picture, the mode of the
 * "Weiter" button and whether the exit button shows. Show fills the view, and the click handlers
 * act on the tag Show stored: moving the tutorial on, closing, or doing nothing. Each click plays
 * the click sound first. ManagerPlacement works out where the window sits relative to the main
 * window.
 */
#include "guidance/manager_form.h"

#include "base/message_style.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "guidance/tutorial.h"

namespace velmora {
namespace {

constexpr int kClickSlot = 8;
const std::string kTutorialTitle = "Tutorial";
const std::string kEndTutorialQuestion = "Soll das Tutorial wirklich beendet werden?";
// The combined style asks a yes/no question with the second button as the default.
constexpr int kEndTutorialStyle = kStyleQuestion + kStyleYesNo + kStyleDefaultButton2;

void Click(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

// The face of a mood; nothing for values beyond the three.
const char* MoodPicture(ManagerMood mood) {
    switch (mood) {
    case ManagerMood::Neutral:
        return kManagerNeutralPicture;
    case ManagerMood::Happy:
        return kManagerHappyPicture;
    case ManagerMood::Sad:
        return kManagerSadPicture;
    }
    // Show skips a null picture, so the face shown before stays.
    return nullptr;
}

} // namespace

void ManagerForm::Show(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) {
    view_.cmdTutExitVisible = showExit;
    view_.txtInfotext = text;
    // Only the three known button values are copied. Any other value leaves the previous tag and
    // enabled state as they were. Locked stores its tag but disables the button.
    switch (button) {
    case ManagerButton::Locked:
    case ManagerButton::NextStep:
    case ManagerButton::Close:
        view_.cmdWeiterTag = button;
        view_.cmdWeiterEnabled = button != ManagerButton::Locked;
        break;
    }
    if (const char* picture = MoodPicture(mood)) view_.moodPicture = picture;
    view_.shown = true;
}

void ManagerForm::Close() {
    view_.shown = false;
}

void ManagerForm::CmdWeiterClick() {
    Click(game_);
    switch (view_.cmdWeiterTag) {
    case ManagerButton::NextStep:
        // The step is raised before the update runs, so the update sees the new step.
        ++game_.tutorialStep;
        if (tutorialUpdate_)
            tutorialUpdate_();
        else
            TutorialUpdate(game_);
        break;
    case ManagerButton::Close:
        Close();
        break;
    case ManagerButton::Locked:
        break;
    }
}

void ManagerForm::CmdTutExitClick() {
    Click(game_);
    // Any answer other than Yes leaves the tutorial running and the window open.
    if (game_.frontend.ShowMessage(kEndTutorialQuestion, kEndTutorialStyle, kTutorialTitle) != kResultYes) return;
    EndTutorial(game_);
    // Also when the game's screen is not this window (the simulator's).
    Close();
}

void ManagerForm::CmdMiniClick() {
    Click(game_);
    Close();
}

ScreenPoint ManagerPlacement(const ScreenRect& mainFrame, const ScreenRect& availableScreen, int width, int height) {
    const int mainBottom = mainFrame.y + mainFrame.height;
    const int x = mainFrame.x + mainFrame.width / 2 - width / 2;
    const int below = mainBottom + kManagerGap;
    const bool roomBelow = below + height <= availableScreen.y + availableScreen.height;
    // Example: a main frame at x 100, y 50, 1000 by 600, with a 700 by 200 window. x is 100 + 500
    // - 350 = 250, and "below" is 650 + 10 = 660. On a screen 1040 high, 860 fits, so y = 660;
    // otherwise y = 650 - 10 - 200 = 440.
    return {x, roomBelow ? below : mainBottom - kManagerGap - height};
}

} // namespace velmora
