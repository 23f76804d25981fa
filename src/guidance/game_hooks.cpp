#include "guidance/game_hooks.h"

#include "core/game.h"
#include "guidance/tutorial.h"
#include "persistence/autosave.h"

namespace velmora {
namespace {

// The tutorial keeps its state in the game (tutorialStep and the rest); this object only forwards.
class Tutorial final : public TutorialHooks {
public:
    void Update(Game& game) const override { TutorialUpdate(game); }
    bool AllowsRoom(Game& game, int code) const override { return TutorialAllowsRoom(game, code); }
    void HotelFounded(Game& game) const override { TutorialHotelFounded(game); }
    void FoodOrdered(Game& game) const override { TutorialFoodOrdered(game); }
    void NewHotelDialogOpened(Game& game) const override {
        if (game.tutorialStep == kTutorialNewHotelStep) ShowTutorialManager(game);
    }
    void End(Game& game) const override { EndTutorial(game); }
};

const Tutorial kTutorial;

} // namespace

void InstallGameHooks(Game& game) {
    game.hooks.tutorial = &kTutorial;
    game.hooks.saveAutomaticGame = SaveAutomaticGame;
}

} // namespace velmora
