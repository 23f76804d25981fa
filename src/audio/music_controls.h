// What the music window does to the music and the volumes, and the texts it shows: the play,
// pause, previous and next buttons, the five volume sliders, the compression boxes, the seek bar,
// the track list's row texts and the two status panels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_library.h"

namespace velmora {

class SoundSystem;

enum class VolumeSlider : int { Modules = 0, Streams = 1, Background = 2, Clicks = 3, Other = 4 };

class MusicControls {
public:
    explicit MusicControls(SoundSystem& sound);

    void Pause();
    void Play();
    void Previous();
    void Next();
    // A slider moved to `value` percent. With `moveTogether` the three effect sliders follow each
    // other; the window shows the returned values of all five sliders.
    std::vector<int16_t> SetVolume(VolumeSlider slider, int16_t value, bool moveTogether);
    // Compression box 0 (modules) or 1 (streams) clicked.
    void ToggleCompression(int box);
    // The seek bar clicked or dragged: the loaded track moves to that byte position.
    void Seek(uint64_t position);

    // What the two status panels and the seek bar show of the loaded track. A failing library
    // call leaves the part it would have given at its empty value.
    std::string PositionText();
    uint64_t Position();
    uint64_t Length();
    std::string Title();

private:
    AudioHandle LoadedChannel();

    SoundSystem& sound_;
    int16_t lastModuleVolume_;
    int16_t lastStreamVolume_;
};

// A playlist entry as its row in the track list.
std::string TrackRowText(const std::string& entry);
// Panel 2: "Order 01 / 05" for a module at its first of five orders; "02:06" for a stream at 125.6 s.
std::string ModulePositionText(uint32_t order, uint32_t orderCount);
std::string StreamPositionText(double seconds);
// Panel 1 for a module: its name, or the "title:" and "author:" lines that open its message.
std::string ModuleTitle(const std::string& name, const std::string& message);
// Panel 1 for a stream: the tag title, else the entry's file name without folder and ending.
std::string StreamTitle(const std::string& tagTitle, const std::string& entry);
// The seek bar's value for a click at x of a bar `width` pixels wide.
uint64_t SeekValue(int x, int width, uint64_t maximum);

} // namespace velmora
