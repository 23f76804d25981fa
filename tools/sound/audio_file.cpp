// Encodes rendered sound with libsndfile.
#include "audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace velmora::sound {

namespace {

// Every file is written at this rate, whichever format its ending selects.
constexpr int kSampleRate = 44100;
constexpr double kVorbisQuality = 0.6; // libsndfile's 0..1 scale; about 160 kbit/s stereo

// The text is taken by value so that lowering its case leaves the caller's path untouched.
// "Song.OGG" matches ".ogg", so endings must be passed in lower case.
bool EndsWith(std::string text, const std::string& ending) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

void WriteSoundFile(const std::string& path, const std::vector<float>& interleaved, int channels,
                    const StreamTags& tags) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = channels;
    // An unknown ending throws before any folder or file is created.
    if (EndsWith(path, ".wav")) {
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    } else if (EndsWith(path, ".ogg")) {
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    } else {
        throw std::runtime_error("unknown sound file ending: " + path);
    }
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // sf_strerror(nullptr) reports why the last sf_open failed.
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    if (EndsWith(path, ".ogg")) {
        double quality = kVorbisQuality;
        // Set on the open handle before any frame is written, and only for Vorbis output.
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    if (!tags.title.empty()) sf_set_string(file, SF_STR_TITLE, tags.title.c_str());
    if (!tags.artist.empty()) sf_set_string(file, SF_STR_ARTIST, tags.artist.c_str());
    // Full-scale floats map to 32767 without wrapping; the renderers keep their peaks lower anyway.
    int clip = SF_TRUE;
    sf_command(file, SFC_SET_CLIPPING, &clip, sizeof(clip));
    // Small blocks: the Vorbis encoder takes each block on its stack.
    constexpr sf_count_t kBlockFrames = 4096;
    // Integer division drops a trailing partial frame. For example, 11 floats in 2 channels give 5
    // frames.
    const auto frames = static_cast<sf_count_t>(interleaved.size() / channels);
    sf_count_t written = 0;
    while (written < frames) {
        // 10000 frames are written as blocks of 4096, 4096 and 1808.
        const sf_count_t count = std::min(kBlockFrames, frames - written);
        const sf_count_t done = sf_writef_float(file, interleaved.data() + written * channels, count);
        written += done;
        // A short block stops the loop, leaving written below frames, which the check after
        // closing reports.
        if (done != count) break;
    }
    // The file is closed before the short-write throw, so the handle is released on both paths.
    sf_close(file);
    if (written != frames) throw std::runtime_error("short write to " + path);
}

} // namespace velmora::sound
