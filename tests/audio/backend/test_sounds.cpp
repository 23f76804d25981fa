// Helpers of the audio backend tests.
#include "audio/backend/test_sounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace velmora::testing {

// Float samples are handed to libsndfile, which converts them to tone.format on writing. Title and
// artist are set only when non-empty, before any samples are written.
void WriteTone(const std::filesystem::path& file, const Tone& tone) {
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = 1;
    info.format = tone.format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    if (!tone.title.empty()) sf_set_string(out, SF_STR_TITLE, tone.title.c_str());
    if (!tone.artist.empty()) sf_set_string(out, SF_STR_ARTIST, tone.artist.c_str());
    // The frame count truncates seconds·rate, so 0.5 s at 44100 Hz gives 22050 samples. Sample i
    // has phase 2π·hz·i/rate, so 441 Hz at 44100 Hz is 100 samples per cycle.
    std::vector<float> samples(static_cast<size_t>(tone.seconds * tone.rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(tone.amplitude * std::sin(2 * std::numbers::pi * tone.hz * i / tone.rate));
    sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(out);
}

// When the file cannot be opened, the iterator starts at end and the result is empty.
std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempFolder::TempFolder() {
    std::random_device random;
    // Each instance gets a folder named with a random number under the system temporary folder.
    path_ = std::filesystem::temp_directory_path() / ("velmora-audio-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // remove_all deletes the folder together with every file the tests wrote into it.
    std::filesystem::remove_all(path_);
}

OfflineMix::OfflineMix() {
    // Construction throws if offline start fails, so no test renders from a library that never
    // started.
    if (!audio.InitOffline(kMixRate)) throw std::runtime_error("offline mixing does not start");
}

std::vector<float> OfflineMix::Render(double seconds) {
    // The buffer holds two floats per frame, left then right; 0.5 s gives 22050 frames, 44100
    // floats. frames.size()/2 passes the frame count.
    std::vector<float> frames(2 * static_cast<size_t>(seconds * kMixRate));
    audio.Render(frames.data(), frames.size() / 2);
    // Notifications raised while rendering are delivered after the render.
    audio.DispatchNotifications();
    return frames;
}

namespace {

template <typename Visit> void ForEach(const Side& range, Visit visit) {
    // end is clamped to the frames present, so the default SIZE_MAX means up to the last frame.
    // Frame i of side s sits at index 2i+s.
    const size_t end = std::min(range.end, range.frames.size() / 2);
    for (size_t i = range.begin; i < end; ++i)
        visit(range.frames[2 * i + range.side]);
}

} // namespace

double PeakDb(const Side& range) {
    float peak = 0;
    ForEach(range, [&](float v) { peak = std::max(peak, std::fabs(v)); });
    // Peak 0.5 gives about -6.02 dB; total silence gives -200 instead of the log of zero.
    return peak > 0 ? 20 * std::log10(peak) : -200.0;
}

int ZeroCrossings(const Side& range) {
    // Sign changes between non-zero samples, so a sample that is exactly zero is not counted twice.
    int crossings = 0;
    // previous starts at 0, so the first non-zero sample sets the sign without counting a
    // crossing.
    float previous = 0;
    ForEach(range, [&](float v) {
        if (v == 0) return;
        if ((previous < 0 && v > 0) || (previous > 0 && v < 0)) ++crossings;
        previous = v;
    });
    return crossings;
}

double ToneHz(const Side& range, int rate) {
    const size_t end = std::min(range.end, range.frames.size() / 2);
    // A sine crosses zero twice per cycle, so 882 crossings over 44100 frames at 44100 Hz give 441
    // Hz.
    return ZeroCrossings(range) / 2.0 * rate / static_cast<double>(end - range.begin);
}

} // namespace velmora::testing
