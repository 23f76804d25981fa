// Helpers of the audio backend tests: sound files written with libsndfile, an offline mix, and
// measurements on rendered samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/backend/mixing_audio_library.h"

namespace velmora::testing {

constexpr int kMixRate = 44100;

struct Tone {
    double hz = 441;
    double seconds = 1;
    double amplitude = 0.5;
    int rate = 44100;
    int format = 0x010002; // WAV, 16-bit PCM
    std::string title = {}, artist = {};
};

// A mono sine tone file.
void WriteTone(const std::filesystem::path& file, const Tone& tone);
std::vector<uint8_t> ReadAll(const std::filesystem::path& file);

// A fresh folder under the temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// An offline library at kMixRate.
struct OfflineMix {
    MixingAudioLibrary audio;
    OfflineMix();
    std::vector<float> Render(double seconds); // interleaved stereo
};

// Measurements of one side (0 left, 1 right) of interleaved stereo frames [begin, end).
struct Side {
    const std::vector<float>& frames;
    int side;
    size_t begin = 0, end = SIZE_MAX;
};
double PeakDb(const Side& range);
int ZeroCrossings(const Side& range);
double ToneHz(const Side& range, int rate = kMixRate); // from the zero crossings

} // namespace velmora::testing
