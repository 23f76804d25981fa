// Loading, saving and resetting the player's settings in "settings.ini" of the data folder.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Game;

// Below this processor clock the catch-up ticks (frame skipping) are on by default.
constexpr double kFrameSkippingBelowMhz = 1000.0;

// The processor clock from the text of /proc/cpuinfo: the highest "cpu MHz" value, 0 when there is none.
double ProcessorMhzFromCpuinfo(std::string_view cpuinfo);
// /proc/cpuinfo of this machine through ProcessorMhzFromCpuinfo; 0 when the file can't be read.
double ReadProcessorMhz();

struct SettingsLoadResult {
    bool ok = true;
    std::string message; // German, for start-up's error prompt; empty when ok
};

// Reads every setting with its load default. A value that is no valid number keeps its default and fails the
// load; the other settings are still read. Updated=1 is seen by this run only: it is written back as 0 at once.
SettingsLoadResult LoadSettings(Game& game);
SettingsLoadResult LoadSettings(Game& game, double processorMhz);
// Writes the settings in their fixed order in one replacement of the file; false when it could not be written.
bool SaveSettings(Game& game);
// The values of a fresh installation (the file is written by the next save); without a running hotel also
// the landscape set.
void ResetSettings(Game& game);
void ResetSettings(Game& game, double processorMhz);

} // namespace velmora
