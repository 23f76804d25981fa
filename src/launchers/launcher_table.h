// The three launchers beside the game: what each one starts, and how its own folder becomes the program
// and the argument list to start. They share one body and differ only in this data.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class LauncherKind { Portable, Safe, Readme };

// What a launcher's target is found beside: the game sits next to the launchers in the build tree and in
// bin/ alike; the read-me lives in the program folder (share/velmora after installing).
enum class LaunchBase { OwnFolder, ProgramFolder };

// How the target is started: run it, or hand a document to the desktop's viewer for its type.
enum class LaunchAction { Run, OpenDocument };

struct LauncherData {
    std::string_view target;      // relative to the base folder, "/" between the parts
    std::string_view parameters;  // the game's command-line words, separated by blanks; may be empty
    std::string_view productName; // what --version names the launcher
    std::string_view description;
    LaunchBase base;
    LaunchAction action;
};

// The program a launcher starts and its arguments (without the program name itself). searchPath: the
// program is a bare name to look up on PATH, as the desktop's opener is.
struct LaunchCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    bool searchPath = false;
};

inline constexpr std::string_view kLauncherVersion = "1.0.0.0";
// The desktop's "open" action: shows a document in the player's own viewer for its type.
inline constexpr std::string_view kDesktopOpener = "xdg-open";

const LauncherData& LauncherFor(LauncherKind kind);

// The parameters as separate arguments: every word on its own, blanks dropped.
std::vector<std::string> SplitParameters(std::string_view parameters);

// The command that carries out the launcher; ownFolder is the folder of the launcher's executable.
LaunchCommand PlanLaunch(const LauncherData& launcher, const std::filesystem::path& ownFolder);

// The answer to --version: the product name with the version, then the description, one per line.
std::string VersionText(const LauncherData& launcher);

} // namespace velmora
