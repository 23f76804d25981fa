// An audio library that plays nothing and remembers everything: what was loaded from where, each
// channel's attributes and state, and the calls in order. Tests end slides and tracks by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/audio_library.h"

namespace velmora {

// Every handle this fake gives out, whether for loads, sample channels, slide syncs or effects,
// comes from one counter that starts at 1. That leaves 0 free to mean failure.
class FakeAudioLibrary final : public AudioLibrary {
public:
    enum class Kind { Sample, SampleChannel, Module, Stream };
    // One loaded source or one sample channel. A sample channel begins as a copy of its sample's
    // fields, including any playing or volume state the sample had.
    struct Object {
        Kind kind = Kind::Sample;
        std::filesystem::path file;
        uint64_t offset = 0;
        uint64_t length = 0;
        uint32_t flags = 0;
        AudioHandle sample = 0; // a sample channel's sample
        bool playing = false;
        bool paused = false;
        bool sliding = false;
        float volume = 1.0f;
        float pan = 0.0f;
        float frequency = 0.0f; // 0: the source's own rate
        float bpm = 125.0f;
        // Set only through ChannelSetPosition in order mode, which keeps just the low 16 bits.
        uint64_t order = 0;
        AudioHandle fx = 0;
        CompressorParameters fxParameters;
        struct Sync {
            AudioSyncCallback callback;
            uint32_t user;
        };
        // Slide-end callbacks stay registered after FinishSlides queues them, so every later slide
        // on the channel notifies them again.
        std::vector<Sync> slideSyncs;
    };

    // What the next calls answer.
    uint32_t version = kAudioLibraryVersion << 16;
    // Init copies this into running, and Load refuses everything while running is false. So a
    // failed Init makes each later load answer 0 and Start answer false.
    bool initSucceeds = true;
    bool startSucceeds = true;
    bool playSucceeds = true;
    std::vector<std::string> unloadable;                        // file names that fail to load
    std::map<std::string, std::vector<std::string>> tagsByFile; // file name -> tags of any kind

    // Keyed by handle. Free clears it entirely, which turns every handle handed out before into an
    // unknown one.
    std::map<AudioHandle, Object> objects;
    std::vector<std::string> calls;
    bool running = false;

    const Object* Find(AudioHandle handle) const {
        auto it = objects.find(handle);
        return it == objects.end() ? nullptr : &it->second;
    }
    // Ends every running slide: the end notifications wait for DispatchNotifications.
    void FinishSlides() {
        // ChannelSlideAttribute already set the target volume, so ending a slide only clears the
        // flag and queues its callbacks.
        for (auto& [handle, object] : objects) {
            if (!object.sliding) continue;
            object.sliding = false;
            for (auto& sync : object.slideSyncs)
                pending_.push_back({sync.callback, handle, sync.user});
        }
    }
    // A channel that came to its end.
    void End(AudioHandle channel) {
        // An unknown handle is ignored.
        if (Object* object = Get(channel)) object->playing = object->paused = false;
    }

    uint32_t GetVersion() override { return version; }
    bool Init(int device, int frequency, uint32_t) override {
        calls.push_back("Init " + std::to_string(device) + " " + std::to_string(frequency));
        running = initSucceeds;
        return initSucceeds;
    }
    bool Start() override { return running && startSucceeds; }
    bool Stop() override { return running; }
    bool Free() override {
        objects.clear();
        running = false;
        return true;
    }

