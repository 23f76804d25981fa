// velmora-sim: the game without a window. Founds a hotel, runs scripted player commands and game
// days at full speed with a fixed seed, and prints a JSON summary.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "core/folders.h"
#include "sim/sim_json.h"
#include "sim/sim_options.h"
#include "sim/sim_player.h"
#include "sim/sim_script.h"

namespace {

// Returns 0 on success and 2 on a bad command line, a missing room catalogue, an unreadable script
// or any error while playing. The usage text is appended only for command-line errors.
int Run(const std::vector<std::string>& args) {
    using namespace velmora::sim;
    Options options;
    try {
        options = ParseOptions(args);
    } catch (const std::exception& error) {
        std::cerr << "velmora-sim: " << error.what() << "\n" << Usage();
        return 2;
    }
    // Without --data, the program folder is derived from the simulator's own folder.
    if (options.dataDir.empty()) options.dataDir = velmora::ProgramFolderFor(velmora::ExecutableFolder());
    // Checked up front, so a wrong folder fails with a plain message before any game state is
    // built.
    if (!std::filesystem::exists(options.dataDir / "Data" / "rooms.cfg")) {
        std::cerr << "velmora-sim: no room catalogue at " << (options.dataDir / "Data" / "rooms.cfg") << "\n";
        return 2;
    }
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::cerr << "velmora-sim: cannot read script " << options.script << "\n";
            return 2;
        }
    }

    // The clock starts before the Player is made, so the timing includes founding or loading.
    const auto started = std::chrono::steady_clock::now();
    Player player(options);
    int64_t firstMoment = 0;
    try {
        if (options.load.empty())
            player.Found(options);
        else
            player.Load(options.load);
        // Read after founding or loading, so the day count covers only the script and the run
        // days.
        firstMoment = player.GameMoment();
        if (script.is_open()) RunScript(player, script);
        player.RunDays(options.days);
        if (!options.save.empty()) player.Save(options.save);
    } catch (const std::exception& error) {
        // The script name is prefixed because the error may come from a script command.
        std::cerr << "velmora-sim: " << (options.script.empty() ? "" : options.script.string() + ": ") << error.what()
                  << "\n";
        return 2;
    }
    if (options.timing) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Game moments count minutes, 1440 to a day: 2880 moments give "2.0" game days.
        const double days = (player.GameMoment() - firstMoment) / 1440.0;
        std::fprintf(
            stderr, "ticks: %llu, game days: %.1f, seconds: %.3f, ticks per second: %.0f, game days per second: %.1f\n",
            static_cast<unsigned long long>(player.ticksRun()), days, seconds,
            seconds > 0 ? player.ticksRun() / seconds : 0.0, seconds > 0 ? days / seconds : 0.0);
    }
    std::cout << Summary(player.game(), player.frontend(), options.log);
    return 0;
}

} // namespace

// Catches anything Run lets escape, such as an error while writing the summary, and maps it to
// exit code 2.
int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "velmora-sim: " << error.what() << "\n";
        return 2;
    }
}
