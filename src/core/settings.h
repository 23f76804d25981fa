// The player's settings as the running game holds them. Start-up loads them from "settings.ini",
// shutdown writes them back; until then every field holds the value a missing key gives.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The info bar's slide offset when slid out of view: only its arrow stays in sight.
inline constexpr int16_t kInfoBarHiddenOffset = -164;

struct Settings {
    // The defaults of a fresh installation, from the table of settings (core/settings_table.h).
    Settings();

    int16_t showIntro{};
    int16_t updateCheck{};
    int16_t autoOrder{};
    int16_t pauseDialogs{};
    int16_t smallMap{};
    int16_t onlyPeak{};
    int16_t frameSkipping{};
    int16_t mouseRotationAmount{};
    int16_t infobarHidden{}; // the info bar's slide offset: 0 shown, kInfoBarHiddenOffset slid out
    int16_t volumeModules{};
    int16_t volumeStreams{};
    int16_t volumeBackground{};
    int16_t volumeClicks{};
    int16_t volumeOther{};
    int32_t currentSong{};
    bool musicState{};
    int16_t compressMusic{};
    int16_t autoSave{};
    int16_t killLog{};
    int16_t savePreview{};
    std::string lastSavegameFile{};
    bool appStarted{};
    bool justUpdated{};
    float logfileWidth{};
    float logfileHeight{};
};

} // namespace velmora
