// The AudioLibrary's channel operations: playing, attributes and slides, positions, tags and effects.
#include "audio/backend/mixing_audio_library.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Play resumes from the current position. Only `restart` or a finished source rewinds. A channel
// stopped before its end also continues where it was, since ChannelStop keeps the position.
bool MixingAudioLibrary::ChannelPlay(AudioHandle channel, bool restart) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    if (!voice) return false;
    // A channel that played to its end starts over, as if asked to restart.
    if (restart || voice->AtEnd()) voice->Rewind();
    voice->state = ChannelActivity::Playing;
    return true;
}

bool MixingAudioLibrary::ChannelStop(AudioHandle channel) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    if (!voice) return false;
    voice->state = ChannelActivity::Stopped;
    return true;
}

bool MixingAudioLibrary::ChannelPause(AudioHandle channel) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    // Only a playing channel can be paused. Pausing a stopped or already paused channel fails and
    // leaves its state as it was.
    if (!voice || voice->state != ChannelActivity::Playing) return false;
    voice->state = ChannelActivity::Paused;
    return true;
}

ChannelActivity MixingAudioLibrary::ChannelIsActive(AudioHandle channel) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    // An unknown or freed handle reads as Stopped, the same as a channel that exists but is
    // stopped.
    return voice ? voice->state : ChannelActivity::Stopped;
}

bool MixingAudioLibrary::ChannelIsSliding(AudioHandle channel, int attribute) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    // Attribute 0 asks whether any attribute slides (see Voice::IsSliding). An unknown handle
    // gives false.
    return voice && voice->IsSliding(attribute);
}

bool MixingAudioLibrary::ChannelSetAttribute(AudioHandle channel, int attribute, float value) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    // The voice clamps the value and cancels any slide of that attribute. It refuses the BPM
    // attribute on a channel without a module.
    return voice && voice->SetAttribute(attribute, value);
}

bool MixingAudioLibrary::ChannelGetAttribute(AudioHandle channel, int attribute, float& value) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    return voice && voice->GetAttribute(attribute, value);
}

// The slide runs in output time: `milliseconds` of rendered output, whether or not the channel plays.
bool MixingAudioLibrary::ChannelSlideAttribute(AudioHandle channel, int attribute, float target,
                                               uint32_t milliseconds) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    if (!voice) return false;
    // Milliseconds become output frames, truncated: 500 ms at 44100 Hz gives 22050 frames. 0 ms
    // gives 0 frames, which StartSlide raises to one frame.
    const uint64_t frames = static_cast<uint64_t>(milliseconds) * mixer_->OutputRate() / 1000;
    return voice->StartSlide(attribute, target, frames);
}

bool MixingAudioLibrary::ChannelSetPosition(AudioHandle channel, uint64_t position, int mode) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    if (!voice) return false;
    // Integer division rounds a byte offset inside a frame down to that frame's start.
    if (mode == kPosByte) return voice->SetPositionFrames(position / kAudioBytesPerFrame);
    ModuleSource* module = voice->Module();
    if (mode != kPosOrder || !module) return false;
    // The order sits in the low 16 bits and the row in the next 16, so 0x00030002 is order 2, row
    // 3. Bits above the lowest 32 are ignored.
    const int order = static_cast<int>(position & 0xFFFF), row = static_cast<int>((position >> 16) & 0xFFFF);
    // Only the order is range-checked; the row goes to libopenmpt as given. SetOrderRow resets the
    // backwards-jump tracking, so a requested jump back does not end the song.
    if (order >= module->OrderCount()) return false;
    module->SetOrderRow(order, row);
    return true;
}

uint64_t MixingAudioLibrary::ChannelGetPosition(AudioHandle channel, int mode) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    if (!voice) return kAudioError;
    if (mode == kPosByte) return voice->PositionFrames() * kAudioBytesPerFrame;
    const ModuleSource* module = voice->Module();
    if (mode != kPosOrder || !module) return kAudioError;
    // This uses the same packing as ChannelSetPosition: order 2 at row 3 reads back as 0x00030002.
    return static_cast<uint64_t>(module->Order()) | static_cast<uint64_t>(module->Row()) << 16;
}

