// Audio library port: the handful of playback operations the sound system and the music player use.
// Results follow one convention throughout: a handle of 0, false, or kAudioError means the call failed.
// Every call may fail (for example before Init or after Free) and then has no effect.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

using AudioHandle = uint32_t; // 0 = none / failed

// The version the game expects in the high 16 bits of GetVersion().
constexpr uint32_t kAudioLibraryVersion = 0x0204;

// Load and channel flags.
constexpr uint32_t kAudioSampleLoop = 0x4;          // a sample or channel loops
constexpr uint32_t kAudioEffectsAllowed = 0x80;     // the channel may carry an effect (compressor)
constexpr uint32_t kAudioModuleRamp = 0x200;        // volume ramping against clicks
constexpr uint32_t kAudioModuleSurround = 0x800;    // surround (wider stereo)
constexpr uint32_t kAudioModulePosReset = 0x8000;   // a position change resets running effects
constexpr uint32_t kAudioSampleOverPos = 0x20000;   // all playbacks busy: restart the longest-playing
constexpr uint32_t kAudioModulePrescan = 0x20000;   // modules: measure the length on load
constexpr uint32_t kAudioModuleStopBack = 0x80000;  // a module stops at a backwards jump
constexpr uint32_t kAudioUnicodePath = 0x80000000u; // accepted and ignored: paths are always Unicode

// Channel attributes.
constexpr int kAttribFrequency = 1;     // sample rate in Hz
constexpr int kAttribVolume = 2;        // 0..1
constexpr int kAttribPan = 3;           // -1 (left) .. 1 (right)
constexpr int kAttribModuleBpm = 0x103; // a module's tempo in beats per minute

// ChannelIsActive results.
enum class ChannelActivity : int { Stopped = 0, Playing = 1, Stalled = 2, Paused = 3 };

// Position modes.
constexpr int kPosByte = 0;  // bytes of the output unit below
constexpr int kPosOrder = 1; // modules: low 16 bits the order, high 16 bits the row

// The byte unit of positions and lengths: one frame of 16-bit stereo at the channel's rate
// (4 bytes per frame), whatever the source's real format.
constexpr int kAudioBytesPerFrame = 4;
constexpr uint64_t kAudioError = ~uint64_t{0};

// Tag kinds.
constexpr int kTagComments = 2;            // a stream's "key=value" texts (title, artist, ...)
constexpr int kTagModuleName = 0x10000;    // a module's name (one text)
constexpr int kTagModuleMessage = 0x10001; // a module's message (one text, lines split by CR)

// Sync kinds.
constexpr int kSyncSlideEnd = 5; // fires once an attribute slide has finished

// Effect kinds.
constexpr int kFxCompressor = 1;

// The compressor's parameters (the classic DirectX-8 compressor's set and ranges).
struct CompressorParameters {
    float gain = 0.0f;        // dB, -60..60, applied after compression
    float attack = 10.0f;     // ms, 0.01..500
    float release = 200.0f;   // ms, 50..3000
    float threshold = -20.0f; // dB, -60..0
    float ratio = 3.0f;       // 1..100
    float predelay = 4.0f;    // ms, 0..4 (look-ahead)
};

// Called on the thread that calls DispatchNotifications (the game's UI thread), never on the audio thread.
using AudioSyncCallback = std::function<void(AudioHandle sync, AudioHandle channel, uint32_t user)>;

class AudioLibrary {
public:
    virtual ~AudioLibrary() = default;

    virtual uint32_t GetVersion() = 0;
    // device -1 = default output; frequency in Hz.
    virtual bool Init(int device, int frequency, uint32_t flags) = 0;
    virtual bool Start() = 0;
    virtual bool Stop() = 0;
    virtual bool Free() = 0;

    // Files are read from a region: offset in bytes, length 0 = up to the end of the file.
    virtual AudioHandle SampleLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                   int maxPlaybacks, uint32_t flags) = 0;
    virtual AudioHandle SampleGetChannel(AudioHandle sample) = 0;
    virtual bool SampleFree(AudioHandle sample) = 0;
    virtual AudioHandle MusicLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length, uint32_t flags,
                                  int frequency) = 0;
    virtual bool MusicFree(AudioHandle module) = 0;
    virtual AudioHandle StreamCreateFile(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                         uint32_t flags) = 0;
    virtual bool StreamFree(AudioHandle stream) = 0;

    // Modules and streams are their own channel; samples play through SampleGetChannel's channels.
    virtual bool ChannelPlay(AudioHandle channel, bool restart) = 0;
    virtual bool ChannelStop(AudioHandle channel) = 0;
    virtual bool ChannelPause(AudioHandle channel) = 0;
    virtual ChannelActivity ChannelIsActive(AudioHandle channel) = 0;
    virtual bool ChannelIsSliding(AudioHandle channel, int attribute) = 0;
    virtual bool ChannelSetAttribute(AudioHandle channel, int attribute, float value) = 0;
    virtual bool ChannelGetAttribute(AudioHandle channel, int attribute, float& value) = 0;
    virtual bool ChannelSlideAttribute(AudioHandle channel, int attribute, float target, uint32_t milliseconds) = 0;
    virtual AudioHandle ChannelSetSync(AudioHandle channel, int kind, uint64_t parameter, AudioSyncCallback callback,
                                       uint32_t user) = 0;

    virtual bool ChannelSetPosition(AudioHandle channel, uint64_t position, int mode) = 0;
    virtual uint64_t ChannelGetPosition(AudioHandle channel, int mode) = 0;       // kAudioError on failure
    virtual uint64_t ChannelGetLength(AudioHandle channel, int mode) = 0;         // kAudioError on failure
    virtual double ChannelBytes2Seconds(AudioHandle channel, uint64_t bytes) = 0; // negative on failure

    // Empty on failure or when the channel has no such tag.
    virtual std::vector<std::string> ChannelGetTags(AudioHandle channel, int kind) = 0;

    virtual AudioHandle ChannelSetFX(AudioHandle channel, int kind, int priority) = 0;
    virtual bool FXSetParameters(AudioHandle fx, const CompressorParameters& parameters) = 0;
    virtual bool ChannelRemoveFX(AudioHandle channel, AudioHandle fx) = 0;

    // Runs the sync callbacks whose events the mixer has recorded since the last call. The game's
    // UI thread calls this regularly; offline renders call it after rendering.
    virtual void DispatchNotifications() = 0;
    // Called on the audio thread when an event for DispatchNotifications has been recorded, and not again
    // until that ran, so that the thread that dispatches can sleep until then. Empty: nobody is woken.
    virtual void SetNotificationWaker(std::function<void()> wake) = 0;
};

} // namespace velmora
