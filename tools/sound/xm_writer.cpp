// Serialises a module as FastTracker 2 "Extended Module" 1.04. The song message goes into a
// trailing "text" chunk, the extension OpenMPT and libopenmpt use for XM messages.
#include "xm_writer.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::sound {

namespace {

// Sums the header fields: 4 (size) + 8 × 2 (counts, flags, tempo) + 256 (order table) = 276.
constexpr std::uint32_t kHeaderSize = 276; // counted from the header-size field on
constexpr std::uint32_t kPatternHeaderSize = 9;
// 4 + 22 (name) + 1 + 2 + 4 + 96 (keymap) + 2 × 48 (envelopes) + 14 single bytes + 2 (fadeout) +
// 22 reserved = 263.
constexpr std::uint32_t kInstrumentHeaderSize = 263;
// 3 × 4 (length, loop start, loop length) + 6 single bytes + 22 (name) = 40.
constexpr std::uint32_t kSampleHeaderSize = 40;
constexpr int kMaxEnvelopePoints = 12;

class Bytes {
public:
    void U8(int value) { data.push_back(static_cast<std::uint8_t>(value)); }
    // Little-endian, low byte first: U16(0x0104) writes 04 01.
    void U16(int value) { U8(value & 0xFF), U8((value >> 8) & 0xFF); }
    void U32(std::uint32_t value) { U16(static_cast<int>(value & 0xFFFF)), U16(static_cast<int>(value >> 16)); }
    // Fixed-width field, truncated or zero-padded, with no terminator when the text fills it.
    void Text(const std::string& text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            U8(i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
    }
    void Zeros(std::size_t count) { data.insert(data.end(), count, 0); }
    std::vector<std::uint8_t> data;
};

// Packed cell: a flag byte naming the fields that follow; a cell with all five fields is
// stored whole, which is shorter.
void PackCell(Bytes& out, const XmCell& cell) {
    // Flag bit i is set for each nonzero field, from bit 0 for the note to bit 4 for the
    // parameter. Zero fields are left out, so a cell holding only note 49 and instrument 1 packs
    // to 0x83, 49, 1: three bytes instead of five.
    const std::uint8_t fields[5] = {cell.note, cell.instrument, cell.volume, cell.effect, cell.parameter};
    int flags = 0;
    for (int i = 0; i < 5; ++i)
        flags |= fields[i] ? (1 << i) : 0;
    // A full cell packed would take six bytes, so it is written as five plain bytes. A first byte
    // without the high bit marks such a cell.
    if (flags == 0x1F) {
        for (std::uint8_t field : fields)
            out.U8(field);
        return;
    }
    out.U8(0x80 | flags);
    for (int i = 0; i < 5; ++i) {
        if (fields[i]) out.U8(fields[i]);
    }
}

void WritePattern(Bytes& out, const XmPattern& pattern, int channels) {
    if (pattern.rows < 1 || pattern.rows > 256 || pattern.cells.size() != std::size_t(pattern.rows * channels)) {
        throw std::invalid_argument("pattern with a bad size");
    }
    Bytes packed;
    // A pattern with only empty cells is written with a packed size of 0 and no cell data.
    const bool empty =
        std::all_of(pattern.cells.begin(), pattern.cells.end(), [](const XmCell& c) { return c == XmCell{}; });
    if (!empty) {
        for (const XmCell& cell : pattern.cells)
            PackCell(packed, cell);
    }
    out.U32(kPatternHeaderSize);
    out.U8(0); // packing type
    out.U16(pattern.rows);
    out.U16(static_cast<int>(packed.data.size()));
    out.data.insert(out.data.end(), packed.data.begin(), packed.data.end());
}

void WriteEnvelopePoints(Bytes& out, const XmEnvelope& envelope) {
    for (int i = 0; i < kMaxEnvelopePoints; ++i) {
        const bool used = i < static_cast<int>(envelope.points.size());
        out.U16(used ? envelope.points[i].first : 0);
        out.U16(used ? envelope.points[i].second : 0);
    }
}

void WriteInstrument(Bytes& out, const XmInstrument& instrument) {
    const XmEnvelope& envelope = instrument.volume;
    if (envelope.points.size() > kMaxEnvelopePoints) throw std::invalid_argument("envelope with too many points");
    out.U32(kInstrumentHeaderSize);
    out.Text(instrument.name, 22);
    out.U8(0);  // type
    out.U16(1); // one sample
    out.U32(kSampleHeaderSize);
    // All 96 keymap bytes are 0, mapping every note to the single sample.
    out.Zeros(96); // every note plays sample 0
    WriteEnvelopePoints(out, envelope);
    // The panning envelope is written as 12 zero points.
    WriteEnvelopePoints(out, {});
    out.U8(static_cast<int>(envelope.points.size()));
    out.U8(0);
    // With no sustain point (−1) a 0 is written, and the type byte below leaves sustain off.
    out.U8(std::max(0, envelope.sustain));
    out.U8(0), out.U8(0);            // volume loop
    out.U8(0), out.U8(0), out.U8(0); // panning sustain and loop
    // Type bit 0 turns the volume envelope on, and bit 1 turns on its sustain point.
    int type = envelope.points.empty() ? 0 : 1;
    if (type && envelope.sustain >= 0) type |= 2;
    out.U8(type);
    out.U8(0);                                  // panning envelope off
    out.U8(0), out.U8(0), out.U8(0), out.U8(0); // auto-vibrato off
    out.U16(instrument.fadeout);
    out.Zeros(22);

    const XmSample& sample = instrument.sample;
    // Lengths and loop points are in bytes, so 16-bit counts are doubled: a loop of 1000 samples
    // starting at 250 is written as start 500, length 2000.
    out.U32(static_cast<std::uint32_t>(sample.data.size() * 2));
    out.U32(sample.loop ? sample.loop_start * 2 : 0);
    out.U32(sample.loop ? sample.loop_length * 2 : 0);
    out.U8(std::clamp(sample.volume, 0, 64));
    // Signed values are stored as two's-complement bytes: a finetune of −16 becomes 0xF0.
    out.U8(static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(sample.finetune, -128, 127))));
    out.U8((sample.loop ? 1 : 0) | 0x10); // forward loop, 16-bit
    out.U8(std::clamp(sample.panning, 0, 255));
    out.U8(static_cast<std::uint8_t>(static_cast<std::int8_t>(sample.relative_note)));
    out.U8(0);
    out.Text(instrument.name, 22);

