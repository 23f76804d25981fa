// The per-user folders and run modes chosen from the command line.
#pragma once

#include <filesystem>
#include <string>

#include "core/game.h"

namespace velmora {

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

// Creates the data, save and music folders; an existing folder is no error.
void CreateFolders(const Folders& folders);

} // namespace velmora
