// Where the game reads and writes: the program folder beside the game and the per-user folders, and
// the run modes chosen from the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace velmora {

struct Folders {
    std::filesystem::path programFolder; // holds Data/ and Readme/
    std::filesystem::path dataFolder;    // per-user settings, log, previews
    std::filesystem::path saveFolder;
    std::filesystem::path musicFolder;
    bool portableMode = false;
    bool linuxMode = false;

    std::filesystem::path DataFile(const std::string& name) const { return programFolder / "Data" / name; }
};

struct CommandLineWords {
    bool portable = false;
    bool linuxCompat = false;
    bool reset = false;
    bool update = false;
    bool noCheck = false;
    bool noSound = false;
};

// The words may stand anywhere in the command line, in any case.
CommandLineWords ParseCommandLineWords(const std::string& commandLine);

// dataFolder: the per-user application-data folder (the XDG data folder), else the documents
// folder, each with "Velmora" appended; else the program folder. "portable" and "linux" use the
// program folder's "portable-settings" instead; "linux" also sets linuxMode.
Folders ChooseFolders(const std::filesystem::path& programFolder, const std::filesystem::path& appDataFolder,
                      const std::filesystem::path& documentsFolder, const CommandLineWords& words);

// Creates the data, save and music folders; an existing folder is no error. Returns the first folder
// that could not be made, with the reason, so that start-up can say so.
struct FolderFailure {
    std::filesystem::path folder;
    std::error_code error;
};
std::optional<FolderFailure> CreateFolders(const Folders& folders);

// The folder of the running program (from /proc/self/exe); the current folder when it can't be read.
std::filesystem::path ExecutableFolder();
// The program folder, which holds Data/ and Readme/: the executable's own folder when it holds Data/
// (the build tree, a portable copy), else ../share/velmora beside it (the installed layout). The game,
// the simulator and the launchers all find it this way.
std::filesystem::path ProgramFolderFor(const std::filesystem::path& executableFolder);
// The per-user data home: $XDG_DATA_HOME, else ~/.local/share; empty when neither can be found.
std::filesystem::path XdgDataHome();

} // namespace velmora
