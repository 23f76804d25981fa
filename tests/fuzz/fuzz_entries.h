// What the fuzzers feed outside bytes into: the savegame reader, the INI reader, the log-line reader, the
// sound bank's directory, the window outlines and the television's programme files with their scripts. The
// corpus replay test runs the same functions on every stored input.
// A savegame that loads is played for a few hours (savegame_play.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "audio/sound_bank.h"
#include "base/ini_file.h"
#include "core/game_state.h"
#include "core/log_text.h"
#include "fuzz/savegame_play.h"
#include "guidance/region_data.h"
#include "guidance/tv_programme.h"
#include "guidance/tv_script.h"
#include "persistence/savegame_format.h"

namespace velmora::fuzz {

// The bytes are decoded once, by the load itself: whatever it read must stay inside the grid (CheckSound
// right after the load), and the hotel it installed is played.
inline void ReadSavegame(const uint8_t* data, std::size_t size) {
    PlayLoadedHotel(std::string_view(reinterpret_cast<const char*>(data), size));
}

inline void ReadIni(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const IniDocument ini = IniDocument::Parse(bytes);
    (void)ini.Get("Velmora", "r1");
    (void)ini.Get("Sound", "Volume.Modules");
    (void)ini.Bytes();
    (void)ConvertIniInt(bytes.substr(0, 64));
}

inline void ReadLogLine(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseLogLine(text);
    (void)ParsePositionText(text, true);
    (void)ParsePositionText(text, false);
}

inline void ReadSoundBank(const uint8_t* data, std::size_t size) {
    SoundBank bank;
    (void)bank.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every name in the directory must be found again, as itself.
    for (const SoundBankEntry& entry : bank.Entries()) {
        const auto found = bank.Find(entry.name);
        if (!found || found->name != entry.name) __builtin_trap();
    }
}

inline void ReadRegion(const uint8_t* data, std::size_t size) {
    const RegionReadResult result = ReadRegionData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.rectangles) {
        if (result.message.empty()) __builtin_trap();
        return;
    }
    // Every rectangle read has an area, within the range a window mask can take.
    for (const RegionRect& rect : *result.rectangles) {
        if (rect.left >= rect.right || rect.top >= rect.bottom) __builtin_trap();
        if (rect.left < -kRegionCoordinateLimit || rect.right > kRegionCoordinateLimit ||
            rect.top < -kRegionCoordinateLimit || rect.bottom > kRegionCoordinateLimit)
            __builtin_trap();
    }
    const RegionRect& last = result.rectangles->back();
    if (!RegionContains(*result.rectangles, last.right - 1, last.bottom - 1)) __builtin_trap();
}

inline void ReadProgramme(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ProgrammeReadResult result = ReadProgrammeData(bytes);
    if (!result.signatureOk && !result.entries.empty()) __builtin_trap();
    // Every entry kept lies inside the bytes and can only be written into the scratch folder.
    for (const ProgrammeEntry& entry : result.entries) {
        if (entry.offset < kProgrammeSignature.size() || entry.offset > size || entry.length > size - entry.offset)
            __builtin_trap();
        if (!IsSafeProgrammeName(entry.name)) __builtin_trap();
    }
    // The same bytes as a script: each pass takes at least one line, and no frame leads out of the folder.
    ProgrammeScript script("Show", bytes);
    std::size_t passes = 0;
    while (const std::optional<ScriptStep> step = script.Next()) {
        if (++passes > size) __builtin_trap();
        if (step->frame && !IsSafeProgrammeName(*step->frame)) __builtin_trap();
        if (step->delay < 0 || step->delay > kLongestFrameDelay) __builtin_trap();
    }
}

} // namespace velmora::fuzz
