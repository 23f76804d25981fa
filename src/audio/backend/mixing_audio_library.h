// The game's AudioLibrary: our mixer playing through SDL2, modules by libopenmpt, sound files by libsndfile.
//
// Threading: the game's UI thread calls the API, SDL's audio thread renders. One mutex guards the
// mixer (its voices, their sources and the recorded slide ends) and the handle tables. API calls hold
// it only to look up or change state; the audio callback holds it while it renders one device buffer
// (1024 frames, well under a millisecond of work). Files are read and decoded before the mutex is
// taken, so the audio thread never waits for file I/O, and it never allocates or frees: voices are
// created and destroyed by API calls. Sync callbacks run in DispatchNotifications, on the caller's
// thread, after the mutex has been released, so a callback may call the API.
//
// Positions: kAudioBytesPerFrame bytes per frame at the channel's source rate (a sound file's own
// rate, a module's load frequency). Rates: samples and streams keep their source rate and are
// resampled (linear interpolation) at play time, so the frequency attribute changes pitch and speed.
//
// Every source is decoded into memory at load (sound files) or rendered on demand (modules), so a
// channel is never Stalled. Pan is a balance: the far side fades linearly to silence, the near side
// keeps its level. Slides run in output time, sample-accurately, whether or not the channel plays.
//
// Offline mode (tests, velmora-listen): InitOffline opens no device and Render mixes into memory.
#pragma once

#include <mutex>
#include <unordered_map>

#include "audio/audio_library.h"
#include "audio/backend/mixer.h"
#include "audio/backend/sdl_output.h"

namespace velmora {

class MixingAudioLibrary : public AudioLibrary {
public:
    ~MixingAudioLibrary() override;

    // Everything but a device: Render produces the output. Device 0 in Init means the same.
    bool InitOffline(int frequency);
    // Mixes the next `frames` frames into `interleavedStereo` (silence while not initialised or stopped).
    // Only for offline mode: with a device, the device's callback renders.
    void Render(float* interleavedStereo, size_t frames);

    uint32_t GetVersion() override;
    bool Init(int device, int frequency, uint32_t flags) override;
    bool Start() override;
    bool Stop() override;
    bool Free() override;

    AudioHandle SampleLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length, int maxPlaybacks,
                           uint32_t flags) override;
    AudioHandle SampleGetChannel(AudioHandle sample) override;
    bool SampleFree(AudioHandle sample) override;
    AudioHandle MusicLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length, uint32_t flags,
                          int frequency) override;
    bool MusicFree(AudioHandle module) override;
    AudioHandle StreamCreateFile(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                 uint32_t flags) override;
    bool StreamFree(AudioHandle stream) override;

    bool ChannelPlay(AudioHandle channel, bool restart) override;
    bool ChannelStop(AudioHandle channel) override;
    bool ChannelPause(AudioHandle channel) override;
    ChannelActivity ChannelIsActive(AudioHandle channel) override;
    bool ChannelIsSliding(AudioHandle channel, int attribute) override;
    bool ChannelSetAttribute(AudioHandle channel, int attribute, float value) override;
    bool ChannelGetAttribute(AudioHandle channel, int attribute, float& value) override;
    bool ChannelSlideAttribute(AudioHandle channel, int attribute, float target, uint32_t milliseconds) override;
    AudioHandle ChannelSetSync(AudioHandle channel, int kind, uint64_t parameter, AudioSyncCallback callback,
                               uint32_t user) override;

    bool ChannelSetPosition(AudioHandle channel, uint64_t position, int mode) override;
    uint64_t ChannelGetPosition(AudioHandle channel, int mode) override;
    uint64_t ChannelGetLength(AudioHandle channel, int mode) override;
    double ChannelBytes2Seconds(AudioHandle channel, uint64_t bytes) override;

    std::vector<std::string> ChannelGetTags(AudioHandle channel, int kind) override;

    // Any channel may carry the compressor, whether or not it was created with kAudioEffectsAllowed.
    AudioHandle ChannelSetFX(AudioHandle channel, int kind, int priority) override;
    bool FXSetParameters(AudioHandle fx, const CompressorParameters& parameters) override;
    bool ChannelRemoveFX(AudioHandle channel, AudioHandle fx) override;

    void DispatchNotifications() override;
    // The waker runs with the library's lock held: it must only signal, not call the library.
    void SetNotificationWaker(std::function<void()> wake) override;

private:
    struct Sample {
        std::unique_ptr<DecodedPcm> pcm;
        size_t maxPlaybacks = 1;
        uint32_t flags = 0;
        std::vector<AudioHandle> channels; // created on demand, up to maxPlaybacks
    };
    struct Sync {
        AudioHandle channel = 0;
        AudioSyncCallback callback;
        uint32_t user = 0;
    };

    bool Open(int frequency);
    bool SetRunning(bool running); // false while not initialised
    void RenderLocked(float* out, size_t frames);
    AudioHandle NewHandle() { return nextHandle_++; }
    Voice* FindVoice(AudioHandle channel); // caller holds mutex_
    // Initialised (with or without a device); loads check it before decoding outside the mutex.
    bool IsRunning();
    void ForgetChannel(AudioHandle channel); // its voice, syncs and effects; caller holds mutex_
    // Frees a module or stream: its channel and its source in `table`.
    template <typename Table> bool FreeSource(Table& table, AudioHandle handle);

    std::mutex mutex_;
    std::unique_ptr<Mixer> mixer_;      // null while not initialised
    std::unique_ptr<SdlOutput> output_; // null in offline mode
    bool running_ = false;
    AudioHandle nextHandle_ = 1;
    std::unordered_map<AudioHandle, Sample> samples_;
    std::unordered_map<AudioHandle, std::unique_ptr<ModuleSource>> modules_;
    std::unordered_map<AudioHandle, std::unique_ptr<DecodedPcm>> streams_;
    std::unordered_map<AudioHandle, Sync> syncs_;
    std::unordered_map<AudioHandle, AudioHandle> effectChannels_; // effect handle -> its channel
    std::function<void()> waker_;
    bool wakeSent_ = false; // since the last DispatchNotifications
};

} // namespace velmora
