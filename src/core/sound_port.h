// Sound port: the effects and ambience that the simulation triggers. The sound system
// implements it on top of the audio library; tests record the calls.
#pragma once

#include <string>

namespace velmora {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // name: file name in the sound bank; flags: 4 = loop; slot: effect slot 1..9.
    virtual void PlaySound(const std::string& name, int flags, int slot, bool play) = 0;
    virtual void SetAmbiencePattern(int pattern) = 0;
    // The music player's jingles: a file of the "Data" folder as a stream or a module with its flags.
    virtual void PlayJingle(const std::string& file, bool asStream, unsigned flags) = 0;
};

} // namespace velmora