uint64_t MixingAudioLibrary::ChannelGetLength(AudioHandle channel, int mode) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    if (!voice) return kAudioError;
    if (mode == kPosByte) return voice->LengthFrames() * kAudioBytesPerFrame;
    // In order mode the length is the number of orders, not a packed order and row.
    if (mode != kPosOrder || !voice->Module()) return kAudioError;
    return static_cast<uint64_t>(voice->Module()->OrderCount());
}

double MixingAudioLibrary::ChannelBytes2Seconds(AudioHandle channel, uint64_t bytes) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    if (!voice) return -1.0;
    // Bytes are cut to whole frames first, then divided by the channel's source rate. The
    // frequency attribute therefore does not affect the result.
    return static_cast<double>(bytes / kAudioBytesPerFrame) / voice->SourceRate();
}

std::vector<std::string> MixingAudioLibrary::ChannelGetTags(AudioHandle channel, int kind) {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindVoice(channel);
    if (!voice) return {};
    const ModuleSource* module = voice->Module();
    // Comment tags come only from decoded sound files, as the key=value list read at load. Modules
    // answer only name and message, and an empty one gives an empty list.
    if (kind == kTagComments && voice->Pcm()) return voice->Pcm()->tags;
    if (kind == kTagModuleName && module && !module->Name().empty()) return {module->Name()};
    if (kind == kTagModuleMessage && module && !module->Message().empty()) return {module->Message()};
    return {};
}

AudioHandle MixingAudioLibrary::ChannelSetFX(AudioHandle channel, int kind, int priority) {
    std::lock_guard lock(mutex_);
    Voice* voice = FindVoice(channel);
    // Only the compressor kind is accepted. Any other kind, or an unknown channel, returns handle
    // 0; handles are counted from 1.
    if (!voice || kind != kFxCompressor) return 0;
    const AudioHandle handle = NewHandle();
    auto& effects = voice->effects;
    // Effects stay sorted by descending priority. A new effect goes before the first one with a
    // lower priority, so it lands after equal priorities. Example: 5, 3 plus a new 3 gives 5, 3,
    // new 3.
    const auto before = std::find_if(effects.begin(), effects.end(),
                                     [priority](const ChannelEffect& effect) { return effect.priority < priority; });
    // The compressor is built for the mixer's output rate, not the channel's source rate.
    effects.insert(before, ChannelEffect{handle, priority, std::make_unique<Compressor>(mixer_->OutputRate())});
    // This map lets FXSetParameters and ChannelRemoveFX find the owning voice from the effect
    // handle alone.
    effectChannels_[handle] = channel;
    return handle;
}

bool MixingAudioLibrary::FXSetParameters(AudioHandle fx, const CompressorParameters& parameters) {
    std::lock_guard lock(mutex_);
    const auto found = effectChannels_.find(fx);
    if (found == effectChannels_.end()) return false;
    // The map gives the channel; the loop then finds the effect by its handle in that voice's
    // list.
    for (auto& effect : FindVoice(found->second)->effects)
        if (effect.handle == fx) effect.compressor->SetParameters(parameters);
    return true;
}

bool MixingAudioLibrary::ChannelRemoveFX(AudioHandle channel, AudioHandle fx) {
    std::lock_guard lock(mutex_);
    const auto found = effectChannels_.find(fx);
    // The effect must belong to the channel named. Removing it through another channel's handle
    // fails and changes nothing.
    if (found == effectChannels_.end() || found->second != channel) return false;
    std::erase_if(FindVoice(channel)->effects, [fx](const ChannelEffect& effect) { return effect.handle == fx; });
    effectChannels_.erase(found);
    return true;
}

} // namespace velmora
