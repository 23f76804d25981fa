// A faster way to the room the daily check-in would find by scanning the grid for every guest.
// Thousands of guests arrive at a big hotel; each plain search looks at up to 10100 cells. The
// index keeps, per guest-room code, the cells of that code in scan order with what a guest asks of
// them (free and open, and the leisure rooms that reach them), and per (code, wishes) a cursor before
// which no cell fits. During the check-in cells only ever stop fitting (a guest moves in), so the first
// fitting cell after the cursor is the one the plain scan would take. Anything that can make a cell fit
// again or change its room raises the grid's revision, which rebuilds the index; a found cell is checked
// in the grid itself before the guest moves in, whatever happened meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/amenity_marks.h"

namespace velmora {

class Game;
struct HotelGrid;

struct CheckInResult {
    bool accepted = false;
    int floor = -1;
    int column = -1;
};

class CheckInIndex {
public:
    // A new check-in: rooms freed since the last one (the check-out) fit again, so every cursor starts over.
    // The lists of cells stay as long as the grid's revision does.
    void BeginCheckIn(const HotelGrid& grid);
    // Puts one guest into the first free, open room of the code, bottom floor first, that every wished amenity
    // reaches, as a scan of the grid would; the guest's payment is the caller's.
    CheckInResult TryCheckIn(Game& game, int32_t code, int16_t nights, int32_t& counter, AmenityMarks::Mask wishes);

private:
    struct Entry {
        int cell = 0;
        AmenityMarks::Mask marks = 0;
        bool open = false; // free and not locked
    };

    void Rebuild(const HotelGrid& grid);
    // Reads which listed cells are free and open now.
    void Refresh(const HotelGrid& grid);

    bool built_ = false;
    uint32_t revision_ = 0;
    std::array<std::vector<Entry>, 5> cells_; // codes 4..8, floors 0..100, columns 1..100, in scan order
    // The entries that were open when the check-in began, in the same order: a full hotel has few.
    std::array<std::vector<uint32_t>, 5> openEntries_;
    // Into openEntries_, by guest-room code and wished leisure kinds.
    std::array<std::array<std::size_t, 256>, 5> cursors_{};
};

} // namespace velmora
