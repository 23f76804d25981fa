// The music player: one sorted playlist of tracker modules and streamed files from the game's
// "Data" folder and the player's music folder, played one after another, plus the jingles of the
// game (fanfare, lost inspection, game over, Christmas).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_library.h"
#include "audio/playlist.h"

namespace velmora {

class SoundSystem;

enum class MusicKind : int16_t { None = 0, Module = 1, Stream = 2 };

// The compressor settings that keep every piece about equally loud.
CompressorParameters MusicCompressorParameters();

class MusicPlayer {
public:
    explicit MusicPlayer(SoundSystem& sound) : sound_(sound) {}

    void BuildPlaylist();
    void NextTrack();
    void PlayTrack(int32_t index);
    void PlayModule(const std::string& path);
    void PlayStream(const std::string& path);
    void StopMusic();
    // Slides the module and the stream to silence (the goodbye at shutdown).
    void FadeOutMusic(uint32_t milliseconds);
    void MusicTimerTick();
    // A window's own piece (the credits), looping until EndInterlude: the playing music rests where it is
    // meanwhile and goes on from there afterwards. Nothing while the music is switched off or silent.
    void StartInterlude(const std::string& name);
    void EndInterlude();
    AudioHandle InterludeChannel() const { return interludeChannel_; }
    std::string GetTrackTitle(AudioHandle channel);
    // Attaches or removes the compressor of the loaded module (Module) or stream (Stream)
    // according to the CompressMusic setting.
    void ApplyCompressor(MusicKind kind);

    const Playlist& playlist() const { return playlist_; }
    MusicKind musicKind() const { return musicKind_; }
    AudioHandle ModuleChannel() const { return moduleChannel_; }
    AudioHandle StreamChannel() const { return streamChannel_; }
    AudioHandle ModuleEffect() const { return moduleEffect_; }
    AudioHandle StreamEffect() const { return streamEffect_; }

private:
    // Plays the current entry; false when the entry is not music at all.
    bool PlayEntry();
    void StartLoaded(MusicKind kind, AudioHandle channel, int16_t volume);

    SoundSystem& sound_;
    Playlist playlist_;
    MusicKind musicKind_ = MusicKind::None;
    AudioHandle moduleChannel_ = 0;
    AudioHandle streamChannel_ = 0;
    AudioHandle moduleEffect_ = 0;
    AudioHandle streamEffect_ = 0;
    // Entries skipped or failed in a row since something last played: once every entry has had
    // its turn, the player stops moving on until a track is chosen again.
    int32_t failuresInARow_ = 0;
    AudioHandle interludeChannel_ = 0;
    AudioHandle restingChannel_ = 0; // the music the interlude paused, to go on with
};

} // namespace velmora