    AudioHandle SampleLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length, int maxPlaybacks,
                           uint32_t flags) override {
        calls.push_back("SampleLoad " + file.filename().string() + " " + std::to_string(offset) + " " +
                        std::to_string(length) + " " + std::to_string(maxPlaybacks));
        return Load(Kind::Sample, file, offset, length, flags);
    }
    // Only a Sample handle qualifies, so asking for a channel of a channel, module or stream
    // answers 0.
    AudioHandle SampleGetChannel(AudioHandle sample) override {
        const Object* source = Find(sample);
        if (!source || source->kind != Kind::Sample) return 0;
        Object channel = *source;
        channel.kind = Kind::SampleChannel;
        channel.sample = sample;
        objects[next_] = channel;
        return next_++;
    }
    bool SampleFree(AudioHandle sample) override {
        if (!Find(sample)) return false;
        // Channels made from the sample are erased first, then the sample itself. Other objects
        // carry sample 0, which a live sample handle never equals.
        std::erase_if(objects, [&](const auto& item) { return item.second.sample == sample; });
        objects.erase(sample);
        return true;
    }
    AudioHandle MusicLoad(const std::filesystem::path& file, uint64_t offset, uint64_t length, uint32_t flags,
                          int) override {
        calls.push_back("MusicLoad " + file.filename().string());
        return Load(Kind::Module, file, offset, length, flags);
    }
    // Erases whatever the handle names, whatever its kind; the same holds for StreamFree.
    bool MusicFree(AudioHandle module) override { return objects.erase(module) > 0; }
    AudioHandle StreamCreateFile(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                 uint32_t flags) override {
        calls.push_back("StreamCreateFile " + file.filename().string());
        return Load(Kind::Stream, file, offset, length, flags);
    }
    bool StreamFree(AudioHandle stream) override { return objects.erase(stream) > 0; }

