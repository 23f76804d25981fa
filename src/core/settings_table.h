// The table of the player's settings: one row per setting with its section and key in "settings.ini", the
// value in memory, the default when loading (also what a fresh `Settings` holds) and the value after a reset.
// Loading, saving and resetting (shell/settings_store.h) and the defaults of a new game all read it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace velmora {

inline constexpr std::string_view kMain = "Velmora";
inline constexpr std::string_view kSound = "Sound";

// How a setting is held in memory and written to the file.
enum class SettingKind {
    Int16,         // a 16-bit number or switch
    Int32,         // a 32-bit number
    Bool,          // read as a number, any non-zero is true; written -1 / 0
    Float,         // read as a 32-bit number, written as the shortest decimal text
    Text,          // the text as it is
    InfobarOffset, // non-zero hides the info bar (kInfoBarHiddenOffset); written -1 / 0
    StartedFlag,   // read like Bool; always written as 1: the program has now run
    UpdatedFlag,   // read like Bool and cleared in the file at once; never written by a save
};

// Load default and reset value that depend on the processor clock (frame skipping): on below
// 1000 MHz, where the load default is 1 and the reset value -1.
inline constexpr int kByProcessor = 1000000;
inline constexpr int kUnchanged = 1000001; // a reset leaves the setting as it is

struct SettingRow {
    std::string_view section;
    std::string_view key;
    SettingKind kind;
    int16_t Settings::*int16 = nullptr;
    int32_t Settings::*int32 = nullptr;
    bool Settings::*flag = nullptr;
    float Settings::*decimal = nullptr;
    std::string Settings::*text = nullptr;
    int loadDefault = 0;
    int resetValue = kUnchanged;
};

// Every setting once, in the order the file is read and written.
std::span<const SettingRow> SettingRows();

// A load default or reset value: kByProcessor becomes slowValue on a slow processor and 0 otherwise.
int ProcessorValue(int value, bool slow, int slowValue);
// What a missing key loads: the row's default, on a slow processor or not.
int LoadDefault(const SettingRow& row, bool slow);

} // namespace velmora
