// Checks of the built sound data: every bank entry and playlist piece decodes, stays below full
// scale and is not silent; loops run seamlessly into their start; the ambience's sections each
// loop by themselves; playlist pieces last a minute and carry their titles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::sound {

struct DecodedSound {
    std::vector<float> samples; // interleaved
    int channels = 0;
    int rate = 0;
    std::string title, artist;
};

// libsndfile decoding from memory; throws std::runtime_error when it cannot.
DecodedSound DecodeSound(const std::vector<std::uint8_t>& bytes);

struct Level {
    double peak = 0;
    double rms = 0;
};
Level Measure(const std::vector<float>& samples);

// Whether the step from the last frame to the first is no larger than the sound's own steps.
bool LoopsSeamlessly(const DecodedSound& sound, std::string& detail);

// Follows the order list from order `start` (jumps included) until an order repeats; returns the
// orders visited when that repetition leads back to `start` itself, else an empty list (the song
// ends or runs on into a loop elsewhere).
std::vector<int> SectionOrders(const std::vector<std::uint8_t>& module_bytes, int start);

} // namespace velmora::sound
