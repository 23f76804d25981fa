// The AudioLibrary's life cycle, loading and notifications.
#include "audio/backend/mixing_audio_library.h"

#include <algorithm>

#include "audio/backend/file_region.h"

namespace velmora {
namespace {

// GetVersion yields 0x0204 << 16 | 17 = 0x02040011.
constexpr uint32_t kMinorVersion = 17;
constexpr int kMinFrequency = 8000, kMaxFrequency = 192000;

// Nothing if the region cannot be read or does not decode; the PCM goes to the heap so voices can
// point at it while a map owns it.
std::unique_ptr<DecodedPcm> DecodeRegion(const std::filesystem::path& file, uint64_t offset, uint64_t length) {
    const auto bytes = ReadFileRegion(file, offset, length);
    if (!bytes) return nullptr;
    auto pcm = DecodePcm(*bytes);
    return pcm ? std::make_unique<DecodedPcm>(std::move(*pcm)) : nullptr;
}

} // namespace

MixingAudioLibrary::~MixingAudioLibrary() {
    Free();
}

uint32_t MixingAudioLibrary::GetVersion() {
    return (kAudioLibraryVersion << 16) | kMinorVersion;
}

// Shared by both init paths; it refuses a second open and sets running_, so rendering starts at
// once.
bool MixingAudioLibrary::Open(int frequency) {
    std::lock_guard lock(mutex_);
    if (mixer_ || frequency < kMinFrequency || frequency > kMaxFrequency) return false;
    mixer_ = std::make_unique<Mixer>(frequency);
    running_ = true;
    return true;
}

bool MixingAudioLibrary::InitOffline(int frequency) {
    return Open(frequency);
}

bool MixingAudioLibrary::Init(int device, int frequency, uint32_t) {
    if (device == 0) return InitOffline(frequency); // "no sound": everything works, nothing is heard
    {
        std::lock_guard lock(mutex_);
        // Checked before opening the device, so a call that Open would refuse opens nothing; Open
        // checks again because the mutex is released in between.
        if (mixer_ || device < -1 || frequency < kMinFrequency || frequency > kMaxFrequency) return false;
    }
    // The device callback renders on the audio thread and takes mutex_ in RenderLocked.
    auto output = SdlOutput::Open(device, frequency, [this](float* out, size_t frames) { RenderLocked(out, frames); });
    if (!output || !Open(frequency)) return false;
    output_ = std::move(output);
    output_->SetPaused(false);
    return true;
}

// SDL pauses a device under its own device lock, which the audio callback holds while it waits for
// mutex_: so the device is paused and resumed without holding mutex_.
bool MixingAudioLibrary::Start() {
    // The flag changes before the device resumes, so its first callback already mixes.
    if (!SetRunning(true)) return false;
    if (output_) output_->SetPaused(false);
    return true;
}

bool MixingAudioLibrary::Stop() {
    if (!SetRunning(false)) return false;
    if (output_) output_->SetPaused(true);
    return true;
}

// True whenever the library is open, also while it is stopped; the loaders use it to avoid
// decoding for nothing.
bool MixingAudioLibrary::IsRunning() {
    std::lock_guard lock(mutex_);
    return mixer_ != nullptr;
}

bool MixingAudioLibrary::SetRunning(bool running) {
    std::lock_guard lock(mutex_);
    if (!mixer_) return false;
    running_ = running;
    return true;
}

bool MixingAudioLibrary::Free() {
    output_.reset(); // first, and without the mutex: closing waits for a running callback
    std::lock_guard lock(mutex_);
    if (!mixer_) return false;
    mixer_.reset();
    // The mixer is reset first because its voices point into the sample, module and stream data
    // cleared here.
    samples_.clear();
    modules_.clear();
    streams_.clear();
    syncs_.clear();
    effectChannels_.clear();
    running_ = false;
    return true;
}

void MixingAudioLibrary::Render(float* out, size_t frames) {
    // With a device, out is left untouched: only the device's callback renders.
    if (output_) return; // the device renders
    RenderLocked(out, frames);
}

// Silence while closed or stopped. The waker is called at most once until DispatchNotifications
// clears wakeSent_, and it runs with mutex_ held.
void MixingAudioLibrary::RenderLocked(float* out, size_t frames) {
    std::lock_guard lock(mutex_);
    if (!mixer_ || !running_) {
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    mixer_->Render(out, frames);
    if (waker_ && !wakeSent_ && mixer_->HasSlideEnds()) {
        wakeSent_ = true;
        waker_();
    }
}

AudioHandle MixingAudioLibrary::SampleLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                           int maxPlaybacks, uint32_t flags) {
    // Reading and decoding happen outside the lock so the audio callback is not held up; mixer_ is
    // checked again afterwards because Free may have run meanwhile.
    if (maxPlaybacks < 1 || !IsRunning()) return 0;
    auto pcm = DecodeRegion(file, offset, length);
    std::lock_guard lock(mutex_);
    if (!pcm || !mixer_) return 0;
    const AudioHandle handle = NewHandle();
    samples_[handle] = Sample{std::move(pcm), static_cast<size_t>(maxPlaybacks), flags, {}};
    return handle;
}

// A playback of the sample: a stopped one is handed out again as a fresh channel; when all are busy,
// the flag decides whether the one that has played longest starts over.
AudioHandle MixingAudioLibrary::SampleGetChannel(AudioHandle handle) {
    std::lock_guard lock(mutex_);
    const auto found = samples_.find(handle);
    if (!mixer_ || found == samples_.end()) return 0;
    Sample& sample = found->second;
    Voice* reuse = nullptr;
    for (AudioHandle channel : sample.channels)
        if (Voice* voice = mixer_->Find(channel); voice->state == ChannelActivity::Stopped) {
            reuse = voice;
            break;
        }
    // With maxPlaybacks 2, the first two calls create channels; a third call while neither is
    // stopped returns 0 unless kAudioSampleOverPos is set.
    if (!reuse && sample.channels.size() < sample.maxPlaybacks) {
        const AudioHandle channel = NewHandle();
        sample.channels.push_back(channel);
        return mixer_
            ->Add(std::make_unique<Voice>(channel, sample.pcm.get(), nullptr, sample.pcm->rate,
                                          (sample.flags & kAudioSampleLoop) != 0))
            .Handle();
    }
    if (!reuse && (sample.flags & kAudioSampleOverPos)) {
        for (AudioHandle channel : sample.channels) {
            Voice* voice = mixer_->Find(channel);
            // The largest playedFrames wins: the playback that has run longest.
            if (!reuse || voice->playedFrames > reuse->playedFrames) reuse = voice;
        }
    }
    if (!reuse) return 0;
    const AudioHandle channel = reuse->Handle();
    // Reuse drops the old voice with its syncs and effects and adds a fresh voice under the same
    // handle, so the caller's handle stays valid while nothing stays attached.
    ForgetChannel(channel);
    return mixer_
        ->Add(std::make_unique<Voice>(channel, sample.pcm.get(), nullptr, sample.pcm->rate,
                                      (sample.flags & kAudioSampleLoop) != 0))
        .Handle();
}

bool MixingAudioLibrary::SampleFree(AudioHandle handle) {
    std::lock_guard lock(mutex_);
    const auto found = samples_.find(handle);
    if (!mixer_ || found == samples_.end()) return false;
    // Each of its playbacks leaves the mix before the PCM they point to is erased.
    for (AudioHandle channel : found->second.channels)
        ForgetChannel(channel);
    samples_.erase(found);
    return true;
}

AudioHandle MixingAudioLibrary::MusicLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                          uint32_t flags, int frequency) {
    int rate = 0;
    {
        std::lock_guard lock(mutex_);
        if (!mixer_ || frequency < 0) return 0;
        // Frequency 0 uses the output rate; 4000 becomes 8000 and 250000 becomes 192000.
        rate = frequency == 0 ? mixer_->OutputRate() : std::clamp(frequency, kMinFrequency, kMaxFrequency);
    }
    const auto bytes = ReadFileRegion(file, offset, length);
    auto module = bytes ? ModuleSource::Open(*bytes, flags) : nullptr;
    std::lock_guard lock(mutex_);
    if (!module || !mixer_) return 0;
    const AudioHandle handle = NewHandle();
    // The voice keeps a raw pointer to the module, which stays valid after the unique_ptr moves
    // into modules_.
    mixer_->Add(std::make_unique<Voice>(handle, nullptr, module.get(), rate, false));
    modules_[handle] = std::move(module);
    return handle;
}

