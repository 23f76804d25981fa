#include "shell/settings_store.h"

#include "base/file_bytes.h"
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "core/game.h"
#include "shell/game_ini.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMain = "Velmora";
constexpr std::string_view kSound = "Sound";

std::string_view TrimBlanks(std::string_view text) {
    return TrimView(text, " \t");
}

// ConvertIniInt's rules for the 32-bit values (playlist position, window size in twips): these are not 16-bit in
// memory, and a log window wider than 32767 twips (about 2200 pixels) must not make the next start fail.
std::optional<int32_t> ConvertIniLong(std::string_view text) {
    const std::string_view number = TrimBlanks(text);
    const auto prefix = ReadDecimalPrefix(number);
    if (!prefix || prefix->length != number.size() || !std::isfinite(prefix->value)) return std::nullopt;
    const double rounded = RoundHalfEven(prefix->value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// Reads from one parsed copy of the file and remembers the first value that is no number.
class SettingsReader {
public:
    explicit SettingsReader(const fs::path& file) : document_(IniDocument::Load(file)) {}

    int16_t Int(std::string_view section, std::string_view key, int16_t defaultValue) {
        const std::string text = document_.Read(section, key, std::to_string(defaultValue));
        const auto value = ConvertIniInt(text);
        if (!value) Fail(key, text);
        return value.value_or(defaultValue);
    }
    int32_t Long(std::string_view section, std::string_view key, int32_t defaultValue) {
        const std::string text = document_.Read(section, key, std::to_string(defaultValue));
        const auto value = ConvertIniLong(text);
        if (!value) Fail(key, text);
        return value.value_or(defaultValue);
    }
    bool Bool(std::string_view section, std::string_view key, bool defaultValue) {
        return Int(section, key, defaultValue ? 1 : 0) != 0;
    }
    std::string Text(std::string_view section, std::string_view key) { return document_.Read(section, key, ""); }

    SettingsLoadResult Result() const { return result_; }

private:
    void Fail(std::string_view key, const std::string& text) {
        if (!result_.ok) return;
        result_.ok = false;
        result_.message = "Die Einstellungen konnten nicht geladen werden: Der Wert \"" + text + "\" von " +
                          std::string(key) + " ist keine gültige Zahl.";
    }

    IniDocument document_;
    SettingsLoadResult result_;
};

bool SlowProcessor(double processorMhz) {
    return processorMhz < kFrameSkippingBelowMhz;
}

// The float as the shortest decimal text that reads back as the same value ("8805", "9000.5").
std::string FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// How a setting is held in memory and written to the file.
enum class Kind {
    Int16,         // a 16-bit number or switch
    Int32,         // a 32-bit number
    Bool,          // read as a number, any non-zero is true; written -1 / 0
    Float,         // read as a 32-bit number, written as the shortest decimal text
    Text,          // the text as it is
    InfobarOffset, // non-zero hides the info bar (offset -164); written -1 / 0
    StartedFlag,   // read like Bool; always written as 1: the program has now run
    UpdatedFlag,   // read like Bool and cleared in the file at once; never written by a save
};

// Load default and reset value that depend on the processor clock (frame skipping): on below
// 1000 MHz, where the load default is 1 and the reset value -1.
constexpr int kByProcessor = 1000000;
constexpr int kUnchanged = 1000001; // a reset leaves the setting as it is

struct SettingRow {
    std::string_view section;
    std::string_view key;
    Kind kind;
    int16_t Settings::*int16 = nullptr;
    int32_t Settings::*int32 = nullptr;
    bool Settings::*flag = nullptr;
    float Settings::*decimal = nullptr;
    std::string Settings::*text = nullptr;
    int loadDefault = 0;
    int resetValue = kUnchanged;
};

constexpr SettingRow Number(std::string_view section, std::string_view key, int16_t Settings::*member, int loadDefault,
                            int resetValue = kUnchanged) {
    return {.section = section,
            .key = key,
            .kind = Kind::Int16,
            .int16 = member,
            .loadDefault = loadDefault,
            .resetValue = resetValue};
}
constexpr SettingRow Switch(std::string_view key, Kind kind, bool Settings::*member, int loadDefault = 0,
                            std::string_view section = kMain) {
    return {.section = section, .key = key, .kind = kind, .flag = member, .loadDefault = loadDefault};
}
constexpr SettingRow Decimal(std::string_view key, float Settings::*member, int defaultValue) {
    return {.section = kMain,
            .key = key,
            .kind = Kind::Float,
            .decimal = member,
            .loadDefault = defaultValue,
            .resetValue = defaultValue};
}

// Every setting once, in the order the file is read and written: section, key, the value in memory,
// the default when loading, the value after a reset.
const SettingRow kSettings[] = {
    Number(kMain, "ShowIntro", &Settings::showIntro, 0, 0),
    Number(kMain, "Update", &Settings::updateCheck, 0, 0),
    Number(kMain, "AutoBestell", &Settings::autoOrder, 0, 0),
    Number(kMain, "PauseDialogs", &Settings::pauseDialogs, 1, kTrue),
    Number(kMain, "SmallMap", &Settings::smallMap, 1, kTrue),
    Number(kMain, "OnlyPeak", &Settings::onlyPeak, 1, kTrue),
    Number(kMain, "Frameskipping", &Settings::frameSkipping, kByProcessor, kByProcessor),
    Number(kMain, "MouseRotationAmount", &Settings::mouseRotationAmount, 2, 2),
    {.section = kMain, .key = "InfobarHidden", .kind = Kind::InfobarOffset, .int16 = &Settings::infobarHidden},
    Number(kSound, "Volume.Modules", &Settings::volumeModules, 50, 50),
    Number(kSound, "Volume.Streams", &Settings::volumeStreams, 50, 50),
    Number(kSound, "Volume.Background", &Settings::volumeBackground, 40, 40),
    Number(kSound, "Volume.Clicks", &Settings::volumeClicks, 40, 40),
    Number(kSound, "Volume.Other", &Settings::volumeOther, 75, 75),
    {.section = kSound, .key = "CurrentSong", .kind = Kind::Int32, .int32 = &Settings::currentSong},
    Switch("MusicState", Kind::Bool, &Settings::musicState, 1, kSound),
    Number(kSound, "CompressMusic", &Settings::compressMusic, 1),
    Number(kMain, "AutoSave", &Settings::autoSave, 1, kTrue),
    Number(kMain, "KillLog", &Settings::killLog, 1, 0),
    Number(kMain, "SavePreview", &Settings::savePreview, 0, 0),
    {.section = kMain, .key = "LastSavegameFile", .kind = Kind::Text, .text = &Settings::lastSavegameFile},
    Switch("AppStarted", Kind::StartedFlag, &Settings::appStarted),
    Switch("Updated", Kind::UpdatedFlag, &Settings::justUpdated),
    Decimal("LogfileWidth", &Settings::logfileWidth, 8805),
    Decimal("LogfileHeight", &Settings::logfileHeight, 6405),
};

int ProcessorValue(int value, bool slow, int slowValue) {
    return value == kByProcessor ? (slow ? slowValue : 0) : value;
}

void LoadRow(const SettingRow& row, Settings& s, SettingsReader& in, bool slow) {
    const int fallback = ProcessorValue(row.loadDefault, slow, 1);
    switch (row.kind) {
    case Kind::Int16:
        s.*row.int16 = in.Int(row.section, row.key, static_cast<int16_t>(fallback));
        break;
    case Kind::Int32:
        s.*row.int32 = in.Long(row.section, row.key, fallback);
        break;
    case Kind::Float:
        s.*row.decimal = static_cast<float>(in.Long(row.section, row.key, fallback));
        break;
    case Kind::Bool:
    case Kind::StartedFlag:
    case Kind::UpdatedFlag:
        s.*row.flag = in.Bool(row.section, row.key, fallback != 0);
        break;
    case Kind::Text:
        s.*row.text = in.Text(row.section, row.key);
        break;
    case Kind::InfobarOffset:
        s.*row.int16 = in.Int(row.section, row.key, 0) == 0 ? 0 : kInfoBarHiddenOffset;
        break;
    }
}

// The text a save writes; nullopt for a setting the save leaves alone.
std::optional<std::string> SavedText(const SettingRow& row, const Settings& s) {
    switch (row.kind) {
    case Kind::Int16:
        return std::to_string(s.*row.int16);
    case Kind::Int32:
        return std::to_string(s.*row.int32);
    case Kind::Float:
        return FloatText(s.*row.decimal);
    case Kind::Bool:
        return std::to_string(Flag(s.*row.flag));
    case Kind::Text:
        return s.*row.text;
    case Kind::InfobarOffset:
        return std::to_string(s.*row.int16 == kInfoBarHiddenOffset ? kTrue : kFalse);
    case Kind::StartedFlag:
        return "1";
    case Kind::UpdatedFlag:
        return std::nullopt;
    }
    return std::nullopt;
}

void ResetRow(const SettingRow& row, Settings& s, bool slow) {
    if (row.resetValue == kUnchanged) return;
    const int value = ProcessorValue(row.resetValue, slow, kTrue);
    if (row.int16) s.*row.int16 = static_cast<int16_t>(value);
    if (row.decimal) s.*row.decimal = static_cast<float>(value);
}

std::string WithoutTrailingSeparator(const fs::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// The file as it is, so that keys the save does not write (the bug report's, Updated) survive. nullopt when the
// file exists but can't be read: replacing it then would lose those keys.
std::optional<IniDocument> ReadForUpdate(const fs::path& file) {
    std::string bytes;
    const FileRead read = ReadRegularFile(file, bytes);
    if (read == FileRead::Failed) return std::nullopt;
    return IniDocument::Parse(bytes);
}

} // namespace

double ProcessorMhzFromCpuinfo(std::string_view cpuinfo) {
    // The current clock of each core, which power saving lowers: the fastest core is closest to the rated clock.
    double highest = 0;
    std::istringstream lines{std::string(cpuinfo)};
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || TrimBlanks(std::string_view(line).substr(0, colon)) != "cpu MHz") continue;
        const std::string_view value = TrimBlanks(std::string_view(line).substr(colon + 1));
        const auto prefix = ReadDecimalPrefix(value);
        if (prefix && std::isfinite(prefix->value)) highest = std::max(highest, prefix->value);
    }
    return highest;
}

