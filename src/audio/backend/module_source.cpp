// Tracker modules through libopenmpt.
#include "audio/backend/module_source.h"

#include <libopenmpt/libopenmpt.h>
#include <libopenmpt/libopenmpt_ext.h>

#include <algorithm>

#include "audio/audio_library.h"

namespace velmora {
namespace {

// With the stop-at-backwards-jump flag the song is rendered in short pieces and the position checked
// after each: any move back (an order jump back, a jump to an earlier row of the same pattern, a
// pattern loop) ends the song within this many frames (under 3 ms at 44.1 kHz). libopenmpt's own
// end-of-song detection (repeat count 0) alone would play on into the jumped-to row first.
constexpr size_t kStopBackPieceFrames = 128;

std::string Metadata(openmpt_module* module, const char* key) {
    const char* text = openmpt_module_get_metadata(module, key);
    if (!text) return {};
    std::string result(text);
    openmpt_free_string(text);
    return result;
}

// The game splits a module's message into lines at CR.
std::string WithCrLineBreaks(std::string text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i] == '\n' ? '\r' : text[i];
    }
    return result;
}

} // namespace

std::unique_ptr<ModuleSource> ModuleSource::Open(const std::vector<uint8_t>& bytes, uint32_t flags) {
    if (bytes.empty()) return nullptr;
    openmpt_module_ext* extended = openmpt_module_ext_create_from_memory(
        bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!extended) return nullptr;
    std::unique_ptr<ModuleSource> source(new ModuleSource);
    source->extended_ = extended;
    source->module_ = openmpt_module_ext_get_module(extended);
    openmpt_module_ext_interface_interactive interactive{};
    if (openmpt_module_ext_get_interface(extended, LIBOPENMPT_EXT_C_INTERFACE_INTERACTIVE, &interactive,
                                         sizeof(interactive)))
        source->setTempoFactor_ = interactive.set_tempo_factor;

    openmpt_module* module = source->module_;
    source->stopAtBackwardsJump_ = (flags & kAudioModuleStopBack) != 0;
    // Without the flag a module loops for ever, as the ambience does.
    openmpt_module_set_repeat_count(module, source->stopAtBackwardsJump_ ? 0 : -1);
    // Linear interpolation, the classic player's default; ramping against clicks only when asked for.
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH, 2);
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_VOLUMERAMPING_STRENGTH,
                                    (flags & kAudioModuleRamp) ? -1 : 0);
    // Surround widens the stereo image to libopenmpt's maximum separation.
    openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT,
                                    (flags & kAudioModuleSurround) ? 200 : 100);
    // libopenmpt always knows the length (the prescan flag is therefore implied), and its order jumps
    // always reset the running notes and effects (the position-reset behaviour).
    source->lengthSeconds_ = openmpt_module_get_duration_seconds(module);
    const int tempo = openmpt_module_get_current_tempo(module);
    source->initialBpm_ = source->bpm_ = tempo > 0 ? tempo : 125;
    source->name_ = Metadata(module, "title");
    source->message_ = WithCrLineBreaks(Metadata(module, "message"));
    source->ForgetProgress();
    return source;
}

ModuleSource::~ModuleSource() {
    if (extended_) openmpt_module_ext_destroy(extended_);
}

size_t ModuleSource::Render(float* out, size_t frames, int renderRate) {
    if (ended_) return 0;
    if (!stopAtBackwardsJump_) {
        const size_t got = openmpt_module_read_interleaved_float_stereo(module_, renderRate, frames, out);
        ended_ = got < frames;
        return got;
    }
    size_t done = 0;
    while (done < frames) {
        const size_t piece = std::min(kStopBackPieceFrames, frames - done);
        const size_t got = openmpt_module_read_interleaved_float_stereo(module_, renderRate, piece, out + 2 * done);
        const int order = Order(), row = Row();
        if (order < lastOrder_ || (order == lastOrder_ && row < lastRow_)) {
            ended_ = true; // this piece already belongs to the jumped-to row: drop it
            return done;
        }
        lastOrder_ = order;
        lastRow_ = row;
        done += got;
        if (got < piece) {
            ended_ = true;
            break;
        }
    }
    return done;
}

void ModuleSource::SetOrderRow(int order, int row) {
    openmpt_module_set_position_order_row(module_, order, row);
    ForgetProgress();
}

void ModuleSource::SetSeconds(double seconds) {
    openmpt_module_set_position_seconds(module_, seconds);
    ForgetProgress();
}

void ModuleSource::ForgetProgress() {
    ended_ = false;
    lastOrder_ = Order();
    lastRow_ = Row();
}

double ModuleSource::PositionSeconds() const {
    return openmpt_module_get_position_seconds(module_);
}
int ModuleSource::Order() const {
    return openmpt_module_get_current_order(module_);
}
int ModuleSource::Row() const {
    return openmpt_module_get_current_row(module_);
}
int ModuleSource::OrderCount() const {
    return openmpt_module_get_num_orders(module_);
}

void ModuleSource::SetBpm(double bpm) {
    bpm_ = bpm;
    if (setTempoFactor_) setTempoFactor_(extended_, std::clamp(bpm / initialBpm_, 0.0625, 16.0));
}

} // namespace velmora
