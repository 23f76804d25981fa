/*
 * Holds the data of the three launchers and turns one of them into a command: LauncherFor picks
 * the entry, PlanLaunch resolves its target against the launcher's folder and appends the split
 * parameters, and VersionText answers --version. A document target is not run itself but handed to
 * the desktop opener as its first argument.
 */
#include "launchers/launcher_table.h"

#include "core/folders.h"

namespace velmora {

namespace {

// The game reads its command-line words anywhere and in any case (portable settings beside the program;
// safe mode without sound, without the update check and with the settings reset).
constexpr LauncherData kPortable{"velmora",
                                 "PORTABLE",
                                 "Velmora (Portable Mode)",
                                 "Startet den Velmora im Portable-Modus",
                                 LaunchBase::OwnFolder,
                                 LaunchAction::Run};
constexpr LauncherData kSafe{"velmora",
                             "NOSOUND NOCHECK RESET",
                             "Velmora (Safe Mode)",
                             "Startet den Velmora im sicheren Modus",
                             LaunchBase::OwnFolder,
                             LaunchAction::Run};
constexpr LauncherData kReadme{
    "Readme/_Readme.htm",      "", "Readme", "Startet die Readme-Datei", LaunchBase::ProgramFolder,
    LaunchAction::OpenDocument};

} // namespace

// Readme, and any value outside the enum, falls through to the read-me entry.
const LauncherData& LauncherFor(LauncherKind kind) {
    switch (kind) {
    case LauncherKind::Portable:
        return kPortable;
    case LauncherKind::Safe:
        return kSafe;
    case LauncherKind::Readme:
        break;
    }
    return kReadme;
}

std::vector<std::string> SplitParameters(std::string_view parameters) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Runs of blanks give empty words, which are dropped: "A  B " gives "A" and "B".
    while (start < parameters.size()) {
        const std::size_t blank = parameters.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? parameters.size() : blank;
        if (end > start) words.emplace_back(parameters.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

LaunchCommand PlanLaunch(const LauncherData& launcher, const std::filesystem::path& ownFolder) {
    const std::filesystem::path base = launcher.base == LaunchBase::OwnFolder ? ownFolder : ProgramFolderFor(ownFolder);
    const std::filesystem::path target = base / std::filesystem::path(launcher.target);
    LaunchCommand command;
    // For a document, kDesktopOpener is looked up on PATH and receives the document path; the
    // launcher's own parameters follow it.
    if (launcher.action == LaunchAction::OpenDocument) {
        command.program = std::string(kDesktopOpener);
        command.searchPath = true;
        command.arguments.push_back(target.string());
    } else {
        command.program = target;
    }
    for (auto& word : SplitParameters(launcher.parameters))
        command.arguments.push_back(std::move(word));
    return command;
}

std::string VersionText(const LauncherData& launcher) {
    std::string text(launcher.productName);
    text.append(" ").append(kLauncherVersion).append("\n");
    text.append(launcher.description).append("\n");
    return text;
}

} // namespace velmora
