// The sound system: starting and stopping the audio library, the sound bank, the nine effect slots
// with their volume classes, and the ambience module whose section follows the time of day. It is
// the game's SoundPort; the music player shares its library, bank lookup and volumes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "audio/audio_library.h"
#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "core/sound_port.h"

namespace velmora {

class Game;

// Where a sound's bytes are: a file and a region of it (length 0 = the whole file). An empty
// file means nothing was found; the library then fails to load it and nothing plays.
struct SoundLocation {
    std::filesystem::path file;
    uint64_t offset = 0;
    uint64_t length = 0;
};

// Volume classes of the effects.
enum class EffectClass : int16_t { None = 0, Background = 1, Click = 2, Other = 3 };

struct EffectSlot {
    AudioHandle sample = 0;
    AudioHandle channel = 0;
    EffectClass effectClass = EffectClass::None;
};

class SoundSystem final : public SoundPort {
public:
    explicit SoundSystem(AudioLibrary& library) : library_(library), music_(*this) {}
    // Binds the game whose settings (volumes), folders and speed the sounds follow. Call once,
    // right after the Game has been made with this sound system as its port.
    void Attach(Game& game) { game_ = &game; }

    // "Data/sound.cfg": the Background and Click lists that give effects their volume class.
    void LoadSoundConfig();
    // Starts the library; on failure tells the player (message box and start-up log) and the game
    // runs on silently. Loads the bank either way.
    void InitAudio();
    void FreeAudio();
    bool LoadSoundBank();

    SoundLocation LocateSound(const std::string& name) const;
    EffectClass ClassOf(const std::string& name) const;
    int16_t ClassVolume(EffectClass effectClass) const;

    int PlaySound(const std::string& name, int flags, int slot, bool play) override;
    void StartSlot(int slot, double pan, double volume, double sampleRate) override;
    void ApplyEffectVolumes();

    void LoadAmbience();
    void SetAmbiencePattern(int section) override;
    void StopAmbience();
    void SetAmbienceVolume(int16_t percent);

    void PlayJingle(const std::string& file, bool asStream, unsigned flags) override;
    void StartInterlude(const std::string& file) override { music_.StartInterlude(file); }
    void EndInterlude() override { music_.EndInterlude(); }
    bool SlotIsPlaying(int slot) override;
    bool SlotIsFading(int slot) override;
    void FadeOutSlot(int slot, int milliseconds) override;
    void StopSlot(int slot) override;
    void DeliverAudioEvents() override { library_.DispatchNotifications(); }

    bool soundEnabled() const { return soundEnabled_; }
    const EffectSlot& Slot(int slot) const { return slots_.at(slot); }
    int AmbienceSection() const { return ambienceSection_; }
    AudioHandle AmbienceModule() const { return ambienceModule_; }
    const SoundBank& Bank() const { return bank_; }
    AudioLibrary& Library() { return library_; }
    MusicPlayer& Music() { return music_; }
    Game& GameRef() { return *game_; }

private:
    void ReleaseSlot(int slot);
    void Disable(const std::string& text);

    AudioLibrary& library_;
    MusicPlayer music_;
    Game* game_ = nullptr;
    bool soundEnabled_ = false;
    SoundBank bank_;
    std::string backgroundSounds_;
    std::string clickSounds_;
    std::array<EffectSlot, kEffectSlots + 1> slots_{}; // 1..9 used
    int16_t slotCounter_ = 0;
    AudioHandle ambienceModule_ = 0;
    int32_t ambienceSection_ = -1;
};

} // namespace velmora
