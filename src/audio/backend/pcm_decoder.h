// Decodes a WAV, OGG or MP3 file held in memory into float stereo frames (libsndfile).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DecodedPcm {
    int rate = 0;                  // frames per second of the source
    std::vector<float> frames;     // interleaved stereo; mono sources are copied to both sides
    std::vector<std::string> tags; // "title=...", "artist=...", ... as far as the file carries them
    size_t FrameCount() const { return frames.size() / 2; }
};

// Nothing when the bytes are not a sound file libsndfile understands or hold no frames.
std::optional<DecodedPcm> DecodePcm(const std::vector<uint8_t>& bytes);

} // namespace velmora
