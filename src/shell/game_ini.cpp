/*
 * Game-level INI wrappers that put in the settings file when the caller passes an empty path. They
 * then forward to the base INI functions, which take the file, then the section, then the key.
 */
#include "shell/game_ini.h"

#include "base/ini_file.h"
#include "core/folders.h"

namespace velmora {

namespace {
// A non-empty path is used exactly as given, whether relative or absolute.
std::filesystem::path Resolve(const Folders& folders, const std::filesystem::path& file) {
    return file.empty() ? SettingsFile(folders) : file;
}
} // namespace

std::filesystem::path SettingsFile(const Folders& folders) {
    return folders.dataFolder / "settings.ini";
}

std::string IniRead(const Folders& folders, std::string_view key, std::string_view defaultValue,
                    const std::filesystem::path& file, std::string_view section) {
    return IniRead(Resolve(folders, file), section, key, defaultValue);
}

int16_t IniReadInt(const Folders& folders, std::string_view key, int16_t defaultValue,
                   const std::filesystem::path& file, std::string_view section, bool* ok) {
    // ok is passed on unchanged, so the default null pointer reaches the base reader as it is.
    return IniReadInt(Resolve(folders, file), section, key, defaultValue, ok);
}

bool IniWrite(const Folders& folders, std::string_view key, std::string_view value, const std::filesystem::path& file,
              std::string_view section) {
    return IniWrite(Resolve(folders, file), section, key, value);
}

bool IniWriteInt(const Folders& folders, std::string_view key, int32_t value, const std::filesystem::path& file,
                 std::string_view section) {
    return IniWriteInt(Resolve(folders, file), section, key, value);
}

} // namespace velmora
