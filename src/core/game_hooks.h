// What the rules tell the parts of the game that sit above them, without knowing them: the tutorial
// (guidance/tutorial.h) follows the player's steps and may keep him from building another room than the
// one it asks for, and the month's end writes the automatic savegame (persistence/autosave.h). Whoever
// sets a game up - the game window, the simulator, the tests - installs both with InstallGameHooks
// (guidance/game_hooks.h). Until then the hooks do nothing: the game plays as if no tutorial ran and saves
// nothing by itself.
#pragma once

namespace velmora {

class Game;

class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;
    // The player did something a step may wait for; the step's text shows once the step changed.
    virtual void Update(Game& game) const = 0;
    // The build menu: false (with the manager's request) when the step asks for another room.
    virtual bool AllowsRoom(Game& game, int code) const = 0;
    virtual void HotelFounded(Game& game) const = 0;
    virtual void FoodOrdered(Game& game) const = 0;
    // The new-hotel dialog opened: the manager's explanation of it comes back while the tutorial asks for a hotel.
    virtual void NewHotelDialogOpened(Game& game) const = 0;
    // A loaded hotel ends a running tutorial.
    virtual void End(Game& game) const = 0;
};

// No tutorial: every room may be built and nothing is said.
class NoTutorial final : public TutorialHooks {
public:
    void Update(Game&) const override {}
    bool AllowsRoom(Game&, int) const override { return true; }
    void HotelFounded(Game&) const override {}
    void FoodOrdered(Game&) const override {}
    void NewHotelDialogOpened(Game&) const override {}
    void End(Game&) const override {}
};
inline const NoTutorial kNoTutorial;

struct GameHooks {
    const TutorialHooks* tutorial = &kNoTutorial;
    // Writes the automatic savegame; true when it was written.
    bool (*saveAutomaticGame)(Game& game) = [](Game&) { return false; };
};

} // namespace velmora
