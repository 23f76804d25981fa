// The tutorial: nine steps in which the manager walks a new player through founding a hotel, building
// three single rooms and a kiosk and ordering food. Each step's text shows in the manager's window; the
// game moves the tutorial on where the player does what a step asks.
#pragma once

#include <cstdint>
#include <string>

#include "core/frontend.h"

namespace velmora {

class Game;

constexpr int16_t kTutorialFirstStep = 1;
constexpr int16_t kTutorialNewHotelStep = 2;
constexpr int16_t kTutorialPickSingleRoomStep = 3;
constexpr int16_t kTutorialPlaceSingleRoomsStep = 4;
constexpr int16_t kTutorialPickKioskStep = 5;
constexpr int16_t kTutorialOrderFoodStep = 6;
constexpr int16_t kTutorialWaitForFoodStep = 7;
constexpr int16_t kTutorialFunctionsStep = 8;
constexpr int16_t kTutorialEndStep = 9;

// What the tutorial has the manager say in a step, and what "Weiter" does then.
struct TutorialPage {
    std::string text; // empty: nothing to show
    ManagerButton button = ManagerButton::Locked;
};

// The text of a step as it stands, before the step's own checks (step 4's count of rooms still to build
// comes on top). Steps without a text of their own give an empty page.
TutorialPage TutorialStepPage(int step);

// The menu entry "Tutorial": starts the tutorial; while one runs it does nothing.
void StartTutorial(Game& game);
// Shows the text of a step the game has moved to; run on every pass of the main loop and after each step
// change. Steps 4 and 6 look again on every call until the player has done what they ask.
void TutorialUpdate(Game& game);
// Ends a running tutorial and closes the manager's window.
void EndTutorial(Game& game);
// Shows the manager's window again with the running tutorial's last text (after a notice of the game
// took its place, or after the player hid the window): the info bar's "Tutorial anzeigen". The menu entry
// only ever starts a tutorial (StartTutorial).
void ShowTutorialManager(Game& game);

// The build menu in the tutorial: false (with the manager's request in a message box) when the room is
// not the one the step asks for; picking the asked room moves the tutorial on.
bool TutorialAllowsRoom(Game& game, int code);
// A new hotel has been founded.
void TutorialHotelFounded(Game& game);
// Food has been ordered.
void TutorialFoodOrdered(Game& game);

} // namespace velmora
