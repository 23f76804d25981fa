// The game's INI calls: an empty file name means the player's "settings.ini" in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

struct Folders;

// Always dataFolder / "settings.ini"; it depends only on the folders passed in.
std::filesystem::path SettingsFile(const Folders& folders);
// Here the key comes before the default value and the section comes last, defaulting to "Velmora";
// the base reader takes the section first.
std::string IniRead(const Folders& folders, std::string_view key, std::string_view defaultValue,
                    const std::filesystem::path& file = {}, std::string_view section = "Velmora");
// Returns int16_t; ok, when given, is handed on to the base reader.
int16_t IniReadInt(const Folders& folders, std::string_view key, int16_t defaultValue,
                   const std::filesystem::path& file = {}, std::string_view section = "Velmora", bool* ok = nullptr);
bool IniWrite(const Folders& folders, std::string_view key, std::string_view value,
              const std::filesystem::path& file = {}, std::string_view section = "Velmora");
bool IniWriteInt(const Folders& folders, std::string_view key, int32_t value, const std::filesystem::path& file = {},
                 std::string_view section = "Velmora");

} // namespace velmora
