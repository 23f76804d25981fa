// An in-memory FastTracker 2 module (XM 1.04) and its serialisation. One sample per instrument,
// linear frequency table, 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora::sound {

constexpr int kXmNoteOff = 97;         // note value of a key-off
constexpr int kXmMiddleC = 49;         // C-4
constexpr std::uint8_t kXmJump = 0x0B; // effect Bxx: continue at order xx

struct XmSample {
    std::vector<std::int16_t> data;
    bool loop = false;
    std::uint32_t loop_start = 0;  // in samples
    std::uint32_t loop_length = 0; // in samples
    int volume = 64;               // 0..64
    int panning = 128;             // 0..255
    int relative_note = 0;         // semitones added to the played note
    int finetune = 0;              // -128..127, 1/128 semitone
};

struct XmEnvelope {
    std::vector<std::pair<int, int>> points; // (tick, level 0..64); at most 12
    int sustain = -1;                        // point index held until key-off, -1 none
};

struct XmInstrument {
    std::string name;
    XmSample sample;
    XmEnvelope volume; // empty: no envelope
    int fadeout = 0;   // volume fade after key-off, 0..4095
};

struct XmCell {
    std::uint8_t note = 0;       // 1..96, 97 key-off, 0 none
    std::uint8_t instrument = 0; // 1-based, 0 none
    std::uint8_t volume = 0;     // volume column (0x10 + 0..64 sets the volume), 0 none
    std::uint8_t effect = 0;
    std::uint8_t parameter = 0;
    bool operator==(const XmCell&) const = default;
};

struct XmPattern {
    int rows = 64;
    std::vector<XmCell> cells; // rows × channels, row by row
};

struct XmModule {
    std::string name;
    int channels = 8;
    int speed = 6; // ticks per row
    int bpm = 125;
    int restart = 0;
    std::vector<int> orders; // pattern numbers
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
    std::string message; // song message, lines separated by '\r'
};

// The file's bytes. Throws std::invalid_argument for a module XM cannot hold.
std::vector<std::uint8_t> WriteXm(const XmModule& module);

} // namespace velmora::sound
