// Writes the tiny test module in the XM format.
#include "audio/backend/tiny_xm.h"

#include <cmath>
#include <fstream>
#include <numbers>

namespace velmora::testing {
namespace {

constexpr int kNotes[kTinyXmOrders] = {37, 49, 56, 61}; // C-3, C-4, G-4, C-5
constexpr int kCycleLength = 32;                        // samples of one waveform cycle
constexpr int kChannels = 2;

class Writer {
public:
    std::vector<uint8_t> bytes;
    void U8(int value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void U16(int value) {
        U8(value & 0xFF);
        U8((value >> 8) & 0xFF);
    }
    void U32(uint32_t value) {
        U16(static_cast<int>(value & 0xFFFF));
        U16(static_cast<int>(value >> 16));
    }
    void Text(const std::string& text, size_t width) {
        for (size_t i = 0; i < width; ++i)
            U8(i < text.size() ? text[i] : 0);
    }
    void Zeros(size_t count) { bytes.insert(bytes.end(), count, 0); }
};

void Header(Writer& w) {
    w.Text("Extended Module: ", 17);
    w.Text(kTinyXmName, 20);
    w.U8(0x1A);
    w.Text("Velmora tests", 20);
    w.U16(0x0104);
    w.U32(276);
    w.U16(kTinyXmOrders);
    w.U16(0); // restart position
    w.U16(kChannels);
    w.U16(kTinyXmOrders); // patterns
    w.U16(2);             // instruments
    w.U16(1);             // linear frequency table
    w.U16(6);             // speed
    w.U16(kTinyXmBpm);
    for (int order = 0; order < 256; ++order)
        w.U8(order < kTinyXmOrders ? order : 0);
}

// Unpacked pattern: the note on row 0 of channel 1; the last pattern's jump on its last row of channel 2.
void Pattern(Writer& w, int pattern) {
    w.U32(9);
    w.U8(0);
    w.U16(kTinyXmRowsPerPattern);
    w.U16(kTinyXmRowsPerPattern * kChannels * 5);
    for (int row = 0; row < kTinyXmRowsPerPattern; ++row) {
        const bool first = row == 0, last = row == kTinyXmRowsPerPattern - 1;
        w.U8(first ? kNotes[pattern] : 0);
        w.U8(first ? 1 + pattern % 2 : 0);
        w.Zeros(3);
        w.Zeros(3);
        const bool jump = last && pattern == kTinyXmOrders - 1;
        w.U8(jump ? 0x0B : 0);
        w.U8(jump ? kTinyXmJumpTarget : 0);
    }
}

// One looped 8-bit cycle: a sine or a square wave.
void Instrument(Writer& w, int instrument) {
    w.U32(263);
    w.Text(kTinyXmInstrumentNames[instrument], 22);
    w.U8(0);
    w.U16(1);
    w.U32(40);
    w.Zeros(96 + 48 + 48 + 14);
    w.U16(0);
    w.Zeros(22);

    w.U32(kCycleLength);
    w.U32(0);
    w.U32(kCycleLength);
    w.U8(64);  // volume
    w.U8(0);   // finetune
    w.U8(1);   // forward loop, 8 bit
    w.U8(128); // panning
    w.U8(0);   // relative note
    w.U8(0);
    w.Text(kTinyXmInstrumentNames[instrument], 22);

    int previous = 0;
    for (int i = 0; i < kCycleLength; ++i) {
        const int value = instrument == 0
                              ? static_cast<int>(std::lround(100 * std::sin(2 * std::numbers::pi * i / kCycleLength)))
                              : (i < kCycleLength / 2 ? 80 : -80);
        w.U8((value - previous) & 0xFF); // samples are stored as deltas
        previous = value;
    }
}

} // namespace

double TinyXmToneHz(int order) {
    return 8363.0 * std::pow(2.0, (kNotes[order] - 49) / 12.0) / kCycleLength;
}

std::vector<uint8_t> MakeTinyXm() {
    Writer w;
    Header(w);
    for (int pattern = 0; pattern < kTinyXmOrders; ++pattern)
        Pattern(w, pattern);
    for (int instrument = 0; instrument < 2; ++instrument)
        Instrument(w, instrument);
    return w.bytes;
}

void WriteTinyXm(const std::filesystem::path& file) {
    const auto bytes = MakeTinyXm();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace velmora::testing
