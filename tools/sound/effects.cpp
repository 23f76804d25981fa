// The full list of effect recipes.
#include "effects.h"

namespace velmora::sound {

const std::vector<EffectRecipe>& EffectRecipes() {
    static const std::vector<EffectRecipe> recipes = [] {
        std::vector<EffectRecipe> all = InterfaceRecipes();
        for (EffectRecipe& recipe : RoomRecipes())
            all.push_back(recipe);
        return all;
    }();
    return recipes;
}

} // namespace velmora::sound
