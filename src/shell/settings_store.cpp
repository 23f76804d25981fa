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
#include "core/settings_table.h"
#include "shell/game_ini.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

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

void LoadRow(const SettingRow& row, Settings& s, SettingsReader& in, bool slow) {
    const int fallback = LoadDefault(row, slow);
    switch (row.kind) {
    case SettingKind::Int16:
        s.*row.int16 = in.Int(row.section, row.key, static_cast<int16_t>(fallback));
        break;
    case SettingKind::Int32:
        s.*row.int32 = in.Long(row.section, row.key, fallback);
        break;
    case SettingKind::Float:
        s.*row.decimal = static_cast<float>(in.Long(row.section, row.key, fallback));
        break;
    case SettingKind::Bool:
    case SettingKind::StartedFlag:
    case SettingKind::UpdatedFlag:
        s.*row.flag = in.Bool(row.section, row.key, fallback != 0);
        break;
    case SettingKind::Text:
        s.*row.text = in.Text(row.section, row.key);
        break;
    case SettingKind::InfobarOffset:
        s.*row.int16 = in.Int(row.section, row.key, 0) == 0 ? 0 : kInfoBarHiddenOffset;
        break;
    }
}

// The text a save writes; nullopt for a setting the save leaves alone.
std::optional<std::string> SavedText(const SettingRow& row, const Settings& s) {
    switch (row.kind) {
    case SettingKind::Int16:
        return std::to_string(s.*row.int16);
    case SettingKind::Int32:
        return std::to_string(s.*row.int32);
    case SettingKind::Float:
        return FloatText(s.*row.decimal);
    case SettingKind::Bool:
        return std::to_string(Flag(s.*row.flag));
    case SettingKind::Text:
        return s.*row.text;
    case SettingKind::InfobarOffset:
        return std::to_string(s.*row.int16 == kInfoBarHiddenOffset ? kTrue : kFalse);
    case SettingKind::StartedFlag:
        return "1";
    case SettingKind::UpdatedFlag:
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
    for (const SettingRow& row : SettingRows())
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
    for (const SettingRow& row : SettingRows())
        if (const auto text = SavedText(row, game.settings)) document->Set(row.section, row.key, *text);
    document->Set(kMain, "Path", WithoutTrailingSeparator(game.folders.programFolder));
    return document->Save(file);
}

void ResetSettings(Game& game) {
    ResetSettings(game, ReadProcessorMhz());
}

void ResetSettings(Game& game, double processorMhz) {
    const bool slow = SlowProcessor(processorMhz);
    for (const SettingRow& row : SettingRows())
        ResetRow(row, game.settings, slow);
    // The landscape belongs to the running hotel: a reset from the options dialog leaves it alone.
    if (NoGameLoaded(game.state)) game.state.landscapeSet = "standard";
}

} // namespace velmora