    // Delta encoding: values 100, 150 and 120 are written as 100, 50 and −30. The difference wraps
    // within 16 bits, so any step survives the round trip.
    std::int16_t previous = 0; // samples are stored as differences
    for (std::int16_t value : sample.data) {
        out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value - previous)));
        previous = value;
    }
}

} // namespace

std::vector<std::uint8_t> WriteXm(const XmModule& module) {
    if (module.orders.empty() || module.orders.size() > 256)
        throw std::invalid_argument("order list of 1..256 entries");
    if (module.channels < 1 || module.channels > 32) throw std::invalid_argument("1..32 channels");
    if (module.instruments.size() > 128) throw std::invalid_argument("at most 128 instruments");
    // Each order must name an existing pattern.
    for (int order : module.orders) {
        if (order < 0 || order >= static_cast<int>(module.patterns.size()))
            throw std::invalid_argument("order names no pattern");
    }
    Bytes out;
    out.Text("Extended Module: ", 17);
    out.Text(module.name, 20);
    out.U8(0x1A);
    out.Text("Velmora modwrite", 20);
    // Format version 1.04.
    out.U16(0x0104);
    out.U32(kHeaderSize);
    out.U16(static_cast<int>(module.orders.size()));
    out.U16(module.restart);
    out.U16(module.channels);
    out.U16(static_cast<int>(module.patterns.size()));
    out.U16(static_cast<int>(module.instruments.size()));
    out.U16(1); // linear frequency table
    out.U16(module.speed);
    out.U16(module.bpm);
    // The order table is always 256 bytes, and slots past the song length are filled with 0.
    for (int i = 0; i < 256; ++i)
        out.U8(i < static_cast<int>(module.orders.size()) ? module.orders[i] : 0);
    // All patterns come before all instruments; a reader expects them in that sequence.
    for (const XmPattern& pattern : module.patterns)
        WritePattern(out, pattern, module.channels);
    for (const XmInstrument& instrument : module.instruments)
        WriteInstrument(out, instrument);
    // The text chunk follows the last instrument: a 4-byte tag, a 32-bit length, then the message
    // bytes with no terminator. It is omitted when the message is empty.
    if (!module.message.empty()) {
        out.Text("text", 4);
        out.U32(static_cast<std::uint32_t>(module.message.size()));
        out.Text(module.message, module.message.size());
    }
    return out.data;
}

} // namespace velmora::sound
