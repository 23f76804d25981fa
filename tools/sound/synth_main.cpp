// velmora-synth: renders the game's sound effects into a folder.
//   velmora-synth <folder>          every effect, each under its game file name (the folder is
//                                   emptied first, so it holds exactly the effects)
//   velmora-synth --list            prints the effect names, "loop" after looping ones
#include "audio_file.h"
#include "effects.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace velmora::sound;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-synth <folder> | --list\n");
        return 2;
    }
    const std::string target = argv[1];
    if (target == "--list") {
        for (const EffectRecipe& recipe : EffectRecipes()) {
            std::printf("%s%s\n", recipe.name.c_str(), recipe.loop ? " loop" : "");
        }
        return 0;
    }
    try {
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target);
        for (const EffectRecipe& recipe : EffectRecipes()) {
            const Mono sound = recipe.render();
            WriteSoundFile((std::filesystem::path(target) / recipe.name).string(), sound, 1);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