// Modules and streams are their own channel, so the source handle is also the channel to forget.
template <typename Table> bool MixingAudioLibrary::FreeSource(Table& table, AudioHandle handle) {
    std::lock_guard lock(mutex_);
    const auto found = table.find(handle);
    if (!mixer_ || found == table.end()) return false;
    // The voice is removed before erase frees the data it reads.
    ForgetChannel(handle);
    table.erase(found);
    return true;
}

bool MixingAudioLibrary::MusicFree(AudioHandle handle) {
    return FreeSource(modules_, handle);
}

AudioHandle MixingAudioLibrary::StreamCreateFile(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                                 uint32_t flags) {
    if (!IsRunning()) return 0;
    auto pcm = DecodeRegion(file, offset, length);
    std::lock_guard lock(mutex_);
    if (!pcm || !mixer_) return 0;
    const AudioHandle handle = NewHandle();
    mixer_->Add(std::make_unique<Voice>(handle, pcm.get(), nullptr, pcm->rate, (flags & kAudioSampleLoop) != 0));
    streams_[handle] = std::move(pcm);
    return handle;
}

bool MixingAudioLibrary::StreamFree(AudioHandle handle) {
    return FreeSource(streams_, handle);
}

// Needs mutex_ held and mixer_ set; it removes the voice and every sync and effect bound to the
// channel.
void MixingAudioLibrary::ForgetChannel(AudioHandle channel) {
    mixer_->Remove(channel);
    std::erase_if(syncs_, [channel](const auto& entry) { return entry.second.channel == channel; });
    std::erase_if(effectChannels_, [channel](const auto& entry) { return entry.second == channel; });
}

