/*
 * Connects the game's sound requests to the audio library. InitAudio starts the library and loads
 * the bank. LocateSound turns a name into a file and byte range by looking in the bank first, then
 * at the "path::offset*length" form, then at the plain path. PlaySound fills an effect slot with a
 * sample whose volume comes from its class, which ClassOf finds in the lists from sound.cfg; the
 * slot functions later start, fade or free that sample. The ambience module is loaded on demand,
 * and SetAmbiencePattern switches it between sections.
 */
#include "audio/sound_system.h"

#include <system_error>

#include "base/cp1252.h"
#include "base/ini_file.h"
#include "base/message_style.h"
#include "base/number_format.h"
#include "core/game.h"

namespace velmora {
namespace {

// Output rate in Hz, used for the library and for the ambience module.
constexpr int kOutputRate = 44100;
constexpr int kPlaybacksPerSample = 2;
constexpr uint32_t kAmbienceFlags = kAudioModuleRamp | kAudioModuleSurround;
const char* const kAudioTitle = "Audio deaktiviert";

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A whole number read from the front of a text, as the region form writes it; 0 when none.
uint64_t RegionNumber(const std::string& text) {
    const double value = ParseNumericValue(text);
    // Negative, zero, NaN and very large values all give 0; fractions are cut off, so "1000.9"
    // gives 1000.
    return value > 0 && value < 9.0e18 ? static_cast<uint64_t>(value) : 0;
}

} // namespace

void SoundSystem::LoadSoundConfig() {
    const auto file = game_->folders.DataFile("sound.cfg");
    backgroundSounds_ = IniRead(file, "Velmora", "Background", "");
    clickSounds_ = IniRead(file, "Velmora", "Click", "");
}

void SoundSystem::Disable(const std::string& text) {
    soundEnabled_ = false;
    game_->frontend.ShowMessage(text, kStyleCritical, kAudioTitle);
    game_->startupLog.Write(text);
}

void SoundSystem::InitAudio() {
    soundEnabled_ = true;
    // Only the high 16 bits of the reported version are compared.
    if ((library_.GetVersion() >> 16) != kAudioLibraryVersion) {
        Disable("Die bass.dll-Datei hat die falsche Version.");
        // Returning here also skips LoadSoundBank, so with a wrong version the bank stays as it
        // was.
        return;
    }
    // These failures only turn sound off; the bank is still loaded below so that LocateSound can
    // answer.
    if (!library_.Init(-1, kOutputRate, 0)) Disable("Die Soundhardware kann nicht initialisiert werden.");
    if (!library_.Start()) Disable("Die Audioausgabe kann nicht gestartet werden.");
    LoadSoundBank();
}

void SoundSystem::FreeAudio() {
    library_.Stop();
    library_.Free();
    soundEnabled_ = false;
    // The slot and ambience handles are dropped after Free, so later calls start from empty slots
    // and no module.
    slots_ = {};
    ambienceModule_ = 0;
    ambienceSection_ = -1;
}

bool SoundSystem::LoadSoundBank() {
    return bank_.Load(game_->folders.DataFile("sound.bnk"));
}

SoundLocation SoundSystem::LocateSound(const std::string& name) const {
    SoundLocation location;
    if (const auto entry = bank_.Find(name)) {
        // Negative bank offsets or lengths become 0, and a length of 0 means the whole file.
        location = {game_->folders.DataFile("sound.bnk"), static_cast<uint64_t>(std::max(entry->offset, 0)),
                    static_cast<uint64_t>(std::max(entry->length, 0))};
    } else if (const auto separator = name.find("::"); separator != std::string::npos) {
        // The offset is the text after the last "::" up to "*", and the length is the text after
        // the last "*" up to ` "`. "Music/x.ogg::1000*5000" gives offset 1000 and length 5000;
        // without "*" the length is 0.
        const std::string region = name.substr(name.rfind("::") + 2);
        const std::string afterStar =
            name.substr(name.rfind('*') == std::string::npos ? name.size() : name.rfind('*') + 1);
        // The path is everything before the first "::".
        location.file = name.substr(0, separator);
        location.offset = RegionNumber(region.substr(0, region.find('*')));
        location.length = RegionNumber(afterStar.substr(0, afterStar.find(" \"")));
    } else {
        // Files on disk keep their letters: only the bank lookup ignores case.
        location.file = name;
    }
    // Every kind of location, the bank included, becomes the empty location when its file is not a
    // regular file.
    if (!FileExists(location.file)) return {};
    return location;
}

EffectClass SoundSystem::ClassOf(const std::string& name) const {
    const std::string key = Utf8ToLower(name);
    // This is a plain substring test, so a name contained anywhere in the list text counts, and
    // Background is tested before Click. An empty name is found at position 0 and so counts as
    // Background.
    if (Utf8ToLower(backgroundSounds_).find(key) != std::string::npos) return EffectClass::Background;
    if (Utf8ToLower(clickSounds_).find(key) != std::string::npos) return EffectClass::Click;
    return EffectClass::Other;
}

int16_t SoundSystem::ClassVolume(EffectClass effectClass) const {
    const Settings& settings = game_->settings;
    switch (effectClass) {
    case EffectClass::Background:
        return settings.volumeBackground;
    case EffectClass::Click:
        return settings.volumeClicks;
    case EffectClass::Other:
        return settings.volumeOther;
    case EffectClass::None:
        break;
    }
    // None gives volume 0.
    return 0;
}

int SoundSystem::PlaySound(const std::string& name, int flags, int slot, bool play) {
    if (slot == 0) {
        // Round robin through the slots from 1: after slot 9 comes 9 % 9 + 1 = 1.
        slotCounter_ = static_cast<int16_t>(slotCounter_ % kEffectSlots + 1);
        slot = slotCounter_;
    }
    // An out-of-range slot is returned unchanged and nothing is touched.
    if (slot < 1 || slot > kEffectSlots) return slot;
    // Whatever the slot held is stopped and freed before the slot is reused.
    ReleaseSlot(slot);
    EffectSlot& effect = slots_[slot];
    // The class is stored even when nothing is loaded below, so ApplyEffectVolumes still visits
    // the slot.
    effect.effectClass = ClassOf(name);
    const int16_t volume = ClassVolume(effect.effectClass);
    // Without audio nothing would load; the main loop asks for some sounds on every pass, so
    // don't look for the file each time.
    if (volume == 0 || !soundEnabled_) return slot;

    const SoundLocation location = LocateSound(name);
    effect.sample = library_.SampleLoad(location.file, location.offset, location.length, kPlaybacksPerSample,
                                        static_cast<uint32_t>(flags) | kAudioSampleOverPos | kAudioUnicodePath);
    effect.channel = library_.SampleGetChannel(effect.sample);
    // The settings hold percent: 75 becomes 0.75.
    library_.ChannelSetAttribute(effect.channel, kAttribVolume, volume / 100.0f);
    // With play false the channel waits for StartSlot, which sets pan, volume and rate before
    // starting it.
    if (play) library_.ChannelPlay(effect.channel, true);
    return slot;
}

void SoundSystem::StartSlot(int slot, double pan, double volume, double sampleRate) {
    // Does nothing for a slot without a channel, such as one PlaySound left empty because its
    // volume was 0.
    if (slot < 1 || slot > kEffectSlots || slots_[slot].channel == 0) return;
    const AudioHandle channel = slots_[slot].channel;
    library_.ChannelSetAttribute(channel, kAttribPan, static_cast<float>(pan));
    library_.ChannelSetAttribute(channel, kAttribVolume, static_cast<float>(volume));
    library_.ChannelSetAttribute(channel, kAttribFrequency, static_cast<float>(sampleRate));
    library_.ChannelPlay(channel, true);
}

void SoundSystem::ReleaseSlot(int slot) {
    EffectSlot& effect = slots_[slot];
    library_.ChannelStop(effect.channel);
    library_.SampleFree(effect.sample);
    // Resetting the class to None makes ApplyEffectVolumes skip the slot.
    effect = {};
}

void SoundSystem::ApplyEffectVolumes() {
    // Re-applies the current class volume to every filled slot, so volume settings take effect on
    // sounds already playing.
    for (int slot = 1; slot <= kEffectSlots; ++slot) {
        const EffectSlot& effect = slots_[slot];
        if (effect.effectClass == EffectClass::None) continue;
        library_.ChannelSetAttribute(effect.channel, kAttribVolume, ClassVolume(effect.effectClass) / 100.0f);
    }
}

bool SoundSystem::SlotIsPlaying(int slot) {
    if (slot < 1 || slot > kEffectSlots) return false;
    return library_.ChannelIsActive(slots_[slot].channel) == ChannelActivity::Playing;
}

bool SoundSystem::SlotIsFading(int slot) {
    if (slot < 1 || slot > kEffectSlots) return false;
    return library_.ChannelIsSliding(slots_[slot].channel, kAttribVolume);
}

void SoundSystem::FadeOutSlot(int slot, int milliseconds) {
    if (slot < 1 || slot > kEffectSlots) return;
    const AudioHandle channel = slots_[slot].channel;
    // The slot is emptied when its own fade ends; a newer sound in the slot has another channel.
    library_.ChannelSetSync(
        channel, kSyncSlideEnd, 0,
        [this, channel](AudioHandle, AudioHandle, uint32_t user) {
            const int ended = static_cast<int>(user);
            if (ended >= 1 && ended <= kEffectSlots && slots_[ended].channel == channel) ReleaseSlot(ended);
        },
        static_cast<uint32_t>(slot));
    // The slot number travels as the sync's user value; a negative duration becomes 0.
    library_.ChannelSlideAttribute(channel, kAttribVolume, 0.0f, static_cast<uint32_t>(std::max(milliseconds, 0)));
}

void SoundSystem::StopSlot(int slot) {
    if (slot >= 1 && slot <= kEffectSlots) ReleaseSlot(slot);
}

void SoundSystem::LoadAmbience() {
    StopAmbience();
    // The main loop asks for a section on every pass: without audio, don't look for the module each time.
    if (game_->settings.volumeBackground == 0 || !soundEnabled_) return;
    // Goes through LocateSound, so a bank entry "ambience.mo3" is used before a file of that name.
    const SoundLocation location = LocateSound("Ambience.mo3");
    ambienceModule_ = library_.MusicLoad(location.file, location.offset, location.length,
                                         kAmbienceFlags | kAudioUnicodePath, kOutputRate);
    // Without a module, starting its first section would only try to load it again, and again.
    if (ambienceModule_ == 0) return;
    SetAmbienceVolume(game_->settings.volumeBackground);
    // StopAmbience left the section at -1, so this starts section 0. Resetting to -1 afterwards
    // makes a later request for section 0 apply again instead of counting as already playing.
    SetAmbiencePattern(0);
    ambienceSection_ = -1; // the first request of the day section starts it afresh
}

void SoundSystem::SetAmbiencePattern(int section) {
    const int16_t volume = game_->settings.volumeBackground;
    // A request for 4 while 3 runs is skipped, so section 3 keeps playing in place of 4.
    if (section == ambienceSection_ || (section == 4 && ambienceSection_ == 3) || volume == 0) return;
    if (ambienceModule_ == 0) {
        // LoadAmbience runs this function for section 0 and leaves the section at -1; execution
        // then continues below with the requested section.
        LoadAmbience();
        if (ambienceModule_ == 0) return;
    }
    // The section number is used as the order position, low 16 bits only.
    library_.ChannelSetPosition(ambienceModule_, static_cast<uint64_t>(section & 0xFFFF), kPosOrder);
    SetAmbienceVolume(volume);
    // The tempo follows the game speed: level 2 gives 2*20 + 105 = 145 BPM.
    library_.ChannelSetAttribute(ambienceModule_, kAttribModuleBpm,
                                 static_cast<float>(game_->state.speedLevel * 20 + 105));
    library_.ChannelPlay(ambienceModule_, false);
    ambienceSection_ = section;
}

void SoundSystem::SetAmbienceVolume(int16_t percent) {
    library_.ChannelSetAttribute(ambienceModule_, kAttribVolume, percent / 100.0f);
}

void SoundSystem::StopAmbience() {
    library_.ChannelStop(ambienceModule_);
    library_.MusicFree(ambienceModule_);
    ambienceModule_ = 0;
    ambienceSection_ = -1;
}

void SoundSystem::PlayJingle(const std::string& file, bool asStream, unsigned) {
    // The jingles use the music player's own load flags for their kind.
    if (asStream) {
        music_.PlayStream(file);
    } else {
        music_.PlayModule(file);
    }
}

} // namespace velmora
