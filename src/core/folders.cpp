#include "core/folders.h"

#include <algorithm>
#include <cctype>

namespace velmora {

CommandLineWords ParseCommandLineWords(const std::string& commandLine) {
    std::string lower = commandLine;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](const char* word) { return lower.find(word) != std::string::npos; };
    CommandLineWords words;
    words.portable = has("portable");
    words.linuxCompat = has("linux");
    words.reset = has("reset");
    words.update = has("update");
    words.noCheck = has("nocheck");
    words.noSound = has("nosound");
    return words;
}

Folders ChooseFolders(const std::filesystem::path& programFolder, const std::filesystem::path& appDataFolder,
                      const std::filesystem::path& documentsFolder, const CommandLineWords& words) {
    Folders folders;
    folders.programFolder = programFolder;
    if (!appDataFolder.empty())
        folders.dataFolder = appDataFolder / "Velmora";
    else if (!documentsFolder.empty())
        folders.dataFolder = documentsFolder / "Velmora";
    else
        folders.dataFolder = programFolder;
    if (words.portable || words.linuxCompat) {
        folders.portableMode = true;
        folders.dataFolder = programFolder / "portable-settings";
    }
    folders.linuxMode = words.linuxCompat;
    folders.saveFolder = folders.dataFolder / "Save";
    folders.musicFolder = folders.dataFolder / "Meine Musik";
    return folders;
}

void CreateFolders(const Folders& folders) {
    std::error_code ignored;
    for (const auto& folder : {folders.dataFolder, folders.saveFolder, folders.musicFolder})
        std::filesystem::create_directories(folder, ignored);
}

} // namespace velmora
