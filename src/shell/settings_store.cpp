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
constexpr int16_t kInfobarHiddenOffset = -164;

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
    Settings& s = game.settings;
    SettingsReader in(SettingsFile(game.folders));
    s.showIntro = in.Int(kMain, "ShowIntro", 0);
    s.updateCheck = in.Int(kMain, "Update", 0);
    s.autoOrder = in.Int(kMain, "AutoBestell", 0);
    s.pauseDialogs = in.Int(kMain, "PauseDialogs", 1);
    s.smallMap = in.Int(kMain, "SmallMap", 1);
    s.onlyPeak = in.Int(kMain, "OnlyPeak", 1);
    s.frameSkipping = in.Int(kMain, "Frameskipping", SlowProcessor(processorMhz) ? 1 : 0);
    s.mouseRotationAmount = in.Int(kMain, "MouseRotationAmount", 2);
    s.infobarHidden = in.Int(kMain, "InfobarHidden", 0) == 0 ? 0 : kInfobarHiddenOffset;
    s.volumeModules = in.Int(kSound, "Volume.Modules", 50);
    s.volumeStreams = in.Int(kSound, "Volume.Streams", 50);
    s.volumeBackground = in.Int(kSound, "Volume.Background", 40);
    s.volumeClicks = in.Int(kSound, "Volume.Clicks", 40);
    s.volumeOther = in.Int(kSound, "Volume.Other", 75);
    s.currentSong = in.Long(kSound, "CurrentSong", 0);
    s.musicState = in.Bool(kSound, "MusicState", true);
    s.compressMusic = in.Int(kSound, "CompressMusic", 1);
    s.autoSave = in.Int(kMain, "AutoSave", 1);
    s.killLog = in.Int(kMain, "KillLog", 1);
    s.savePreview = in.Int(kMain, "SavePreview", 0);
    s.lastSavegameFile = in.Text(kMain, "LastSavegameFile");
    s.appStarted = in.Bool(kMain, "AppStarted", false);
    s.justUpdated = in.Bool(kMain, "Updated", false);
    // Only a set flag is cleared, so a first start does not leave a lone Updated=0 behind. A failed write merely
    // shows the change log once more at the next start.
    if (s.justUpdated) IniWriteInt(game.folders, "Updated", 0);
    s.logfileWidth = static_cast<float>(in.Long(kMain, "LogfileWidth", 8805));
    s.logfileHeight = static_cast<float>(in.Long(kMain, "LogfileHeight", 6405));
    return in.Result();
}

bool SaveSettings(Game& game) {
    const fs::path file = SettingsFile(game.folders);
    std::optional<IniDocument> document = ReadForUpdate(file);
    if (!document) return false;
    const Settings& s = game.settings;
    const auto put = [&](std::string_view section, std::string_view key, const std::string& value) {
        document->Set(section, key, value);
    };
    const auto number = [&](std::string_view section, std::string_view key, int32_t value) {
        put(section, key, std::to_string(value));
    };
    number(kMain, "ShowIntro", s.showIntro);
    number(kMain, "Update", s.updateCheck);
    number(kMain, "AutoBestell", s.autoOrder);
    number(kMain, "PauseDialogs", s.pauseDialogs);
    number(kMain, "SmallMap", s.smallMap);
    number(kMain, "OnlyPeak", s.onlyPeak);
    number(kMain, "Frameskipping", s.frameSkipping);
    number(kMain, "MouseRotationAmount", s.mouseRotationAmount);
    number(kMain, "InfobarHidden", s.infobarHidden == kInfobarHiddenOffset ? kTrue : kFalse);
    number(kSound, "Volume.Modules", s.volumeModules);
    number(kSound, "Volume.Streams", s.volumeStreams);
    number(kSound, "Volume.Background", s.volumeBackground);
    number(kSound, "Volume.Clicks", s.volumeClicks);
    number(kSound, "Volume.Other", s.volumeOther);
    number(kSound, "CurrentSong", s.currentSong);
    number(kSound, "MusicState", Flag(s.musicState));
    number(kSound, "CompressMusic", s.compressMusic);
    number(kMain, "AutoSave", s.autoSave);
    number(kMain, "KillLog", s.killLog);
    number(kMain, "SavePreview", s.savePreview);
    put(kMain, "LastSavegameFile", s.lastSavegameFile);
    put(kMain, "AppStarted", "1");
    put(kMain, "LogfileWidth", FloatText(s.logfileWidth));
    put(kMain, "LogfileHeight", FloatText(s.logfileHeight));
    put(kMain, "Path", WithoutTrailingSeparator(game.folders.programFolder));
    return document->Save(file);
}

void ResetSettings(Game& game) {
    ResetSettings(game, ReadProcessorMhz());
}

void ResetSettings(Game& game, double processorMhz) {
    // Unchanged by a reset: the info bar, the music position and state, the compression, the last savegame and
    // the run flags.
    Settings& s = game.settings;
    s.showIntro = 0;
    s.updateCheck = 0;
    s.autoOrder = 0;
    s.pauseDialogs = kTrue;
    s.smallMap = kTrue;
    s.onlyPeak = kTrue;
    s.frameSkipping = SlowProcessor(processorMhz) ? kTrue : kFalse;
    s.mouseRotationAmount = 2;
    s.volumeModules = 50;
    s.volumeStreams = 50;
    s.volumeBackground = 40;
    s.volumeClicks = 40;
    s.volumeOther = 75;
    s.autoSave = kTrue;
    s.killLog = 0;
    s.savePreview = 0;
    s.logfileWidth = 8805;
    s.logfileHeight = 6405;
    game.state.landscapeSet = "standard";
}

} // namespace velmora
