// The simulator's summary as one JSON object.
#pragma once

#include <string>

#include "core/game.h"
#include "sim/recording_frontend.h"

namespace velmora::sim {

std::string JsonString(const std::string& text);
std::string JsonNumber(double value);
std::string Summary(const Game& game, const RecordingFrontend& frontend, bool withLog);

} // namespace velmora::sim
