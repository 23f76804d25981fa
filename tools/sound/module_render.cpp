// Module playback through libopenmpt.
#include "module_render.h"

#include <libopenmpt/libopenmpt.h>

#include <memory>
#include <stdexcept>

namespace velmora::sound {

// Opens the bytes with libopenmpt, records duration, order count and message, then pulls
// interleaved float stereo in blocks of up to 4096 frames until the song ends or the frame limit
// is reached; `stereo.size() / 2` is always the frame count.
RenderedModule RenderModule(const std::vector<std::uint8_t>& bytes, double max_seconds) {
    constexpr int kRate = 44100;
    int error = 0;
    const char* error_text = nullptr;
    std::unique_ptr<openmpt_module, decltype(&openmpt_module_destroy)> module(
        openmpt_module_create_from_memory2(bytes.data(), bytes.size(), nullptr, nullptr, nullptr, nullptr, &error,
                                           &error_text, nullptr),
        openmpt_module_destroy);
    // The error text is copied into a string before openmpt_free_string releases it; with no text
    // from the library, a generic reason is used.
    const std::string reason = error_text ? error_text : "not a module";
    openmpt_free_string(error_text);
    if (!module) throw std::runtime_error("libopenmpt cannot open it: " + reason);
    // A repeat count of 0 plays the song once, so the read loop stops at the song's end instead of
    // running on to the limit.
    openmpt_module_set_repeat_count(module.get(), 0);
    RenderedModule result;
    result.duration_seconds = openmpt_module_get_duration_seconds(module.get());
    result.orders = openmpt_module_get_num_orders(module.get());
    const char* message = openmpt_module_get_metadata(module.get(), "message");
    result.message = message ? message : "";
    openmpt_free_string(message);
    // The limit is counted in frames, e.g. 600 s × 44100 = 26,460,000 frames.
    const auto limit = static_cast<std::size_t>(max_seconds * kRate);
    std::vector<float> block(2 * 4096);
    while (result.stereo.size() / 2 < limit) {
        // The request never exceeds the frames still allowed, so the output stops exactly at the
        // limit: with 100 frames left, only 100 are asked for.
        const std::size_t frames = openmpt_module_read_interleaved_float_stereo(
            module.get(), kRate, std::min<std::size_t>(4096, limit - result.stereo.size() / 2), block.data());
        // Zero frames means the song has played through.
        if (frames == 0) break;
        result.stereo.insert(result.stereo.end(), block.begin(),
                             block.begin() + static_cast<std::ptrdiff_t>(2 * frames));
    }
    return result;
}

} // namespace velmora::sound
