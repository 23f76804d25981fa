// Writing rendered sound to disk through libsndfile: 16-bit PCM WAV or OGG Vorbis, 44100 Hz,
// chosen by the file ending.
#pragma once

#include <string>
#include <vector>

namespace velmora::sound {

struct StreamTags {
    std::string title;
    std::string artist;
};

// `interleaved` holds `channels` samples per frame in -1..1. Throws std::runtime_error on failure.
void WriteSoundFile(const std::string& path, const std::vector<float>& interleaved, int channels,
                    const StreamTags& tags = {});

} // namespace velmora::sound
