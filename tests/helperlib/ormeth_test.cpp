#include "helperlib/ormeth.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/hotel_grid.h"

namespace velmora {
namespace {

TEST(Ormeth, ApplyAlphaClearsOnlyOpaquePixelsOfTheKey) {
    std::vector<uint32_t> pixels = {0xFFFF00FF, 0x7FFF00FF, 0xFFFF00FE, 0xFF000000};
    applyalpha(pixels.data(), 0, 0xFF00FF); // no pixels: nothing changes
    EXPECT_EQ(pixels[0], 0xFFFF00FFu);
    applyalpha(pixels.data(), 4, 0xFF00FF);
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0, 0x7FFF00FF, 0xFFFF00FE, 0xFF000000}));
    applyalpha(pixels.data(), 4, 0);
    EXPECT_EQ(pixels[3], 0u);
}

// A marks array for floors lowFloor..100 and columns -1..lastColumn + 1, as the scene makes it.
struct MarkArray {
    int lowFloor, lastColumn;
    std::vector<int16_t> cells;
    MarkArray(int low, int last)
        : lowFloor(low), lastColumn(last), cells(static_cast<std::size_t>((101 - low) * (last + 3)), 0) {}
    bool At(int floor, int column) const { return cells[(floor - lowFloor) + (column + 1) * (101 - lowFloor)] != 0; }
};

TEST(Ormeth, LockRoomsMarksWhatBigRoomsCoverAndReadsNothingOutsideTheGrid) {
    HotelGrid grid;
    grid.roomGrid(5, 10) = 20; // a cinema's anchor
    grid.roomGrid(3, 10) = 21; // two sports halls side by side
    grid.roomGrid(3, 12) = 21;
    grid.roomGrid(3, 11) = 21; // covered already: spreads nothing
    grid.roomGrid(7, 100) = 21;
    MarkArray marks(-2, 101); // the view asks for column 101, beyond the grid
    lockrooms(grid.roomGrid.Cells().data(), marks.cells.data(), -2, 101);
    EXPECT_TRUE(marks.At(5, 11));
    EXPECT_TRUE(marks.At(4, 11));
    EXPECT_TRUE(marks.At(4, 10));
    EXPECT_TRUE(marks.At(3, 11));
    EXPECT_TRUE(marks.At(3, 13));
    EXPECT_FALSE(marks.At(3, 12));
    EXPECT_TRUE(marks.At(7, 101));

    MarkArray lowest(5, 20); // an anchor on the lowest floor marks only beside itself
    lockrooms(grid.roomGrid.Cells().data(), lowest.cells.data(), 5, 20);
    EXPECT_TRUE(lowest.At(5, 11));
}

} // namespace
} // namespace velmora
