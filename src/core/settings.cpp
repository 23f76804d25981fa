/*
 * Defines the table of setting rows and hands it out as a span; each builder sets exactly one
 * member pointer per row. LoadDefault resolves the processor-dependent default through
 * ProcessorValue with a slow value of 1. The Settings constructor walks the table and stores each
 * row's fast-processor load default in its field.
 */
#include "core/settings_table.h"

#include "base/numeric.h"

namespace velmora {
namespace {

// A 16-bit row. Leaving out resetValue gives kUnchanged, so a reset keeps the setting as it is, as
// with CompressMusic.
constexpr SettingRow Number(std::string_view section, std::string_view key, int16_t Settings::*member, int loadDefault,
                            int resetValue = kUnchanged) {
    return {.section = section,
            .key = key,
            .kind = SettingKind::Int16,
            .int16 = member,
            .loadDefault = loadDefault,
            .resetValue = resetValue};
}
// A switch row. Load default and section fall back to 0 and kMain, and resetValue stays at the
// row's kUnchanged, so a reset never touches it.
constexpr SettingRow Switch(std::string_view key, SettingKind kind, bool Settings::*member, int loadDefault = 0,
                            std::string_view section = kMain) {
    return {.section = section, .key = key, .kind = kind, .flag = member, .loadDefault = loadDefault};
}
// A float row whose single integer serves as both load default and reset value, e.g. 8805 becomes
// 8805.0 for LogfileWidth.
constexpr SettingRow Decimal(std::string_view key, float Settings::*member, int defaultValue) {
    return {.section = kMain,
            .key = key,
            .kind = SettingKind::Float,
            .decimal = member,
            .loadDefault = defaultValue,
            .resetValue = defaultValue};
}

// Every setting once, in the order the file is read and written: section, key, the value in memory,
// the default when loading, the value after a reset.
constexpr SettingRow kSettings[] = {
    Number(kMain, "ShowIntro", &Settings::showIntro, 0, 0),
    Number(kMain, "Update", &Settings::updateCheck, 0, 0),
    Number(kMain, "AutoBestell", &Settings::autoOrder, 0, 0),
    Number(kMain, "PauseDialogs", &Settings::pauseDialogs, 1, kTrue),
    Number(kMain, "SmallMap", &Settings::smallMap, 1, kTrue),
    Number(kMain, "OnlyPeak", &Settings::onlyPeak, 1, kTrue),
    Number(kMain, "Frameskipping", &Settings::frameSkipping, kByProcessor, kByProcessor),
    Number(kMain, "MouseRotationAmount", &Settings::mouseRotationAmount, 2, 2),
    {.section = kMain, .key = "InfobarHidden", .kind = SettingKind::InfobarOffset, .int16 = &Settings::infobarHidden},
    Number(kSound, "Volume.Modules", &Settings::volumeModules, 50, 50),
    Number(kSound, "Volume.Streams", &Settings::volumeStreams, 50, 50),
    Number(kSound, "Volume.Background", &Settings::volumeBackground, 40, 40),
    Number(kSound, "Volume.Clicks", &Settings::volumeClicks, 40, 40),
    Number(kSound, "Volume.Other", &Settings::volumeOther, 75, 75),
    {.section = kSound, .key = "CurrentSong", .kind = SettingKind::Int32, .int32 = &Settings::currentSong},
    Switch("MusicState", SettingKind::Bool, &Settings::musicState, 1, kSound),
    Number(kSound, "CompressMusic", &Settings::compressMusic, 1),
    Number(kMain, "AutoSave", &Settings::autoSave, 1, kTrue),
    Number(kMain, "KillLog", &Settings::killLog, 1, 0),
    Number(kMain, "SavePreview", &Settings::savePreview, 0, 0),
    {.section = kMain, .key = "LastSavegameFile", .kind = SettingKind::Text, .text = &Settings::lastSavegameFile},
    Switch("AppStarted", SettingKind::StartedFlag, &Settings::appStarted),
    Switch("Updated", SettingKind::UpdatedFlag, &Settings::justUpdated),
    Decimal("LogfileWidth", &Settings::logfileWidth, 8805),
    Decimal("LogfileHeight", &Settings::logfileHeight, 6405),
};

} // namespace

std::span<const SettingRow> SettingRows() {
    return kSettings;
}

int ProcessorValue(int value, bool slow, int slowValue) {
    // Only the marker is replaced. Frameskipping's kByProcessor gives 0 on a fast processor and
    // slowValue on a slow one; any other value, such as 50, passes through.
    return value == kByProcessor ? (slow ? slowValue : 0) : value;
}

int LoadDefault(const SettingRow& row, bool slow) {
    // A missing key loads 1 for Frameskipping on a slow processor.
    return ProcessorValue(row.loadDefault, slow, 1);
}

Settings::Settings() {
    // What a fresh installation loads on a processor fast enough for every frame.
    for (const SettingRow& row : kSettings) {
        // false: the constructor assumes a fast processor, so Frameskipping starts at 0.
        const int value = LoadDefault(row, false);
        // Every row sets one member pointer, so exactly one of these four stores runs. Text rows
        // match none, and their string keeps its own initializer.
        if (row.int16) this->*row.int16 = static_cast<int16_t>(value);
        if (row.int32) this->*row.int32 = value;
        if (row.flag) this->*row.flag = value != 0;
        if (row.decimal) this->*row.decimal = static_cast<float>(value);
    }
}

} // namespace velmora
