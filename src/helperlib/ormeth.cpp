/*
 * Provides the helper library's two C-callable routines: a colour-key pass that zeroes fully
 * opaque pixels of one colour, and a scan that marks the extra cells of cinemas and sports halls.
 * Marks wraps the caller's marks array and turns a floor and column into its column-major index,
 * ignoring any cell outside it, so lockrooms can mark neighbours without bounds checks of its own.
 */
#include "helperlib/ormeth.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kTopFloor = 100;
constexpr int32_t kGridLowFloor = -2;
constexpr int32_t kGridLastColumn = 100;
constexpr int32_t kGridFloors = 103;
constexpr int32_t kCinema = 20;
constexpr int32_t kSportsHall = 21;

struct Marks {
    int16_t* cells;
    int32_t lowFloor;
    int32_t lastColumn;

    int32_t Index(int32_t floor, int32_t column) const {
        if (floor < lowFloor || floor > kTopFloor || column < -1 || column > lastColumn + 1) return -1;
        // Column-major, each column holding 100 - lowFloor + 1 floors: with lowFloor -2, floor 0
        // and column 1 give 2 + 2 * 103 = 208.
        return (floor - lowFloor) + (column + 1) * (kTopFloor - lowFloor + 1);
    }
    bool Marked(int32_t floor, int32_t column) const {
        const int32_t index = Index(floor, column);
        return index >= 0 && cells[index] != 0;
    }
    void Mark(int32_t floor, int32_t column) {
        const int32_t index = Index(floor, column);
        if (index >= 0) cells[index] = 1;
    }
};

} // namespace

extern "C" int32_t applyalpha(uint32_t* pixels, int32_t count, int32_t key) {
    // Read byte-wise: the caller's buffer may be any array of bytes.
    auto* bytes = reinterpret_cast<unsigned char*>(pixels);
    // The key's top byte is dropped and full alpha is forced, so key 0x12345678 matches only
    // 0xFF345678.
    const uint32_t keyed = 0xFF000000u + (static_cast<uint32_t>(key) & 0x00FFFFFFu);
    for (int32_t k = 0; k < count; ++k) {
        uint32_t value = 0;
        std::memcpy(&value, bytes + static_cast<std::size_t>(k) * 4, 4);
        if (value == keyed) std::memset(bytes + static_cast<std::size_t>(k) * 4, 0, 4);
    }
    return 0;
}

extern "C" int32_t lockrooms(const int32_t* grid, int16_t* marks, int32_t lowFloor, int32_t lastColumn) {
    Marks cover{marks, lowFloor, lastColumn};
    // The grid ends at column 100 and floor -2, whatever the view asks for.
    const int32_t lastRead = std::min(lastColumn, kGridLastColumn);
    for (int32_t floor = kTopFloor; floor >= std::max(lowFloor, kGridLowFloor); --floor)
        for (int32_t column = 1; column <= lastRead; ++column) {
            // A cell already marked is skipped, so a room's extra cells never spread marks of
            // their own; scanning top-down and left to right makes a cinema's top-left cell the
            // one that marks.
            if (cover.Marked(floor, column)) continue;
            const int32_t code = grid[(floor - kGridLowFloor) + (column + 1) * kGridFloors];
            if (code == kCinema) {
                cover.Mark(floor, column + 1);
                cover.Mark(floor - 1, column + 1);
                cover.Mark(floor - 1, column);
            } else if (code == kSportsHall) {
                cover.Mark(floor, column + 1);
            }
        }
    return 0;
}