    // Any object can be played, including a sample or module handle itself. A play refused through
    // playSucceeds leaves no line in calls.
    bool ChannelPlay(AudioHandle channel, bool restart) override {
        Object* object = Get(channel);
        if (!object || !playSucceeds) return false;
        calls.push_back("Play " + object->file.filename().string() + (restart ? " restart" : ""));
        object->playing = true;
        object->paused = false;
        return true;
    }
    bool ChannelStop(AudioHandle channel) override {
        Object* object = Get(channel);
        if (!object) return false;
        object->playing = object->paused = false;
        return true;
    }
    // Pausing a stopped channel fails; a second pause of a playing one succeeds again.
    bool ChannelPause(AudioHandle channel) override {
        Object* object = Get(channel);
        if (!object || !object->playing) return false;
        object->paused = true;
        return true;
    }
    // Paused is reported only while playing is set. End and ChannelStop clear both flags, so the
    // answer turns to Stopped.
    ChannelActivity ChannelIsActive(AudioHandle channel) override {
        const Object* object = Find(channel);
        if (!object || !object->playing) return ChannelActivity::Stopped;
        return object->paused ? ChannelActivity::Paused : ChannelActivity::Playing;
    }
    // Only volume slides are tracked; any other attribute never reports sliding.
    bool ChannelIsSliding(AudioHandle channel, int attribute) override {
        const Object* object = Find(channel);
        return object && attribute == kAttribVolume && object->sliding;
    }
    bool ChannelSetAttribute(AudioHandle channel, int attribute, float value) override {
        Object* object = Get(channel);
        if (!object) return false;
        if (attribute == kAttribVolume) object->volume = value;
        if (attribute == kAttribPan) object->pan = value;
        if (attribute == kAttribFrequency) object->frequency = value;
        if (attribute == kAttribModuleBpm) object->bpm = value;
        return true;
    }
    // Every attribute but the module BPM reads back the volume, so pan and frequency set earlier
    // are not returned here.
    bool ChannelGetAttribute(AudioHandle channel, int attribute, float& value) override {
        const Object* object = Find(channel);
        if (!object) return false;
        value = attribute == kAttribModuleBpm ? object->bpm : object->volume;
        return true;
    }
    // The volume jumps to the target at once. A read during the slide returns the target, and only
    // the sliding flag shows the slide is still running.
    bool ChannelSlideAttribute(AudioHandle channel, int attribute, float target, uint32_t milliseconds) override {
        Object* object = Get(channel);
        if (!object || attribute != kAttribVolume) return false;
        calls.push_back("Slide " + object->file.filename().string() + " " + std::to_string(milliseconds));
        object->volume = target;
        object->sliding = true;
        return true;
    }
    // Only slide-end syncs are accepted. The returned handle draws on the shared counter but names
    // no object, so Find on it gives null.
    AudioHandle ChannelSetSync(AudioHandle channel, int kind, uint64_t, AudioSyncCallback callback,
                               uint32_t user) override {
        Object* object = Get(channel);
        if (!object || kind != kSyncSlideEnd) return 0;
        object->slideSyncs.push_back({std::move(callback), user});
        return next_++;
    }
    // Position 0x30002 in order mode stores order 2, since only the low 16 bits are kept.
    bool ChannelSetPosition(AudioHandle channel, uint64_t position, int mode) override {
        Object* object = Get(channel);
        if (!object || mode != kPosOrder) return false;
        object->order = position & 0xFFFF;
        return true;
    }
    uint64_t ChannelGetPosition(AudioHandle channel, int) override {
        const Object* object = Find(channel);
        return object ? object->order : kAudioError;
    }
    // Every known channel reports length 5, whatever its file.
    uint64_t ChannelGetLength(AudioHandle channel, int) override { return Find(channel) ? 5 : kAudioError; }
    double ChannelBytes2Seconds(AudioHandle channel, uint64_t bytes) override {
        // 352800 bytes convert to 2.0 seconds; an unknown handle answers -1.
        return Find(channel) ? bytes / 176400.0 : -1.0;
    }
    std::vector<std::string> ChannelGetTags(AudioHandle channel, int) override {
        const Object* object = Find(channel);
        if (!object) return {};
        // Tags are matched by file name alone, so the same name in two folders shares one tag
        // list.
        auto it = tagsByFile.find(object->file.filename().string());
        return it == tagsByFile.end() ? std::vector<std::string>{} : it->second;
    }
    AudioHandle ChannelSetFX(AudioHandle channel, int kind, int) override {
        Object* object = Get(channel);
        if (!object || kind != kFxCompressor) return 0;
        // A second call replaces the channel's previous effect handle without freeing it, and the
        // old handle stops matching in FXSetParameters.
        object->fx = next_++;
        return object->fx;
    }
    bool FXSetParameters(AudioHandle fx, const CompressorParameters& parameters) override {
        // The search goes through the objects that hold an effect. A handle of 0 never matches,
        // even though objects without an effect also carry 0.
        for (auto& [handle, object] : objects)
            if (fx != 0 && object.fx == fx) {
                object.fxParameters = parameters;
                return true;
            }
        return false;
    }
    bool ChannelRemoveFX(AudioHandle channel, AudioHandle fx) override {
        Object* object = Get(channel);
        if (!object || fx == 0 || object->fx != fx) return false;
        object->fx = 0;
        return true;
    }
    void SetNotificationWaker(std::function<void()>) override {}
    void DispatchNotifications() override {
        // The queue is taken out before the callbacks run, so slides they finish via FinishSlides
        // wait for the next dispatch. The clear gives the moved-from vector a known empty state.
        // Each callback gets 0 as its first argument.
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& event : pending)
            event.callback(0, event.channel, event.user);
    }

private:
    struct Pending {
        AudioSyncCallback callback;
        AudioHandle channel;
        uint32_t user;
    };
    Object* Get(AudioHandle handle) {
        auto it = objects.find(handle);
        return it == objects.end() ? nullptr : &it->second;
    }
    AudioHandle Load(Kind kind, const std::filesystem::path& file, uint64_t offset, uint64_t length, uint32_t flags) {
        // An empty path, a library not running, or a file name listed in unloadable all answer 0.
        // Only the file name is compared, not the folder.
        if (!running || file.empty()) return 0;
        for (const std::string& name : unloadable)
            if (file.filename() == name) return 0;
        Object object;
        object.kind = kind;
        object.file = file;
        object.offset = offset;
        object.length = length;
        object.flags = flags;
        objects[next_] = object;
        return next_++;
    }

    // Starts at 1 and only grows, so a freed handle is never handed out again.
    AudioHandle next_ = 1;
    std::vector<Pending> pending_;
};

} // namespace velmora
