// A tiny FastTracker 2 module written in memory for the module tests and the mixing benchmark:
// four orders playing patterns 0..3, each a single held note of its own pitch, so the playing order
// can be told from the sound; the last pattern jumps back to order 1 on its last row.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

constexpr int kTinyXmOrders = 4;
constexpr int kTinyXmRowsPerPattern = 16;
constexpr int kTinyXmBpm = 125;      // speed 6: a row lasts 0.12 s, a pattern 1.92 s
constexpr int kTinyXmJumpTarget = 1; // the order the last pattern jumps back to
inline const std::string kTinyXmName = "Velmora Testlied";
inline const std::string kTinyXmInstrumentNames[] = {"Sinus", "Rechteck"};

// The pitch in Hz of the note held in the given order.
double TinyXmToneHz(int order);
std::vector<uint8_t> MakeTinyXm();
void WriteTinyXm(const std::filesystem::path& file);

} // namespace velmora::testing
