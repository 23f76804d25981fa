/*
 * Works out where the game reads and writes. Run-mode words are read from the command line, and
 * the folders are chosen from them and from the per-user locations. The per-user folders are then
 * made on disk, and the executable and XDG data home are located. ChooseFolders yields the Folders
 * that CreateFolders expects.
 */
#include "core/folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace velmora {

CommandLineWords ParseCommandLineWords(const std::string& commandLine) {
    std::string lower = commandLine;
    // The whole line is lower-cased once, so each word test below is a plain substring search.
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
    // Portable and linux replace any per-user folder chosen above.
    if (words.portable || words.linuxCompat) {
        folders.portableMode = true;
        folders.dataFolder = programFolder / "portable-settings";
    }
    folders.linuxMode = words.linuxCompat;
    // Save and music derive from the final dataFolder, so in portable mode they lie under
    // portable-settings too.
    folders.saveFolder = folders.dataFolder / "Save";
    folders.musicFolder = folders.dataFolder / "Meine Musik";
    return folders;
}

std::optional<FolderFailure> CreateFolders(const Folders& folders) {
    // The data folder comes first, so a failure there is reported before its subfolders are tried.
    for (const auto& folder : {folders.dataFolder, folders.saveFolder, folders.musicFolder}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // A path that exists but is no directory can pass without an error code, so is_directory
        // checks it; the reason then defaults to not_a_directory.
        if (error || !std::filesystem::is_directory(folder, error))
            return FolderFailure{folder, error ? error : std::make_error_code(std::errc::not_a_directory)};
    }
    return std::nullopt;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // current_path reuses error; when it fails too, the result is an empty path.
    return error ? std::filesystem::current_path(error) : self.parent_path();
}

std::filesystem::path ProgramFolderFor(const std::filesystem::path& executableFolder) {
    std::error_code ignored;
    // For /usr/bin this tries /usr/bin/Data, then /usr/share/velmora/Data.
    if (std::filesystem::is_directory(executableFolder / "Data", ignored)) return executableFolder;
    const auto installed = (executableFolder / ".." / "share" / "velmora").lexically_normal();
    if (std::filesystem::is_directory(installed / "Data", ignored)) return installed;
    // With neither layout found, the executable folder is returned anyway.
    return executableFolder;
}

std::filesystem::path XdgDataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return data; // the XDG rule: a relative value is ignored
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset.
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share";
    return {};
}

} // namespace velmora
