// Sound port: the effects, ambience and jingles that the simulation triggers. The sound system
// implements it on top of the audio library; tests record the calls.
#pragma once

#include <string>

namespace velmora {

// The nine effect slots. A sound replaces the one playing in its slot, so sounds that must not cut each other
// off take different slots.
enum SoundSlot : int {
    kNextSlot = 0,      // the next slot in turn
    kEffectSlot = 1,    // the game's answers to building and demolishing, the dialogs' clicks
    kAlarmSlot = 2,     // mishaps and refused orders
    kLongSoundSlot = 3, // the farewell, the television's hiss, the info bar's slide
    kCarSlot = 4,       // the food delivery's car
    kInfoSlot = 5,      // information, the till at the check-in
    kRoomSoundSlot = 6, // a room's own sound, the star inspection's fanfare
    kRoomLoopSlot = 7,  // a room's looping sound, the land purchase
    kClickSlot = 8,     // the windows' and the info bar's clicks
    kFireworkSlot = 9,  // the New Year's fireworks
};
inline constexpr int kEffectSlots = 9;
// PlaySound's flag for a sound that loops until its slot is stopped or faded out.
inline constexpr int kLoopFlag = 4;

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // name: file name in the sound bank; flags: kLoopFlag or 0; slot: effect slot 1..9, or 0 for the next
    // slot in turn. Returns the slot used. play = false only prepares the slot's channel.
    virtual int PlaySound(const std::string& name, int flags, int slot, bool play) = 0;
    // Starts a slot prepared with play = false from its beginning, panned (-1 left .. 1 right), at a volume
    // (0 .. 1) and played at a sample rate in Hz (a higher rate plays it faster and higher).
    virtual void StartSlot(int slot, double pan, double volume, double sampleRate) = 0;
    virtual void SetAmbiencePattern(int pattern) = 0;
    // The music player's jingles: a sound of the bank played as a stream or a module.
    virtual void PlayJingle(const std::string& file, bool asStream, unsigned flags) = 0;
    // A window's own piece of music (the credits), looping until EndInterlude: the playing music rests where
    // it is meanwhile and goes on from there. Nothing while the player has switched the music off.
    virtual void StartInterlude(const std::string& file) = 0;
    virtual void EndInterlude() = 0;

    // An effect slot's channel: playing (not paused or ended), and fading out.
    virtual bool SlotIsPlaying(int slot) = 0;
    virtual bool SlotIsFading(int slot) = 0;
    // Fades the slot's channel to silence; when the fade ends the slot is stopped and emptied.
    virtual void FadeOutSlot(int slot, int milliseconds) = 0;
    virtual void StopSlot(int slot) = 0;
    // Runs what the audio has reported since the last call (ended fades), on the game's thread.
    virtual void DeliverAudioEvents() = 0;
};

} // namespace velmora
