// The module instruments: named presets whose samples are synthesised and tuned so that each
// XM note sounds at its true pitch (C-4 = middle C).
#pragma once

#include "xm_writer.h"

#include <string>
#include <vector>

namespace velmora::sound {

// Throws std::invalid_argument for an unknown preset.
XmInstrument MakeInstrument(const std::string& preset);
std::vector<std::string> InstrumentPresets();

} // namespace velmora::sound
