// Decoding and measuring for the sound data checks.
#include "sound_check.h"

#include <libopenmpt/libopenmpt.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>

namespace velmora::sound {

namespace {

// Read cursor that libsndfile drives through the virtual I/O callbacks below. `bytes` is borrowed,
// so the vector must outlive the open SNDFILE. `at` is the current read position, kept within
// 0..size.
struct Memory {
    const std::vector<std::uint8_t>* bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes->size());
}
// SEEK_SET counts from 0, SEEK_CUR from the cursor and any other `whence` from the end. The result
// is clamped to 0..size, so a seek past either end stops at that end instead of failing. For
// example, with 100 bytes, the cursor at 90 and SEEK_CUR +20, the cursor lands on 100.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* memory = static_cast<Memory*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory->at : Length(user);
    memory->at = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return memory->at;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* memory = static_cast<Memory*>(user);
    // Copies at most the bytes that remain. With 100 bytes and the cursor at 96, a request for 10
    // copies 4 and returns 4, which libsndfile takes as the end of the data.
    const sf_count_t n = std::min(count, Length(user) - memory->at);
    std::memcpy(out, memory->bytes->data() + memory->at, static_cast<std::size_t>(n));
    memory->at += n;
    return n;
}
// The sound is opened only for reading, so every write reports zero bytes written.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t Tell(void* user) {
    return static_cast<Memory*>(user)->at;
}

} // namespace

DecodedSound DecodeSound(const std::vector<std::uint8_t>& bytes) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    Memory memory{&bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    // sf_strerror with a null handle reports the error of the last failed open.
    if (!file) throw std::runtime_error(std::string("libsndfile cannot decode it: ") + sf_strerror(nullptr));
    DecodedSound sound;
    sound.channels = info.channels;
    sound.rate = info.samplerate;
    // Sizes the buffer for every frame the header announces. The next resize shrinks it to the
    // frames actually read, so a truncated stream gives fewer samples rather than trailing zeros.
    sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, sound.samples.data(), info.frames);
    sound.samples.resize(static_cast<std::size_t>(read * info.channels));
    // Missing tags come back as null pointers and become empty strings below.
    const char* title = sf_get_string(file, SF_STR_TITLE);
    const char* artist = sf_get_string(file, SF_STR_ARTIST);
    sound.title = title ? title : "";
    sound.artist = artist ? artist : "";
    sf_close(file);
    return sound;
}

Level Measure(const std::vector<float>& samples) {
    Level level;
    double sum = 0;
    for (float sample : samples) {
        // The peak is the largest absolute value over all interleaved channels. Squares are summed
        // in double, and an empty vector leaves both peak and RMS at 0.
        level.peak = std::max(level.peak, static_cast<double>(std::fabs(sample)));
        sum += double(sample) * sample;
    }
    level.rms = samples.empty() ? 0 : std::sqrt(sum / samples.size());
    return level;
}

// Checks each channel on its own, comparing the wrap-around step from the last frame to the first
// against that channel's own frame-to-frame steps. The first channel that fails fills `detail` and
// ends the check. Fewer than two frames count as not seamless.
bool LoopsSeamlessly(const DecodedSound& sound, std::string& detail) {
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.samples.size() / channels;
    if (frames < 2) return false;
    for (std::size_t c = 0; c < channels; ++c) {
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < frames; ++i) {
            steps.push_back(std::fabs(sound.samples[(i + 1) * channels + c] - sound.samples[i * channels + c]));
        }
        std::sort(steps.begin(), steps.end());
        // The index rounds down: 1000 frames give 999 steps, and 999 × 99 / 100 is index 989.
        const double usual = steps[steps.size() * 99 / 100]; // the 99th percentile of the sound's own steps
        const double seam = std::fabs(sound.samples[c] - sound.samples[(frames - 1) * channels + c]);
        // The seam may exceed the usual step by half again plus a small absolute margin, so a
        // near-silent channel whose steps are all about zero does not fail on rounding noise. A
        // usual step of 0.02 allows a seam up to 0.0301.
        if (seam > usual * 1.5 + 1e-4) {
            detail = "seam step " + std::to_string(seam) + " against usual steps up to " + std::to_string(usual);
            return false;
        }
    }
    return true;
}

std::vector<int> SectionOrders(const std::vector<std::uint8_t>& module_bytes, int start) {
    std::unique_ptr<openmpt_module, decltype(&openmpt_module_destroy)> module(
        openmpt_module_create_from_memory2(module_bytes.data(), module_bytes.size(), nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr),
        openmpt_module_destroy);
    if (!module) throw std::runtime_error("libopenmpt cannot open the module");
    const int orders = openmpt_module_get_num_orders(module.get());
    const int channels = openmpt_module_get_num_channels(module.get());
    std::vector<int> visited;
    std::set<int> seen;
    // Walks the order list the way playback would: each order goes on to the next unless a row of
    // its pattern holds a B effect. That effect's parameter is the order to continue at, and once
    // `next` changes no further rows are scanned.
    for (int order = start; order >= 0 && order < orders;) {
        visited.push_back(order);
        seen.insert(order);
        const int pattern = openmpt_module_get_order_pattern(module.get(), order);
        const int rows = openmpt_module_get_pattern_num_rows(module.get(), pattern);
        int next = order + 1;
        for (int row = 0; row < rows && next == order + 1; ++row) {
            for (int channel = 0; channel < channels; ++channel) {
                const char* effect = openmpt_module_format_pattern_row_channel_command(
                    module.get(), pattern, row, channel, OPENMPT_MODULE_COMMAND_EFFECT);
                const bool jump = effect && std::string(effect) == "B";
                // The formatted effect string is freed whether or not it named a jump.
                openmpt_free_string(effect);
                if (jump) {
                    next = openmpt_module_get_pattern_row_channel_command(module.get(), pattern, row, channel,
                                                                          OPENMPT_MODULE_COMMAND_PARAMETER);
                    break;
                }
            }
        }
        // Stepping or jumping past the last order means the song ends, so this start does not
        // loop.
        if (next >= orders) return {};
        // Revisiting any order closes a loop, and only a loop that closes on `start` counts. For
        // example, 2→3→2 returns {2, 3}, while 2→3→4→3 returns an empty list.
        if (seen.count(next)) return next == start ? visited : std::vector<int>{};
        order = next;
    }
    return {};
}

} // namespace velmora::sound