Voice* MixingAudioLibrary::FindVoice(AudioHandle channel) {
    return mixer_ ? mixer_->Find(channel) : nullptr;
}

// Only slide-end syncs are kept; the parameter is ignored.
AudioHandle MixingAudioLibrary::ChannelSetSync(AudioHandle channel, int kind, uint64_t, AudioSyncCallback callback,
                                               uint32_t user) {
    std::lock_guard lock(mutex_);
    if (kind != kSyncSlideEnd || !callback || !FindVoice(channel)) return 0;
    const AudioHandle handle = NewHandle();
    syncs_[handle] = Sync{channel, std::move(callback), user};
    return handle;
}

// Callbacks run after the lock is released, so they can call back into the library, as PlayPieces'
// free does; each entry carries its own copy of the callback, so a sync erased meanwhile does not
// destroy a running one.
void MixingAudioLibrary::DispatchNotifications() {
    struct Due {
        AudioHandle sync, channel;
        uint32_t user;
        AudioSyncCallback callback;
    };
    std::vector<Due> due;
    {
        std::lock_guard lock(mutex_);
        // Cleared first, so the next recorded slide end wakes the dispatcher again.
        wakeSent_ = false;
        if (!mixer_) return;
        std::array<AudioHandle, Mixer::kMaxSlideEnds> ends;
        const size_t count = mixer_->TakeSlideEnds(ends);
        // One call per ended slide per matching sync, in the order the slides ended; a channel
        // with two ended slides fires each of its syncs twice.
        for (size_t i = 0; i < count; ++i)
            for (const auto& [handle, sync] : syncs_)
                if (sync.channel == ends[i]) due.push_back({handle, sync.channel, sync.user, sync.callback});
    }
    for (const auto& entry : due)
        entry.callback(entry.sync, entry.channel, entry.user);
}

void MixingAudioLibrary::SetNotificationWaker(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    waker_ = std::move(wake);
    wakeSent_ = false;
}

} // namespace velmora
