// Plays a module with libopenmpt into memory: used to render music streams and to check modules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::sound {

struct RenderedModule {
    std::vector<float> stereo; // interleaved, 44100 Hz
    double duration_seconds = 0;
    int orders = 0;
    std::string message;
};

// Renders at most `max_seconds` from the start, once through the song (no repeat).
// Throws std::runtime_error when libopenmpt cannot open the bytes.
RenderedModule RenderModule(const std::vector<std::uint8_t>& bytes, double max_seconds);

} // namespace velmora::sound