double ReadProcessorMhz() {
    const auto text = ReadWholeFile("/proc/cpuinfo");
    return text ? ProcessorMhzFromCpuinfo(*text) : 0;
}

SettingsLoadResult LoadSettings(Game& game) {
    return LoadSettings(game, ReadProcessorMhz());
}

SettingsLoadResult LoadSettings(Game& game, double processorMhz) {
    SettingsReader in(SettingsFile(game.folders));
    const bool slow = SlowProcessor(processorMhz);
    for (const SettingRow& row : kSettings)
        LoadRow(row, game.settings, in, slow);
    // Only a set flag is cleared, so a first start does not leave a lone Updated=0 behind. A failed write merely
    // shows the change log once more at the next start.
    if (game.settings.justUpdated) IniWriteInt(game.folders, "Updated", 0);
    return in.Result();
}

bool SaveSettings(Game& game) {
    const fs::path file = SettingsFile(game.folders);
    std::optional<IniDocument> document = ReadForUpdate(file);
    if (!document) return false;
    for (const SettingRow& row : kSettings)
        if (const auto text = SavedText(row, game.settings)) document->Set(row.section, row.key, *text);
    document->Set(kMain, "Path", WithoutTrailingSeparator(game.folders.programFolder));
    return document->Save(file);
}

void ResetSettings(Game& game) {
    ResetSettings(game, ReadProcessorMhz());
}

void ResetSettings(Game& game, double processorMhz) {
    const bool slow = SlowProcessor(processorMhz);
    for (const SettingRow& row : kSettings)
        ResetRow(row, game.settings, slow);
    // The landscape belongs to the running hotel: a reset from the options dialog leaves it alone.
    if (NoGameLoaded(game.state)) game.state.landscapeSet = "standard";
}

} // namespace velmora
