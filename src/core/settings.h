// The player's settings as the running game holds them. Start-up loads them from "settings.ini",
// shutdown writes them back; until then every field holds the value a missing key gives.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The info bar's slide offset when slid out of view: only its arrow stays in sight.
inline constexpr int16_t kInfoBarHiddenOffset = -164;

struct Settings {
    int16_t showIntro = 0;
    int16_t updateCheck = 0;
    int16_t autoOrder = 0;
    int16_t pauseDialogs = 1;
    int16_t smallMap = 1;
    int16_t onlyPeak = 1;
    int16_t frameSkipping = 0;
    int16_t mouseRotationAmount = 2;
    int16_t infobarHidden = 0; // the info bar's slide offset: 0 shown, kInfoBarHiddenOffset slid out
    int16_t volumeModules = 50;
    int16_t volumeStreams = 50;
    int16_t volumeBackground = 40;
    int16_t volumeClicks = 40;
    int16_t volumeOther = 75;
    int32_t currentSong = 0;
    bool musicState = true;
    int16_t compressMusic = 1;
    int16_t autoSave = 1;
    int16_t killLog = 1;
    int16_t savePreview = 0;
    std::string lastSavegameFile;
    bool appStarted = false;
    bool justUpdated = false;
    float logfileWidth = 8805;
    float logfileHeight = 6405;
};

} // namespace velmora
